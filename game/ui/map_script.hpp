#pragma once
// A parchment in a scene: using it shows it and holds the hero still, and the next press anywhere
// hides it again.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class MapScript : public UsableItem {
  public:
    // The parchment: an object with a sprite renderer.
    vg::Ref<vg::SceneObject> Map;
    bool _IsActivated = false;

    void Use() override;
    void Update() override;
};

}  // namespace veldgrim
