#pragma once

#include <functional>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/tween.hpp"

namespace vg {

struct ShakeOptions {
    int vibrato = 10;          // offsets visited per second
    float randomness = 90.0f;  // degrees (0..180) each new direction may stray from the opposite
    bool fadeOut = true;       // strength falls off towards the end
    bool snapping = false;     // offsets rounded to whole units
};

// The offsets a shake visits, in order, before it returns to rest. Each axis stays within its
// strength. Draws only from `random`, so the same seed gives the same shake.
std::vector<glm::vec3> MakeShakeOffsets(float duration, glm::vec3 strength,
                                        const ShakeOptions& options, std::mt19937& random);

// Moves a value through shake offsets around the value it had when the shake started, and
// ends exactly on that value. Each leg between two offsets uses the tween's easing.
class ShakeTween final : public Tween {
  public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(glm::vec3)>;

    ShakeTween(TweenManager& owner, Getter getter, Setter setter, float duration,
               std::vector<glm::vec3> offsets, bool snapping);

  protected:
    void Startup() override { rest_ = getter_(); }
    void Render(long long loop, double local, bool fire, bool rewind) override;

  private:
    Getter getter_;
    Setter setter_;
    std::vector<glm::vec3> offsets_;
    glm::vec3 rest_{0.0f};
    bool snapping_;
};

}  // namespace vg
