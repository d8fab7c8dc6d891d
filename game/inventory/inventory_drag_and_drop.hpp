#pragma once
// Dragging an icon of the inventory bar onto the scene: a copy of its picture follows the finger;
// dropped on an object with a trigger area, the release counts as a tap there with the item
// selected; dropped anywhere else, the copy glides back and the item is unselected. It also
// turns the icon's taps off while the hero is busy (drags still work then).
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/pointer_events.hpp"

namespace vg {
class Canvas;
class Image;
}  // namespace vg

namespace veldgrim {

class InventoryInput;
class PlayerCharacter;

class InventoryDragAndDrop : public vg::Component,
                             public vg::IBeginDragHandler,
                             public vg::IDragHandler,
                             public vg::IEndDragHandler {
  public:
    static constexpr const char* kDragCopyName = "DragIconContainer";

    // A drag is under way: the hero's taps wait, clickables under the finger highlight.
    static inline bool IsPending = false;
    // A drag happened and its drop is not settled yet (one frame after the release): only
    // combine-type clickables take the tap, other walks are refused.
    static inline bool WasDragged = false;

    // The finger is over an object with a 2D trigger area, clickable or not.
    bool IsItemOverActiveArea = false;
    vg::Ref<vg::SceneObject> ActiveArea;

    // This icon's own copy of the drag picture template.
    vg::Image* DragContainer() const { return _DragContainerCopy.Get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnBeginDrag(vg::PointerEvent& e) override;
    void OnDrag(vg::PointerEvent& e) override;
    void OnEndDrag(vg::PointerEvent& e) override;

    static void Describe(vg::TypeBuilder<InventoryDragAndDrop>& t);

  private:
    InventoryInput* Input();
    vg::Routine Settle();
    void FollowFinger(glm::vec2 screen);
    void FindAreaUnder(glm::vec2 screen);
    // The hero's taps as the icon's press found them, and the swipe tracker back on.
    void ReleasePlayFieldInput();
    // The drag picture away, the icon and (if it was shown) its count label back.
    void RestoreIcon();
    void ShowIconParts(bool show);
    // Where the drag picture stands over the icon.
    glm::vec2 IconPlaceForDragPicture() const;

    vg::Ref<vg::Canvas> _Canvas;
    vg::Ref<vg::Image> _DragContainer;
    float _DragBackDuration = 0.5f;
    bool _WasTextActive = false;
    vg::Ref<InventoryInput> _InventoryInput;
    vg::Ref<vg::Image> _DragContainerCopy;
    // Whose movement decides whether the icon takes taps.
    vg::Ref<PlayerCharacter> _Hero;
    // This icon's drag or its drop's settling is what the class-level flags stand for.
    bool _OwnsDrag = false;
};

}  // namespace veldgrim
