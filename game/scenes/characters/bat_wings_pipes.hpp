#pragma once
// The pipes fed with bat wings: the hero pokes the wings in and the pipes spit out their stuff, one
// place after another, until the effect is stopped.
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class BatWingsPipes : public UsableItem {
  public:
    static constexpr const char* kWings = "BatWings";

    vg::Ref<vg::SceneObject> Stuff;
    vg::Ref<vg::SceneObject> Container;
    std::vector<vg::Ref<vg::SceneObject>> StuffPlace;
    vg::Ref<vg::SceneObject> StuffAnim;
    bool KeepSpawning = false;

    // The wings are selected.
    bool IsActive() const override;
    void Use() override;
    // Animation events.
    void SeriesOffSpits();
    void Spit();
    void SetTrigger();
    void StopMyEffect() { KeepSpawning = false; }

  private:
    friend struct BatWingsPipesDescription;
    int _NextPlace = 0;
    int _TriggerCalls = 0;
};

}  // namespace veldgrim
