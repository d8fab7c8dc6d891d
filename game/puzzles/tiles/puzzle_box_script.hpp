#pragma once
#include <string>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class MiniSceneController;

// A box that takes an item: the hero puts it in, and a moment later the box's picture shows and
// its camera close-up opens.
class PuzzleBoxScript : public UsableItem {
  public:
    static constexpr const char* kHeroTrigger = "PickMed";

    vg::Ref<vg::SpriteRenderer> _Renderer;
    vg::Ref<MiniSceneController> _MiniScene;
    float _DelayBeforeUse = 0;
    std::string _ItemName = "BugStick";

    // Empty hands and the box's item selected.
    bool IsActive() const override;
    void Use() override;
};

}  // namespace veldgrim
