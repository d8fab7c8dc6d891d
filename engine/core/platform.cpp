/*
 * Decides which addresses may be opened, records those asked for in headless runs, and answers
 * queued dialogs oldest first.
 */
#include "engine/core/platform.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/log.hpp"

namespace vg {

bool IsOpenableUrl(const std::string& url) {
    auto colon = url.find(':');
    // Without text before a colon there is no scheme to judge.
    if (colon == std::string::npos || colon == 0) return false;
    std::string scheme = url.substr(0, colon);
    // Schemes ignore case, so "HTTPS:" is compared as "https".
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https" && scheme != "market") return false;
    // No control characters or spaces: the address goes to the system's opener as it is.
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool HeadlessPlatform::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    log::Info("Open address: " + url);
    return true;
}

bool Platform::AnswerAlert(AlertAnswer answer) {
    if (pending_.empty()) return false;
    // Taken off the queue before the callback runs, so the callback can show or answer another
    // dialog without disturbing this one.
    AlertRequest request = std::move(pending_.front());
    pending_.pop_front();
    if (request.onAnswer) request.onAnswer(answer);
    return true;
}

}  // namespace vg
