#pragma once
// A dig spot over one of the water holes. Once the dowsing rod has been over it, the shovel digs
// it: the correct spot springs water, any other one gives only mud. Where a scene hands out the
// well bucket ("FakeWellItem"), the spring opens again to draw water from it, once.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class WaterSpoutScript : public UsableItem {
  public:
    static constexpr const char* kShovel = "Shovel";
    static constexpr const char* kRodItem = "Twig2";
    static constexpr const char* kUseSound = "ItemPickUpSound";
    static constexpr const char* kSprinkleSound = "WaterSprinkleSound";
    static constexpr const char* kBucket = "FakeWellItem";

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
    // Walks the hero to the spout, facing left.
    void GoWater();

    void Update() override;

    bool WaterDrawn() const { return _Drawn; }

  private:
    bool CanDraw() const;
    void DrawWater();

    bool _Drawn = false;
};

}  // namespace veldgrim
