#pragma once
// The birds on the wall: the hero throws the child's stick at them once, a feather drops, and the
// child runs to pick it up.
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class BirdsToThrowAtScript : public UsableItem {
  public:
    static constexpr const char* kStick = "ChildObjectToCarry";
    static constexpr const char* kSound = "ThrowStickSound";
    // What the child answers to: a go-to station by number, and picking up what lies at his feet.
    static constexpr const char* kGoToMessage = "GoToStation";
    static constexpr const char* kPickUpMessage = "PickUp";
    static constexpr int kFeatherStation = 4;
    static constexpr int kAfterPickUpStation = 5;

    vg::Ref<vg::SceneObject> Child;
    // Each flips its active state when the feather falls: the spot in the air and the one on the
    // ground, the empty basket and the full one.
    std::vector<vg::Ref<vg::SceneObject>> FeatherSpots;
    std::vector<vg::Ref<vg::SceneObject>> Baskets;

    // The stick is selected and not yet thrown.
    bool IsActive() const override;
    void Use() override;

    // Animation events.
    void FeatherDown();
    void ChildPickUp();

  private:
    friend struct BirdsToThrowAtScriptDescription;
    void TellChild(const char* message, const vg::Value& arg = {});
    bool _Thrown = false;
};

}  // namespace veldgrim
