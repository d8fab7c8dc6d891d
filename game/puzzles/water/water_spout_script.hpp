#pragma once
// A dig spot over one of the water holes. Once the dowsing rod has been over it, the shovel digs
// it: the correct spot springs water, any other one gives only mud.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class WaterSpoutScript : public UsableItem {
  public:
    static constexpr const char* kShovel = "Shovel";
    static constexpr const char* kRodItem = "Twig2";
    static constexpr const char* kUseSound = "ItemPickUpSound";
    static constexpr const char* kSprinkleSound = "WaterSprinkleSound";

    // The rod has been over this spot.
    bool Watery = false;
    // The water lies under this spot (set by the water hole manager).
    bool IsCorrectSpout = false;
    bool shoveled = false;
    // A wrong spot was dug: only mud.
    bool muddy = false;
    vg::Ref<vg::SceneObject> WaterObject;
    vg::Ref<vg::SceneObject> MudObject;

    bool IsActive() const override;
    void Use() override;
    // Animation event of the spring on the correct spot, once.
    void WaterSprinles();

    void Update() override;
};

}  // namespace veldgrim
