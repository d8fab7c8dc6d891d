#pragma once
// The number wheels of the dungeon crate's lock, each showing 0 to 4, and the up and down switches
// that turn them. The dungeon's controller tests the combination after every turn and can make
// the switches ignore presses while the lock springs open.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/pointer_events.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Image;
}

namespace veldgrim {

class CypherScript : public UsableItem {
  public:
    static constexpr int kNumbers = 5;

    int MyNumber = 0;
    vg::Ref<vg::Image> NumberSprite;
    std::vector<vg::SpritePtr> Sprites;

    // Up goes 0 → 1 → … → 4 → 0, down the reverse; shows the number and tells the controller.
    void SwitchNumber(bool isUp);

    void Start() override;

  private:
    void ShowNumber();
};

class LockMechanismSwitch : public UsableItem, public vg::IPointerDownHandler {
  public:
    static constexpr const char* kSound = "ClickSound";

    vg::Ref<CypherScript> NumberDisplay;
    bool IsUp = false;

    // A press on the switch, on its collider or on its widget.
    void Press();
    void OnPointerDown() override { Press(); }
    void OnPointerPressed(vg::PointerEvent& /*e*/) override { Press(); }
};

}  // namespace veldgrim
