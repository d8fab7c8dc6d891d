/*
 * Decides whether a tap on a scene object is taken, then uses its reaction at once or sends the
 * hero walking to it. OnClick runs the refusals, and ReactToTap tests the reactions and chooses
 * between use and walk, with GetBestTransform supplying the walk's target. The pointer handlers
 * keep the cursor flags and the drop target current. LastClickable and CurrentClickable are
 * static, so all clickables share them.
 */
#include "game/interaction/clickable_item.hpp"

#include <limits>

#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/ui/event_system.hpp"
#include "game/core/game_controller.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/input/cursor_controller.hpp"
#include "game/interaction/clickable_texts.hpp"
#include "game/interaction/interaction_links.hpp"
#include "game/interaction/interactive_highlight.hpp"
#include "game/interaction/usable_item.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

namespace {

PathMover* HeroMover(vg::World& world) {
    PlayerCharacter* hero = PlayerCharacter::Find(world);
    return hero ? hero->PathMover() : nullptr;
}

}  // namespace

void ClickableItem::Awake() {
    // The hero's mover refuses walks after a drag unless the last tap was on a combine target.
    WalkingLinks& links = WalkingLinks::Of(GetWorld());
    // Only an empty hook is filled, so the first clickable to wake serves the whole world. The
    // lambdas capture nothing and stay usable after that clickable is destroyed.
    if (!links.LastClickableIsCombine)
        links.LastClickableIsCombine = [] { return LastClickable == ItemTypeEnum::CombineUsage; };
    if (!links.ExplainRefusal)
        links.ExplainRefusal = [](vg::SceneObject& object) {
            if (const auto* clickable = object.GetComponent<ClickableItem>())
                ExplainRefusal(*clickable);
        };
}

void ClickableItem::Start() {
    Object().SetTag(kTag);
    Object().SetLayer(GetWorld().LayerIndex(kLayer));
    // Set without a condition, so a value authored for this field does not last past Start. The
    // same goes for _Pickupscript below.
    UseGoToOnWhatToDo = true;
    _Pickupscript.Reset(GetComponent<UsableItem>());
}

// The order of the checks matters. The type is stored first, so a refused tap counts as the last
// one too. A drop on a receiver is taken even during a chase or while IsActive is false. After
// that a chase refuses, then a drag onto anything but CombineUsage, then a false IsActive: an item
// dropped on a plain Collectable returns false at the drag check.
bool ClickableItem::OnClick() {
    LastClickable = ItemType;
    WalkingLinks& links = WalkingLinks::Of(GetWorld());
    const bool dragged = WalkingLinks::Ask(links.InventoryWasDragged);
    if (auto* slot = GetComponent<DroppedItemReceiver>(); slot && dragged) {
        slot->OnItemDropped();
        return true;
    }
    if (WalkingLinks::Ask(links.ChaseRunning)) return false;
    if (dragged && ItemType != ItemTypeEnum::CombineUsage) return false;
    if (!IsActive) return false;
    return ReactToTap();
}

// Every reaction on the object must be active, not just the one UseFirstReaction runs; an object
// with none passes. The loop stops at the first inactive reaction, and only that one can turn
// Achieveable off.
bool ClickableItem::ReactionsActive() {
    for (UsableItem* reaction : Object().GetComponents<UsableItem>()) {
        if (reaction->IsActive()) continue;
        Log::Print(Object().Name() + " Wrong item held or isn't Active", &Object());
        if (reaction->ChecksAchievement()) Achieveable = false;
        return false;
    }
    return true;
}

void ClickableItem::UseFirstReaction() {
    if (UsableItem* reaction = GetComponent<UsableItem>()) reaction->Use();
}

// The first flag set wins: with ForceLookAtItemOrientation and ForceLeftOrientation both true, the
// result is Ondest.
PathMover::DestinationDirection ClickableItem::ArrivalDirection() const {
    using Direction = PathMover::DestinationDirection;
    if (ForceLookAtItemOrientation) return Direction::Ondest;
    if (ForceLeftOrientation) return Direction::Forceleft;
    if (ForceRightOrientation) return Direction::Forceright;
    return Direction::Free;
}

bool ClickableItem::ReactToTap() {
    // Cleared before the reactions are tested, so a refused tap drops the hover target too.
    CurrentClickable.Reset();
    // A reference that empties itself: a reaction used below may take the hero away.
    vg::Ref<PathMover> mover(HeroMover(GetWorld()));
    if (!ReactionsActive()) return false;
    if (mover && mover->IsTorturerScene) mover->ObjectPlayerIsGoingTo.Reset(&Object());
    if (mover && mover->DisableInputWithItemUsage) {
        if (!UseWhenInputDisabled) return false;
        UseFirstReaction();
    }
    if (SkipGoTo) {
        UseFirstReaction();
    } else if (mover) {
        vg::SceneObject* lookAt = FindDeepChild(Object(), kLookAtMarker);
        if (!lookAt) lookAt = &Object();
        if (vg::SceneObject* approach = GetBestTransform())
            mover->GoToPosition(approach->GetTransform().Position(), &Object(), ArrivalDirection(),
                                "", true, CutLastNode, lookAt, ForceGoToEdge.Get(), false);
    }
    if (mover) mover->PlayerGoingToObject = true;
    return true;
}

// Measures each candidate with the same CutLastNode and ForceGoToEdge that ReactToTap walks with,
// so the choice fits the walk. A negative length means unreachable, and on a tie the earlier
// candidate stays: lengths -1, 7, 4, 4 pick the third. Without a hero the result is null.
vg::SceneObject* ClickableItem::GetBestTransform() {
    std::vector<vg::SceneObject*> candidates;
    if (MultipleGotos) {
        FindDeepChildren(Object(), kGoToMarker, candidates);
    } else if (vg::SceneObject* first = FindDeepChild(Object(), kGoToMarker)) {
        candidates.push_back(first);
    }
    // An object without a GoTo marker is its own approach point.
    if (candidates.empty()) candidates.push_back(&Object());

    PathMover* mover = HeroMover(GetWorld());
    if (!mover) return nullptr;
    vg::SceneObject* best = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (vg::SceneObject* candidate : candidates) {
        const float length = mover->CalcDistance(candidate->GetTransform().Position(), CutLastNode,
                                                 ForceGoToEdge.Get());
        if (length < 0 || length >= shortest) continue;
        shortest = length;
        best = candidate;
    }
    return best;
}

// Searches depth first and does not test parent itself. A match deep under the first child beats a
// direct child that comes later, so sibling order decides between markers of one name.
vg::SceneObject* ClickableItem::FindDeepChild(vg::SceneObject& parent, const std::string& name) {
    for (vg::SceneObject* child : parent.GetTransform().Children()) {
        if (child->Name() == name) return child;
        if (vg::SceneObject* found = FindDeepChild(*child, name)) return found;
    }
    return nullptr;
}

// Visits in the same order as FindDeepChild but continues below a match, so nested markers are
// collected too. Matches are appended to whatever list already holds.
void ClickableItem::FindDeepChildren(vg::SceneObject& parent, const std::string& name,
                                     std::vector<vg::SceneObject*>& list) {
    for (vg::SceneObject* child : parent.GetTransform().Children()) {
        if (child->Name() == name) list.push_back(child);
        FindDeepChildren(*child, name, list);
    }
}

bool ClickableItem::ShouldHighlight() const {
    return HighlightCursor && !vg::EventSystem::Of(GetWorld()).IsPointerOverWidget();
}

std::string ClickableItem::HoverNameKey() const { return NameKeyOf(*this); }

bool ClickableItem::PickupActive() const {
    UsableItem* reaction = _Pickupscript.Get();
    return !reaction || reaction->IsActive();
}

void ClickableItem::OnPointerEnter() {
    CursorController::SettingFrame = true;
    if (!WalkingLinks::Ask(WalkingLinks::Of(GetWorld()).InventoryDragPending) ||
        ItemType != ItemTypeEnum::CombineUsage)
        return;
    // Set before the parts are looked up, so an item with nothing to highlight is still the drop
    // target.
    CurrentClickable.Reset(&Object());
    vg::SceneObject& container = VisualContainer ? *VisualContainer : Object();
    std::vector<InteractiveHighlight*> parts =
        container.GetComponentsInChildren<InteractiveHighlight>(true);
    if (parts.empty()) return;
    if (GameController* controller = GameController::Instance())
        controller->HighlightSprite(Object().Name(), parts);
}

// The cursor flag has to be set last, because OnPointerExit, run here whenever no drag is pending,
// turns it off.
void ClickableItem::OnPointerOver() {
    if (!WalkingLinks::Ask(WalkingLinks::Of(GetWorld()).InventoryDragPending)) OnPointerExit();
    CursorController::OnUsable = _ActionCursor;
}

// Also forgets the last tapped type, so the combine hook installed in Awake answers false until
// another tap.
void ClickableItem::OnPointerExit() {
    CursorController::SettingFrame = true;
    CursorController::OnUsable = false;
    CurrentClickable.Reset();
    LastClickable = ItemTypeEnum::Undefined;
}

// The header befriends this struct by name, which lets it reach the private _ActionCursor and
// _Pickupscript.
struct ClickableItemDescription {
    static void Describe(vg::TypeBuilder<ClickableItem>& t) {
        using C = ClickableItem;
        t.Field("VisualContainer", &C::VisualContainer);
        t.Field("ItemType", &C::ItemType);
        t.Field("ForceGoToEdge", &C::ForceGoToEdge);
        t.Field("IsDisableAfterUse", &C::IsDisableAfterUse);
        t.Field("IsActive", &C::IsActive);
        t.Field("HighlightCursor", &C::HighlightCursor);
        t.Field("PickUp", &C::PickUp);
        t.Field("Combine", &C::Combine);
        t.Field("ForceLeftOrientation", &C::ForceLeftOrientation);
        t.Field("ForceRightOrientation", &C::ForceRightOrientation);
        t.Field("ForceLookAtItemOrientation", &C::ForceLookAtItemOrientation);
        t.Field("SkipGoTo", &C::SkipGoTo);
        t.Field("UseWhenInputDisabled", &C::UseWhenInputDisabled);
        t.Field("IgnoreIfInactive", &C::IgnoreIfInactive);
        t.Field("CutLastNode", &C::CutLastNode);
        t.Field("MultipleGotos", &C::MultipleGotos);
        t.Field("Achieveable", &C::Achieveable);
        t.Field("AchievementObject", &C::AchievementObject);
        t.Field("AchievementID", &C::AchievementID);
        t.Field("WhatToDoAnimationOff", &C::WhatToDoAnimationOff);
        t.Field("UseGoToOnWhatToDo", &C::UseGoToOnWhatToDo);
        t.Field("SkipGoToException", &C::SkipGoToException);
        t.Field("NameKey", &C::NameKey);
        t.Field("RefusalKey", &C::RefusalKey);
        t.Field("_ActionCursor", &C::_ActionCursor);
        t.Field("_Pickupscript", &C::_Pickupscript);
    }
};

VG_COMPONENT(ClickableItem, vg::Component) { ClickableItemDescription::Describe(t); }

}  // namespace veldgrim
