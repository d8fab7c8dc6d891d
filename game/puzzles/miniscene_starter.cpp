/*
 * Opens and closes a close-up from one hotspot, with IsActivated as the state that both modes
 * share. Use runs either StartSnake, which slides the object, or Toggle, which may activate it and
 * is followed by a short click cooldown. Both finish by swapping the colliders through SetHotspot
 * and adjusting the hero's input through SetHeroItemOnly. IsActivated has to be changed before the
 * input call, because a delayed release reads it at the end of the frame.
 */
#include "game/puzzles/miniscene_starter.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "game/camera/snap_to_screen_edge.hpp"
#include "game/input/swipe_component.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
// The scale puzzle's hotspot takes a tap only with one of its items in hand.
constexpr const char* kScaleItems[] = {"BlackEgg", "Bowl", "WhiteEgg"};

// True as soon as one of the listed items is found; without an inventory the answer is false,
// which keeps the hotspot closed to taps.
bool ScaleItemSelected() {
    const Inventory* inventory = Inventory::Get();
    if (!inventory) return false;
    for (const char* item : kScaleItems)
        if (inventory->HasItem(item)) return true;
    return false;
}
}  // namespace

vg::BoxCollider2D* MinisceneStarter::Hotspot() const { return GetComponent<vg::BoxCollider2D>(); }

void MinisceneStarter::SetHeroItemOnly(bool itemOnly) {
    // Locking takes effect at once. Releasing is immediate only when this component is inactive or
    // disabled; otherwise it waits in a routine.
    if (itemOnly || !IsActiveAndEnabled()) {
        if (PathMover* mover = Player.Get()) mover->DisableInputWithItemUsage = itemOnly;
        return;
    }
    // The release on the open close-up reaches us before the hero reads the same tap: with his
    // input free again at once, that tap would open the hotspot again.
    StartRoutine(GiveInputBackAtFrameEnd());
}

vg::Routine MinisceneStarter::GiveInputBackAtFrameEnd() {
    co_await vg::WaitEndOfFrame{};
    // Reads IsActivated now instead of assuming false: if the close-up was opened again within the
    // same frame, the input stays in item-only mode.
    if (PathMover* mover = Player.Get()) mover->DisableInputWithItemUsage = IsActivated;
}

// Open: a tap on the close-up reaches Use without a walk, through the polygon area only.
void MinisceneStarter::SetHotspot(bool open) {
    if (auto* clickable = GetComponent<ClickableItem>()) clickable->SkipGoTo = open;
    if (vg::PolygonCollider2D* area = PolygonArea.Get()) area->SetEnabled(open);
    // Opening always turns the box off. Closing turns it back on unless OnEnd is set in toggle
    // mode, so such a hotspot stays shut after one use; slide mode ignores OnEnd.
    if (vg::BoxCollider2D* box = Hotspot(); box && (open || !OnEnd || SnakeStart))
        box->SetEnabled(!open);
}

void MinisceneStarter::Use() {
    if (SnakeStart) {
        StartSnake();
        return;
    }
    // The cooldown covers toggle mode only. It keeps one tap that arrives by two paths, such as
    // OnPointerUp and the clickable item, from opening and closing the view in a row.
    if (_Click) return;
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) usage->ItemToUse.Reset(&Object());
    Toggle();
    _Click = true;
}

void MinisceneStarter::Toggle() {
    IsActivated = !IsActivated;
    if (ActivatesAnObject)
        if (vg::SceneObject* scene = MiniScene.Get()) scene->SetActive(IsActivated);
    if (DisablesInput)
        if (auto* clickable = GetComponent<ClickableItem>())
            clickable->UseWhenInputDisabled = IsActivated;
    SetHotspot(IsActivated);
    if (DisablesInput) SetHeroItemOnly(IsActivated);
}

void MinisceneStarter::SetPuzzlesClickable(bool clickable) {
    for (const vg::Ref<ClickableItem>& item : Puzzles)
        if (ClickableItem* c = item.Get()) {
            c->IsActive = clickable;
            c->HighlightCursor = clickable;
        }
}

// Waits one frame so that the puzzle items stay unclickable for the rest of the frame in which the
// close-up closes.
vg::Routine MinisceneStarter::RestorePuzzlesNextFrame() {
    co_await vg::NextFrame{};
    SetPuzzlesClickable(true);
}

void MinisceneStarter::StartSnake() {
    const bool opening = !IsActivated;
    if (opening)
        SetPuzzlesClickable(false);
    else
        StartRoutine(RestorePuzzlesNextFrame());
    if (SnapToScreenEdge* snap = SnapToEdge.Get()) snap->SetEnabled(opening);
    if (vg::SceneObject* scene = MiniScene.Get()) {
        vg::Transform& t = scene->GetTransform();
        // The offset follows the object's own rotation. Unrotated, an object at x = 100 slides to
        // 0 on opening and back to 100 on closing.
        const float dx = opening ? -kSlideDistance : kSlideDistance;
        t.Translate(t.Rotation() * glm::vec3(dx, 0.0f, 0.0f));
    }
    IsActivated = opening;
    SetHotspot(opening);
    SetHeroItemOnly(IsActivated);
}

void MinisceneStarter::OnPointerUp() {
    const auto* swipe = GetWorld().FindObjectOfType<SwipeComponent>();
    if (swipe && swipe->IsProcessing()) return;
    // Handles only the closing tap; while the close-up is shut, a release here does nothing.
    if (IsActivated) Use();
}

void MinisceneStarter::Update() {
    // While closed, a scale hotspot sets its box anew each frame from the inventory, overriding
    // what SetHotspot left there. Once open, the box is left alone.
    if (IsScaleStarter && !IsActivated)
        if (vg::BoxCollider2D* box = Hotspot()) box->SetEnabled(ScaleItemSelected());
    if (_Click) {
        _Timer += GetWorld().GetTime().deltaTime;
        // With the default cooldown of 0.2 and frames of 0.15 s, the first frame keeps the lock
        // and the second, at 0.30, clears it.
        if (_Timer > _ClickCooldown) {
            _Timer = 0;
            _Click = false;
        }
    }
}

struct MinisceneStarterDescription {
    static void Describe(vg::TypeBuilder<MinisceneStarter>& t) {
        using M = MinisceneStarter;
        t.Field("SnapToEdge", &M::SnapToEdge);
        t.Field("ActivatesAnObject", &M::ActivatesAnObject);
        t.Field("MiniScene", &M::MiniScene);
        t.Field("Player", &M::Player);
        t.Field("OnEnd", &M::OnEnd);
        t.Field("IsActivated", &M::IsActivated);
        t.Field("SnakeStart", &M::SnakeStart);
        t.Field("DisablesInput", &M::DisablesInput);
        t.Field("Puzzles", &M::Puzzles);
        t.Field("IsScaleStarter", &M::IsScaleStarter);
        t.Field("PolygonArea", &M::PolygonArea);
        t.Field("_ClickCooldown", &M::_ClickCooldown);
        t.Field("_Timer", &M::_Timer);
        t.Field("_Click", &M::_Click);
        t.Method("Use", &M::Use);
    }
};
VG_COMPONENT(MinisceneStarter, UsableItem) { MinisceneStarterDescription::Describe(t); }

}  // namespace veldgrim
