#pragma once
// The torch by the cave: lit with the tinder, it shows the way in and the scene ends.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class FinishScript;

class CaveTorch : public UsableItem {
  public:
    static constexpr const char* kTinder = "Tinder";
    static constexpr const char* kSound = "TorchLightSound";

    vg::Ref<vg::SceneObject> Flame;
    vg::Ref<vg::SceneObject> LitWay;
    vg::Ref<FinishScript> Finish;

    bool IsActive() const override;
    void Use() override;
};

}  // namespace veldgrim
