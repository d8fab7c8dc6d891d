#pragma once
// A niche of the skull rack: a selected skull goes in, a tap on a filled niche gives its skull
// back. The rack checks every niche after each insert.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class ClickableItem;
class SkullSlotsContainer;

class SkullSlot : public UsableItem {
  public:
    static constexpr int kEmpty = 3;
    static constexpr const char* kSkullItems[] = {"Skull2", "Skull3"};
    static constexpr const char* kInsertSound = "SkullInsertSound";

    int TargetSkull = 0;
    std::vector<vg::SpritePtr> Skulls;
    vg::Ref<SkullSlotsContainer> Container;
    float RenderSwitchTimer = 0;

    int CurrentSkull() const { return _CurrentSkull; }
    bool Occupied() const { return _Occupied; }

    void Use() override;
    bool CheckMe() const { return _CurrentSkull == TargetSkull; }

    void Start() override;
    void Update() override;

  private:
    friend struct SkullSlotDescription;
    void PokeWithSkull();
    void ScheduleRender();

    int _CurrentSkull = kEmpty;
    bool _Occupied = false;
    bool _Switchrenderer = false;
    float _ActualTimer = 0;
    vg::Ref<ClickableItem> _Clickable;
};

}  // namespace veldgrim
