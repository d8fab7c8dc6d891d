/*
 * Works out a cursor shape on every frame and passes it to the pointer component on the same
 * object; without that component nothing is set. The path runs from the pointer's screen position
 * through the camera to a trigger area, from there to its clickable, and from the clickable's
 * answers and what is held to a shape. The object that tells whether the scene's logic holds an
 * item is looked up again after a scene load. Public setters also allow a shape to be set
 * directly, but the next update chooses again.
 */
#include "game/input/cursor_controller.hpp"

#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/event_system.hpp"
#include "game/input/clickable_owner.hpp"
#include "game/input/cursor_links.hpp"
#include "game/input/hardware_pointer.hpp"

namespace veldgrim {

HardwarePointer* CursorController::GetHardwarePointer() {
    if (!_HardwarePointer) _HardwarePointer.Reset(GetComponent<HardwarePointer>());
    return _HardwarePointer.Get();
}

void CursorController::Set(CursorType type) {
    if (HardwarePointer* pointer = GetHardwarePointer()) pointer->SetCursor(type);
}

void CursorController::SetActionCursor() { Set(CursorType::Action); }

void CursorController::SetDefaultCursor() { Set(CursorType::Default); }

void CursorController::SetPickUpCursor(bool active) {
    Set(active ? CursorType::PickUpActive : CursorType::PickUpInactive);
}

void CursorController::SetCombineCursor() {
    // None serves as a marker here: it comes back only when no hero is assigned, and then the
    // current cursor is left as it is.
    const CursorType type = CombineCursor(CursorType::None);
    if (type != CursorType::None) Set(type);
}

void CursorController::HighlightObject(const CursorClickable& item) {
    const CursorType type = HighlightCursor(item, CursorType::None);
    if (type != CursorType::None) Set(type);
}

bool CursorController::MostSceneHeld() const {
    const HeldItemCarrier* logic = _MostSceneLogic.Get();
    return logic && logic->HasHoldableItem();
}

CursorType CursorController::CombineCursor(CursorType fallback) const {
    const HeldItemCarrier* player = _Player.Get();
    if (!player) return fallback;
    const auto* inventory = GetWorld().FindObjectOfType<InventorySelection>();
    // One source is enough: with no inventory in the scene but an item in the hero's hands, the
    // result is CombineActive. Without a hero the function has already returned, whatever the
    // other two would say.
    const bool inHand =
        (inventory && inventory->ItemSelected()) || player->HasHoldableItem() || MostSceneHeld();
    return inHand ? CursorType::CombineActive : CursorType::CombineInactive;
}

CursorType CursorController::HighlightCursor(const CursorClickable& item,
                                             CursorType fallback) const {
    CursorType type = fallback;
    if (item.ShowsPickUpCursor())
        type = item.PickupActive() ? CursorType::PickUpActive : CursorType::PickUpInactive;
    // Asked second, so the combine shape wins when the item shows both. The pick-up shape is
    // passed as the fallback: for an inactive pick-up the result is CombineInactive with empty
    // hands, but PickUpInactive when there is no hero.
    if (item.ShowsCombineCursor()) type = CombineCursor(type);
    return type;
}

const CursorClickable* CursorController::ClickableUnder(const vg::Camera& cursorCamera) const {
    vg::World& world = GetWorld();
    const glm::vec2 screen = world.GetInput().PointerPosition();
    const glm::vec3 point = cursorCamera.ScreenToWorldPoint(glm::vec3(screen, 0.0f));
    // One bit selects the layer, so index 8 gives 256; the index must lie within 0 to 31 for the
    // shift to be valid.
    const uint32_t mask = 1u << world.LayerIndex(kClickableLayerName);
    // Direction and distance are both zero, so the query tests the single point under the pointer.
    const vg::RaycastHit2D hit =
        vg::PhysicsWorld2D::Of(world).Raycast(glm::vec2(point), glm::vec2(0.0f), 0.0f, mask);
    if (!hit || !hit.collider->IsTrigger) return nullptr;
    // An area with the tag may take its clickable from a parent; without the tag, only the
    // collider's own object is asked.
    vg::SceneObject* owner = ClickableOwner<CursorClickable>(hit.collider->Object());
    return owner ? owner->GetComponent<CursorClickable>()
                 : hit.collider->GetComponent<CursorClickable>();
}

CursorType CursorController::ChooseCursor(const vg::Camera& cursorCamera) const {
    const CursorClickable* clickable = ClickableUnder(cursorCamera);
    if (!clickable) return CursorType::Default;
    // Action is also the fallback for a highlighted clickable that shows neither special shape.
    return clickable->ShouldHighlight() ? HighlightCursor(*clickable, CursorType::Action)
                                        : CursorType::Action;
}

void CursorController::CustomizeCursor(const vg::Camera& cursorCamera) {
    // Chosen first and set once, so the system cursor changes only when the shape does.
    Set(ChooseCursor(cursorCamera));
}

void CursorController::OnSceneLoaded(vg::Scene&) { FindSceneLogic(); }

void CursorController::FindSceneLogic() {
    vg::SceneObject* logic = GetWorld().Find(kSceneLogicName);
    // A scene without that object empties the reference, so MostSceneHeld answers false there.
    _MostSceneLogic.Reset(logic ? logic->GetComponent<HeldItemCarrier>() : nullptr);
}

void CursorController::Start() {
    // The handler captures this, so its id is kept for OnDestroy to remove it before the
    // controller is gone.
    _SceneLoadedHandler =
        GetWorld().Scenes().sceneLoaded.Add([this](vg::Scene& scene) { OnSceneLoaded(scene); });
    // The scene the controller starts in was loaded before it could listen.
    FindSceneLogic();
}

void CursorController::Update() {
    HardwarePointer* pointer = GetHardwarePointer();
    if (!pointer) return;
    // Over a widget (a menu, a dialog, the bar) a click goes to the widget, not to the scene
    // beneath: the plain pointer says so.
    if (vg::EventSystem::Of(GetWorld()).IsPointerOverWidget())
        SetDefaultCursor();
    else if (const vg::Camera* camera = vg::Camera::Main(GetWorld()))
        CustomizeCursor(*camera);
    // Only a scene with an inventory can select an item: the search is left for those frames
    // in which the scene's inventory is not known yet.
    if (!_Inventory)
        _Inventory.Reset(
            dynamic_cast<vg::Component*>(GetWorld().FindObjectOfType<InventorySelection>()));
    // InventorySelection is not itself a component, so the reference is held as a component and
    // cast back here; an empty reference gives null, and then no icon is passed.
    const auto* inventory = dynamic_cast<const InventorySelection*>(_Inventory.Get());
    pointer->SetOverride(inventory ? inventory->SelectedIcon() : nullptr);
}

void CursorController::OnDestroy() {
    GetWorld().Scenes().sceneLoaded.Remove(_SceneLoadedHandler);
    PersistentSingleton::OnDestroy();
}

}  // namespace veldgrim

using veldgrim::CursorController;

VG_COMPONENT(CursorController, vg::Component) {
    // The visitor lets the class name its own private member, while the lambda registers each name
    // and member pointer it receives as a field.
    CursorController::DescribeAuthored(
        [&t](std::string_view name, auto member) { t.Field(std::string(name), member); });
    t.Method("Init", &CursorController::Init);
    t.Method("SetActionCursor", &CursorController::SetActionCursor);
    t.Method("SetDefaultCursor", &CursorController::SetDefaultCursor);
    t.Method("SetCombineCursor", &CursorController::SetCombineCursor);
}
