/*
 * Passes on only the addresses that IsOpenableUrl accepts, and draws both kinds of random number
 * from the one seeded generator, so each draw affects those after it.
 */
#include "engine/core/application.hpp"

#include "engine/core/log.hpp"

namespace vg {

bool Application::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        log::Error("Refused to open \"" + url +
                   "\": only http, https and market addresses are opened");
        return false;
    }
    return platform_->OpenUrl(url);
}

float Application::RandomRange(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(random_);
}

int Application::RandomRange(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: (0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(random_);
}

}  // namespace vg
