#pragma once
// The hotspot close-up: a clickable hotspot that shows a close-up object in the same view (toggle
// mode) or slides one in from 100 units to the right (slide mode), and puts the hero's input into
// item-only mode while it is open. A tap on the open close-up closes it.
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class BoxCollider2D;
class PolygonCollider2D;
}  // namespace vg

namespace veldgrim {

class ClickableItem;
class SnapToScreenEdge;

class MinisceneStarter : public UsableItem {
  public:
    static constexpr float kSlideDistance = 100.0f;

    vg::Ref<SnapToScreenEdge> SnapToEdge;
    bool ActivatesAnObject = false;
    vg::Ref<vg::SceneObject> MiniScene;
    vg::Ref<PathMover> Player;
    bool OnEnd = false;
    bool IsActivated = false;
    bool SnakeStart = false;
    bool DisablesInput = true;
    std::vector<vg::Ref<ClickableItem>> Puzzles;
    bool IsScaleStarter = false;
    vg::Ref<vg::PolygonCollider2D> PolygonArea;
    float _ClickCooldown = 0.2f;

    void Use() override;

    void OnPointerUp() override;
    void Update() override;

  private:
    friend struct MinisceneStarterDescription;
    void Toggle();
    void StartSnake();
    void SetPuzzlesClickable(bool clickable);
    vg::Routine RestorePuzzlesNextFrame();
    void SetHotspot(bool open);
    vg::BoxCollider2D* Hotspot() const;
    void SetHeroItemOnly(bool itemOnly);
    vg::Routine GiveInputBackAtFrameEnd();

    float _Timer = 0;
    bool _Click = false;
};

}  // namespace veldgrim
