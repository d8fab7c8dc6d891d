#pragma once
// The forked twig in the hero's hands. It swings between two angles, the faster the closer the
// water under it: a half-period of 0.5 s far from it, 0.25 s next to it, 0.1 s over it, and so
// slowly that it looks still anywhere else.
#include "engine/core/component.hpp"

namespace veldgrim {

class DowsingRod : public vg::Component {
  public:
    static constexpr float kRestAngle = 180;
    static constexpr float kSwingAngle = 210;
    static constexpr float kSettleTime = 0.25f;
    static constexpr float kStill = 100;

    // The half-period of the swing for a shake value.
    static float HalfPeriodFor(int shakeValue);

    void InitShakeValue(int shakeValue);
    int ShakeValue() const { return _ShakeValue; }
    float Duration() const { return _Duration; }

  private:
    friend struct DowsingRodDescription;
    void Swing();

    int _ShakeValue = 0;
    float _Duration = 0;
};

}  // namespace veldgrim
