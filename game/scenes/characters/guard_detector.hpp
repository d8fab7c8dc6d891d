#pragma once
// The watched stretch in front of the guard's post: the hero who walks into it while the guard
// stands there is pushed back, and the guard steps up to meet him.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

class GuardScript;
class PathMover;

class GuardDetector : public vg::Component {
  public:
    static constexpr const char* kHighRetreat = "Waypoint 1 (3)";
    static constexpr const char* kLowRetreat = "Waypoint 6";
    static constexpr const char* kGuardSpot = "Waypoint 4";
    static constexpr float kHighAbove = -0.5f;

    vg::Ref<veldgrim::GuardScript> GuardScript;
    vg::Ref<PathMover> PCMover;
    vg::Ref<PathMover> GuardMover;
    vg::Ref<vg::Animator> PCAnimator;
    vg::Ref<vg::Animator> GuardAnimator;

    bool IsPushingBack() const { return _IsPcMovingBack; }

    // A scene cannot name the parts of the hero's template: unset, they are the hero's.
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(vg::Collider2D& other) override;

  private:
    friend struct GuardDetectorDescription;
    void SetSpeeds(float hero, float guard);
    bool _IsPcMovingBack = false;
    float _HeroSpeed = 2;
    float _GuardSpeed = 1;
};

}  // namespace veldgrim
