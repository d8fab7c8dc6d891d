#pragma once
// The contract of every object the player can act on: whether it takes a tap now, where the hero
// stands and which way he faces when he acts on it. What the action is belongs to the object's use
// reactions (UsableItem).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"
#include "game/input/cursor_links.hpp"
#include "game/input/pointer_input_interfaces.hpp"
#include "game/walking/path_mover.hpp"
#include "game/walking/walking_links.hpp"

namespace veldgrim {

class UsableItem;

class ClickableItem : public vg::Component,
                      public TapClickable,
                      public CursorClickable,
                      public IPointerEnterInput,
                      public IPointerOverInput,
                      public IPointerExitInput {
  public:
    enum class ItemTypeEnum : std::int32_t {
        Undefined = 0,
        Collectable = 1,
        SelfUsage = 2,
        // Takes an inventory item dropped on it.
        CombineUsage = 3
    };

    static constexpr const char* kTag = "Clickable";
    static constexpr const char* kLayer = "Clickable";
    static constexpr const char* kGoToMarker = "GoTo";
    static constexpr const char* kLookAtMarker = "LookAt";

    // The combine-type clickable a dragged inventory item hovers over.
    static inline vg::Ref<vg::SceneObject> CurrentClickable;
    // The type of the clickable tapped last.
    static inline ItemTypeEnum LastClickable = ItemTypeEnum::Undefined;

    vg::Ref<vg::SceneObject> VisualContainer;
    ItemTypeEnum ItemType = ItemTypeEnum::Undefined;
    vg::Ref<Edge> ForceGoToEdge;
    bool IsDisableAfterUse = false;
    bool IsActive = false;
    bool HighlightCursor = true;
    bool PickUp = false;
    bool Combine = false;
    bool ForceLeftOrientation = false;
    bool ForceRightOrientation = false;
    bool ForceLookAtItemOrientation = false;
    bool SkipGoTo = false;
    bool UseWhenInputDisabled = false;
    bool IgnoreIfInactive = false;
    bool CutLastNode = false;
    bool MultipleGotos = false;
    bool Achieveable = true;
    // Only whether the list is present is read.
    std::optional<std::vector<vg::Ref<vg::SceneObject>>> AchievementObject;
    std::string AchievementID;
    bool WhatToDoAnimationOff = false;
    bool UseGoToOnWhatToDo = true;
    bool SkipGoToException = false;
    // Text keys: the name shown beside the pointer, and the line shown when a tap is refused.
    // Empty: a key for the kind of the object's first reaction, else a generic one.
    std::string NameKey;
    std::string RefusalKey;

    // True: the tap was taken (a walk, a use at once, or a coin slot's press).
    bool OnClick() override;
    // The approach point with the shortest walk; none when no candidate can be reached.
    vg::SceneObject* GetBestTransform() override;

    static vg::SceneObject* FindDeepChild(vg::SceneObject& parent, const std::string& name);
    static void FindDeepChildren(vg::SceneObject& parent, const std::string& name,
                                 std::vector<vg::SceneObject*>& list);

    bool ShouldHighlight() const override;
    bool PickupActive() const override;
    bool ShowsPickUpCursor() const override { return PickUp; }
    bool ShowsCombineCursor() const override { return Combine; }
    std::string HoverNameKey() const override;
    bool ActionCursor() const { return _ActionCursor; }
    UsableItem* Pickupscript() const { return _Pickupscript.Get(); }

    // The tap logic's view of a refusal.
    bool RefusalWithoutShrug() const override { return WhatToDoAnimationOff; }
    bool RefusalWalksToGoTo() const override { return UseGoToOnWhatToDo; }
    bool RefusalIgnored() const override { return IgnoreIfInactive; }
    bool DisablesAfterUse() const override { return IsDisableAfterUse; }

    void OnPointerEnter() override;
    void OnPointerOver() override;
    void OnPointerExit() override;

    void Awake() override;
    void Start() override;

  private:
    friend struct ClickableItemDescription;
    // Steps 4 on of a tap that passed the refusals.
    bool ReactToTap();
    bool ReactionsActive();
    void UseFirstReaction();
    PathMover::DestinationDirection ArrivalDirection() const;

    bool _ActionCursor = true;
    vg::Ref<UsableItem> _Pickupscript;
};

}  // namespace veldgrim

VG_ENUM_NAMES(veldgrim::ClickableItem::ItemTypeEnum, "Undefined", "Collectable", "SelfUsage",
              "CombineUsage");
