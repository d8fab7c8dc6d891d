#pragma once
// The hero's cut: at the blow of his cutting animation the struck object hears "Cut". A sticky cut
// leaves the blade in what it struck (the object's child "StuckBlade" shows) instead of bringing
// it back; it lasts one blow.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class ChlopekCutting : public vg::Component {
  public:
    static constexpr const char* kStuckBlade = "StuckBlade";
    static constexpr const char* kCutTrigger = "Cut";

    vg::Ref<vg::SceneObject> Target;
    bool Sticky = false;

    // The hero's cutting component; none in a scene without a hero.
    static ChlopekCutting* Find(vg::World& world);

    void Aim(vg::SceneObject& target, bool sticky);
    // Animation event: the blade meets the target.
    void CutHit();
};

}  // namespace veldgrim
