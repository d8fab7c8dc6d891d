/*
 * Moves an icon's picture with the finger and turns the drop into a use on the scene or a glide
 * back. OnBeginDrag hides the icon, selects the item and shows the copy; OnDrag moves the copy and
 * looks for a trigger collider under it; OnEndDrag starts Settle, which finishes a frame later.
 * IsPending and WasDragged are shared by all icons, and _OwnsDrag marks the icon whose destruction
 * may clear them. Independently of drags, Update follows the hero's movement state to switch the
 * icon's taps on and off.
 */
#include "game/inventory/inventory_drag_and_drop.hpp"

#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/inventory/inventory_links.hpp"
#include "game/walking/hero/chlopek_movement_enable.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

namespace {
constexpr const char* kCountLabelName = "Text";

vg::SceneObject* CountLabel(const vg::SceneObject& icon) {
    for (vg::SceneObject* child : icon.GetTransform().Children())
        if (child->Name() == kCountLabelName) return child;
    return nullptr;
}
}  // namespace

InventoryInput* InventoryDragAndDrop::Input() {
    // Looked up on first use and again whenever the cached reference is empty; the result can
    // still be null, so callers check it.
    if (!_InventoryInput) _InventoryInput.Reset(GetComponent<InventoryInput>());
    return _InventoryInput.Get();
}

void InventoryDragAndDrop::Awake() {
    LinkInventoryToWalking(GetWorld());
    const vg::Image* pictureTemplate = _DragContainer.Get();
    if (!pictureTemplate) return;
    vg::SceneObject& copy =
        GetWorld().Instantiate(pictureTemplate->Object(), pictureTemplate->GetTransform().Parent());
    copy.SetName(kDragCopyName);
    copy.GetTransform().SetLocalScale(glm::vec3(1.0f));
    copy.SetActive(false);
    _DragContainerCopy.Reset(copy.GetComponent<vg::Image>());
}

void InventoryDragAndDrop::Update() {
    InventoryInput* input = Input();
    if (!_Hero) _Hero.Reset(PlayerCharacter::Find(GetWorld()));
    const PlayerCharacter* hero = _Hero.Get();
    const ChlopekMovementEnable* movement = hero ? hero->Movement() : nullptr;
    // Without an input component or a hero's movement component, the icon's button keeps its last
    // state.
    if (!input || !movement) return;
    if (movement->MovementEnabled)
        input->RestoreInput();
    else
        input->BlockInput();
}

void InventoryDragAndDrop::OnDestroy() {
    vg::Tweens::Of(GetWorld()).KillByTarget(this);
    // The copy is a separate object under the template's parent, so it is destroyed explicitly.
    if (vg::Image* copy = _DragContainerCopy.Get()) GetWorld().Destroy(copy->Object());
    // Only the icon whose drag is under way speaks for the flags: an item used up elsewhere
    // during somebody else's drag must not end that drag.
    if (!_OwnsDrag) return;
    IsPending = false;
    WasDragged = false;
    ReleasePlayFieldInput();
}

void InventoryDragAndDrop::OnBeginDrag(vg::PointerEvent& e) {
    SetSwipeTracking(GetWorld(), false);
    IsPending = true;
    WasDragged = true;
    _OwnsDrag = true;
    // Read before ShowIconParts hides the label: an item with a count of 1 has no visible label,
    // and must not gain one when the icon comes back.
    vg::SceneObject* label = CountLabel(Object());
    _WasTextActive = label && label->ActiveSelf();
    ShowIconParts(false);
    InventoryInput* input = Input();
    if (input) input->SelectItem();
    if (vg::Image* copy = _DragContainerCopy.Get()) {
        const vg::Image* icon = input ? input->InventoryIcon() : GetComponent<vg::Image>();
        copy->SetSprite(icon ? icon->Sprite : nullptr);
        copy->PreserveAspect = true;
        copy->Object().SetActive(true);
        // Placed right away; otherwise the copy would appear where the previous drag left it until
        // the next OnDrag.
        FollowFinger(e.position);
    }
}

void InventoryDragAndDrop::OnDrag(vg::PointerEvent& e) {
    FollowFinger(e.position);
    FindAreaUnder(e.position);
}

void InventoryDragAndDrop::OnEndDrag(vg::PointerEvent& /*e*/) {
    // Before any Update reads this release: the hero's tap logic takes it as a tap at the drop
    // point, with WasDragged still set.
    if (IsItemOverActiveArea) {
        IsPending = false;
        ReleasePlayFieldInput();
    }
    // After a drop outside any area, IsPending and the held input last until Settle resumes.
    StartRoutine(Settle());
}

// Waits one frame so that the tap logic can still read WasDragged, then closes the drag. After a
// drop on an area the icon returns at once and is not unselected here. Otherwise the copy glides
// home, and only its arrival restores and unselects the icon. The flags are cleared without
// waiting for that glide.
vg::Routine InventoryDragAndDrop::Settle() {
    co_await vg::NextFrame{};
    IsPending = false;
    ReleasePlayFieldInput();
    if (IsItemOverActiveArea) {
        RestoreIcon();
    } else if (vg::Image* copy = _DragContainerCopy.Get()) {
        vg::Ref<vg::RectTransform> rect(copy->Rect());
        vg::Ref<InventoryDragAndDrop> self(this);
        // The destination is computed once, when the glide starts, so later movement of the bar is
        // not followed. Unscaled time keeps the glide independent of the game's time scale, and
        // the captured references guard against the picture or the icon vanishing on the way.
        vg::Tweens::Of(GetWorld())
            .To([rect] { return rect ? rect->AnchoredPosition : glm::vec2(0.0f); },
                [rect](glm::vec2 p) {
                    if (rect) rect->AnchoredPosition = p;
                },
                IconPlaceForDragPicture(), _DragBackDuration)
            .SetUpdate(vg::UpdateMode::Unscaled)
            .SetTarget(this)
            .OnComplete([self] {
                if (!self) return;
                self->RestoreIcon();
                if (InventoryInput* input = self->Input()) input->UnSelectItem();
            });
    } else {
        RestoreIcon();
        if (InventoryInput* input = Input()) input->UnSelectItem();
    }
    IsItemOverActiveArea = false;
    ActiveArea.Reset();
    WasDragged = false;
    _OwnsDrag = false;
}

void InventoryDragAndDrop::FollowFinger(glm::vec2 screen) {
    vg::Image* copy = _DragContainerCopy.Get();
    vg::RectTransform* rect = copy ? copy->Rect() : nullptr;
    glm::vec2 anchored;
    // A failed conversion leaves the copy where it was.
    if (rect && rect->AnchoredPositionAt(screen, anchored)) rect->AnchoredPosition = anchored;
}

void InventoryDragAndDrop::FindAreaUnder(glm::vec2 screen) {
    // Cleared before the search, so a finger that has left an area, or a missing camera, counts as
    // being over nothing.
    IsItemOverActiveArea = false;
    ActiveArea.Reset();
    vg::World& world = GetWorld();
    const vg::Canvas* canvas = _Canvas.Get();
    const vg::Camera* camera =
        canvas && canvas->WorldCamera ? canvas->WorldCamera.Get() : vg::Camera::Main(world);
    if (!camera) return;
    const glm::vec2 point(camera->ScreenToWorldPoint(glm::vec3(screen, 0.0f)));
    // With zero direction and zero length, the cast tests just the point under the finger.
    for (const vg::RaycastHit2D& hit :
         vg::PhysicsWorld2D::Of(world).RaycastAll(point, glm::vec2(0.0f), 0.0f)) {
        // Solid colliders are skipped, and the first trigger in the order of the hits wins when
        // several overlap.
        if (!hit.collider->IsTrigger) continue;
        IsItemOverActiveArea = true;
        ActiveArea.Reset(&hit.collider->Object());
        return;
    }
}

void InventoryDragAndDrop::ReleasePlayFieldInput() {
    // The input component gives back the press hold along with swipe tracking. Without one, swipe
    // tracking is all that OnBeginDrag switched off, so it is all that is restored.
    if (InventoryInput* input = Input())
        input->ReleasePlayFieldInput();
    else
        SetSwipeTracking(GetWorld(), true);
}

void InventoryDragAndDrop::RestoreIcon() {
    if (vg::Image* copy = _DragContainerCopy.Get()) copy->Object().SetActive(false);
    ShowIconParts(true);
}

void InventoryDragAndDrop::ShowIconParts(bool show) {
    InventoryInput* input = Input();
    // Disables the image, not the object this component sits on.
    if (vg::Image* icon = input ? input->InventoryIcon() : GetComponent<vg::Image>())
        icon->SetEnabled(show);
    if (vg::SceneObject* label = CountLabel(Object())) label->SetActive(show && _WasTextActive);
}

glm::vec2 InventoryDragAndDrop::IconPlaceForDragPicture() const {
    const vg::Image* copy = _DragContainerCopy.Get();
    const vg::RectTransform* rect = copy ? copy->Rect() : nullptr;
    if (!rect) return glm::vec2(0.0f);
    // The icon lives in the bar's space, the picture in its own parent's: meet on the screen.
    const vg::RectGeometry icon = vg::GeometryOf(Object());
    glm::vec2 anchored = rect->AnchoredPosition;
    // Aims at the icon's centre: corners (100, 40) and (180, 120) give (140, 80), which is taken
    // to the screen and from there into the picture's anchored coordinates.
    rect->AnchoredPositionAt(icon.ToScreen((icon.min + icon.max) * 0.5f), anchored);
    return anchored;
}

void InventoryDragAndDrop::Describe(vg::TypeBuilder<InventoryDragAndDrop>& t) {
    t.Field("IsItemOverActiveArea", &InventoryDragAndDrop::IsItemOverActiveArea);
    t.Field("ActiveArea", &InventoryDragAndDrop::ActiveArea);
    t.Field("_Canvas", &InventoryDragAndDrop::_Canvas);
    t.Field("_DragContainer", &InventoryDragAndDrop::_DragContainer);
    t.Field("_DragBackDuration", &InventoryDragAndDrop::_DragBackDuration);
    t.Field("_WasTextActive", &InventoryDragAndDrop::_WasTextActive);
    t.Field("_InventoryInput", &InventoryDragAndDrop::_InventoryInput);
    // The public name "DragContainer" stands for this icon's runtime copy, while "_DragContainer"
    // above is the shared template.
    t.Field("DragContainer", &InventoryDragAndDrop::_DragContainerCopy);
}

}  // namespace veldgrim

using veldgrim::InventoryDragAndDrop;

VG_COMPONENT(InventoryDragAndDrop, vg::Component) { InventoryDragAndDrop::Describe(t); }
