#pragma once
// Opens or leaves a camera close-up from the scene: as a use reaction the hero walks to the spot
// and opens it; a switch inside the close-up (Opens false) leaves it on a direct press.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class MiniSceneController;

class MiniSceneSwitch : public UsableItem {
  public:
    vg::Ref<MiniSceneController> MiniScene;
    bool Opens = true;

    void Use() override;
    void OnPointerUp() override;
};

}  // namespace veldgrim
