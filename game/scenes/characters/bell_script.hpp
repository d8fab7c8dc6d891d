#pragma once
// The bell by the road: the hero pushes it, it rings, and its swing calls the guard over to
// `MyGoTo`.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class BellScript : public UsableItem {
  public:
    static constexpr const char* kSound = "BellSound";
    static constexpr const char* kGuard = "Guard";

    vg::Ref<vg::SceneObject> MyGoTo;

    void Use() override;
    // Animation events.
    void MoveGuard();
    void StartChain();
};

}  // namespace veldgrim
