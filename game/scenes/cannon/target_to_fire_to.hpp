#pragma once
// A target of the aiming cannon: hit, it smokes a moment later, its lights go out and it counts as
// shot. `FillScript` is the flag its fill keeps.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

class FillScript : public vg::Component {
  public:
    bool FillSmoked = false;
};

class TargetToFireTo : public vg::Component {
  public:
    static constexpr const char* kSound = "TargetHitSound";

    vg::Ref<vg::Animator> Animator1;
    vg::Ref<vg::Animator> Animator2;
    vg::Ref<FillScript> Fill;
    std::vector<vg::Ref<vg::SceneObject>> Particles;
    float _Cooldown = 0.2f;
    bool WasShot = false;

    void Shot();
    void Update() override;

  private:
    friend struct TargetToFireToDescription;
    bool _Armed = false;
    float _Timer = 0;
};

}  // namespace veldgrim
