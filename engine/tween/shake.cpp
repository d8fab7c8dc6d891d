#include "engine/tween/shake.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/tween_types.hpp"

namespace vg {
namespace {

// From the raw engine output rather than a distribution, whose results differ between
// standard libraries: a seeded shake must look the same on every build.
float RandomRange(std::mt19937& random, float low, float high) {
    const float unit = static_cast<float>(random() >> 8) * (1.0f / 16777216.0f);
    return low + (high - low) * unit;
}

}  // namespace

std::vector<glm::vec3> MakeShakeOffsets(float duration, glm::vec3 strength,
                                        const ShakeOptions& options, std::mt19937& random) {
    const float seconds = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    const int count = std::max(1, static_cast<int>(std::lround(options.vibrato * seconds)));
    const float randomness = std::clamp(options.randomness, 0.0f, 180.0f);
    // x/y follow a heading on the unit circle, z the sine of its own angle, which starts at a
    // full swing so that a shake about z alone starts strong. Each new offset swings roughly
    // to the opposite side.
    float heading = RandomRange(random, 0.0f, 360.0f);
    float tilt = (random() & 1u) != 0 ? 90.0f : -90.0f;
    std::vector<glm::vec3> offsets;
    offsets.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            heading += -180.0f + RandomRange(random, -randomness, randomness);
            tilt += -180.0f + RandomRange(random, -randomness, randomness);
        }
        const float fade =
            options.fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        const glm::vec3 direction(std::cos(glm::radians(heading)), std::sin(glm::radians(heading)),
                                  std::sin(glm::radians(tilt)));
        offsets.push_back(direction * strength * fade);
    }
    return offsets;
}

ShakeTween::ShakeTween(TweenManager& owner, Getter getter, Setter setter, float duration,
                       std::vector<glm::vec3> offsets, bool snapping)
    : Tween(owner, duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      offsets_(std::move(offsets)),
      snapping_(snapping) {}

void ShakeTween::Render(long long loop, double local, bool /*fire*/, bool /*rewind*/) {
    double progress = LoopDuration() > 0.0 ? local / LoopDuration() : 1.0;
    if (IsMirrored(loop)) progress = 1.0 - progress;
    // Legs: rest -> offset 0 -> ... -> last offset -> rest.
    const std::size_t legs = offsets_.size() + 1;
    const double position = progress * static_cast<double>(legs);
    const std::size_t leg = std::min(static_cast<std::size_t>(std::max(position, 0.0)), legs - 1);
    const float within = static_cast<float>(position - static_cast<double>(leg));
    const glm::vec3 from = leg == 0 ? glm::vec3(0.0f) : offsets_[leg - 1];
    const glm::vec3 to = leg + 1 == legs ? glm::vec3(0.0f) : offsets_[leg];
    glm::vec3 offset = LerpExact(from, to, ApplyEase(within));
    if (snapping_) offset = glm::round(offset);
    setter_(rest_ + offset);
}

}  // namespace vg
