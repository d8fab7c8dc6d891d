/*
 * Turns taps on a hole into changes of the hole, the inventory and the board. Start resolves the
 * references and picks a click area, Use sends a tap to the symbol step or the plain pin toggle,
 * and Update runs the tap cooldown and waits for an optional door picture. Pinned and
 * MyCurrentDefinition hold the contents, and the symbol step reports each change to the
 * controller. Click areas are swapped by destroying one collider and adding another, so the code
 * asks Area() afresh instead of keeping a pointer.
 */
#include "game/puzzles/octagram/octagram_hole.hpp"

#include <stdexcept>
#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/puzzles/octagram/octagram_controller.hpp"

namespace veldgrim {

namespace {
// Replaces red, green and blue but keeps alpha, so a faded sprite stays faded. A null sprite is
// ignored.
void SetShade(vg::SpriteRenderer* sprite, float shade) {
    if (sprite) sprite->Color = glm::vec4(shade, shade, shade, sprite->Color.a);
}
}  // namespace

// The destroyed check matters after a swap, when the collider just handed to Destroy may still be
// listed beside its replacement.
vg::Collider2D* OctagramHole::Area() const {
    for (vg::Collider2D* area : Object().GetComponents<vg::Collider2D>())
        if (!area->IsDestroyed()) return area;
    return nullptr;
}

void OctagramHole::Awake() {
    if (test) SetShade(MyPinRenderer.Get(), kGrey);
}

void OctagramHole::Start() {
    _Clickable.Reset(GetComponent<ClickableItem>());
    const auto& children = Object().GetTransform().Children();
    // The first child replaces a Hook set in the scene data; a hole without children keeps the one
    // it was given.
    if (!children.empty()) Hook.Reset(children.front());
    if (testhook && Hook) SetShade(Hook->GetComponent<vg::SpriteRenderer>(), kGrey);
    _MyAnimator.Reset(GetComponent<vg::Animator>());
    if (!Controller) Controller.Reset(OctagramController::Find(GetWorld()));
    if (Pinned) {
        if (_MyAnimator) _MyAnimator->SetBool(kShownBool, true);
        if (!DontSwitchCollider) {
            try {
                // stoi throws on empty or non-numeric text, so a hole that starts pinned without a
                // symbol index ends up with the circle. "3" selects the outline of symbol 3.
                UseSymbolArea(std::stoi(MyCurrentDefinition));
            } catch (const std::exception&) {
                UseCircleArea();
            }
        }
    } else if (!DontSwitchCollider) {
        UseCircleArea();
    }
    // Runs after the area is chosen, so the collider switched off is the one in use. A hole with a
    // door is switched on again by Update; one that is only AlreadyPlaced stays shut.
    if (AlreadyPlaced || OpenDoor) {
        if (vg::Collider2D* area = Area()) area->SetEnabled(false);
        if (_Clickable) _Clickable->IsActive = false;
    }
}

// A tap that passes the first check restarts the cooldown, even one that came too early to do
// anything.
void OctagramHole::Use() {
    if (DisableAfterUse && _Used) return;
    if (ChecksName)
        SymbolStep();
    else if (_ClickReady)
        TogglePin();
    _ClickReady = false;
    ClickTimer = 0;
    _Used = true;
}

// Moves one pin between hole and inventory. Without an inventory nothing changes, so a pin is
// neither lost nor created. Unlike the symbol step, this does not ask the controller for a check.
void OctagramHole::TogglePin() {
    Inventory* inventory = Inventory::Get();
    if (!inventory) return;
    if (Pinned) {
        Pinned = false;
        if (_MyAnimator) _MyAnimator->SetBool(kShownBool, false);
        inventory->AddItem(kPin);
    } else if (inventory->InInventory(kPin)) {
        Pinned = true;
        if (_MyAnimator) _MyAnimator->SetBool(kShownBool, true);
        inventory->RemoveItem(kPin);
    }
}

void OctagramHole::SymbolStep() {
    if (!_ClickReady) return;
    // Sounds before the outcome is known, so a tap with no fitting symbol clicks too.
    AudioController::MakeSound(kSound);
    Inventory* inventory = Inventory::Get();
    if (Pinned) {
        if (vg::SpriteRenderer* picture = MyPinRenderer.Get()) picture->SetEnabled(false);
        Pinned = false;
        // Stem and index form the item name: "Sym" and "3" give back "Sym3". MyCurrentDefinition
        // keeps its old index afterwards, so it describes the hole only while Pinned is true.
        if (inventory) inventory->AddItem(MyBaseDefinition + MyCurrentDefinition);
        if (!DontSwitchCollider) UseCircleArea();
        if (DisableAfterUse)
            if (vg::Collider2D* area = Area()) area->SetEnabled(false);
    } else {
        const std::vector<vg::SpritePtr>* pins = Controller ? &Controller->Pins : nullptr;
        if (!inventory || !pins) return;
        int symbol = -1;
        // The index names the item and also picks its picture, so the search stops at the end of
        // Pins. With five pictures it tries stem + 0 to stem + 4 and takes the lowest match.
        for (int i = 0; i < static_cast<int>(pins->size()) && symbol < 0; ++i)
            if (inventory->HasItem(MyBaseDefinition + std::to_string(i))) symbol = i;
        if (symbol < 0) return;
        if (vg::SpriteRenderer* picture = MyPinRenderer.Get()) {
            picture->Sprite = (*pins)[static_cast<size_t>(symbol)];
            picture->SetEnabled(true);
        }
        Pinned = true;
        inventory->RemoveItem(MyBaseDefinition + std::to_string(symbol));
        if (!DontSwitchCollider) UseSymbolArea(symbol);
        if (DisableAfterUse)
            if (vg::Collider2D* area = Area()) area->SetEnabled(false);
        // Must be stored before the check below, which otherwise would run with the previous
        // symbol still recorded.
        MyCurrentDefinition = std::to_string(symbol);
    }
    // Reached after placing or removing a symbol; the early returns above leave the board
    // unchanged and skip it.
    if (Controller) Controller->SpecialCheck();
}

// A circle already centred on the hole is kept as it is, whatever its radius. Otherwise trigger
// and enabled state are read before the old collider goes, so a hole that is shut stays shut
// through the swap. With no old collider both default to true.
void OctagramHole::UseCircleArea() {
    vg::Collider2D* old = Area();
    if (dynamic_cast<vg::CircleCollider2D*>(old) && old->Offset == glm::vec2(0.0f)) return;
    const bool trigger = old ? old->IsTrigger : true;
    const bool enabled = old ? old->Enabled() : true;
    if (old) GetWorld().Destroy(*old);
    auto* circle = Object().AddComponent<vg::CircleCollider2D>();
    circle->Radius = CircleColliderRadius;
    circle->IsTrigger = trigger;
    circle->SetEnabled(enabled);
}

// Copies the points of a collider whose object is named stem + index, leaving that template
// untouched. If several objects share the name, the last one found wins.
void OctagramHole::UseSymbolArea(int symbol) {
    const std::string shapeName = MyBaseDefinition + std::to_string(symbol);
    const vg::PolygonCollider2D* shape = nullptr;
    for (vg::PolygonCollider2D* candidate :
         GetWorld().FindObjectsOfType<vg::PolygonCollider2D>(true))
        if (candidate->Object().Name() == shapeName) shape = candidate;
    if (!shape) {
        UseCircleArea();  // no outline authored for this symbol: keep a plain click circle
        return;
    }
    vg::Collider2D* old = Area();
    const bool trigger = old ? old->IsTrigger : true;
    const bool enabled = old ? old->Enabled() : true;
    if (old) GetWorld().Destroy(*old);
    auto* polygon = Object().AddComponent<vg::PolygonCollider2D>();
    polygon->Points = shape->Points;
    const glm::vec3 offset =
        MyPinRenderer ? MyPinRenderer->Object().GetTransform().LocalPosition() : glm::vec3(0.0f);
    // The outline is moved along with the pin picture: an offset of (0.1, 0) and a picture at
    // (0.2, 0.3) give (0.3, 0.3).
    polygon->Offset = shape->Offset + glm::vec2(offset);
    polygon->IsTrigger = trigger;
    polygon->SetEnabled(enabled);
}

bool OctagramHole::OpenDoorShown() const {
    const vg::SpriteRenderer* door = OpenDoor.Get();
    return door && door->Enabled() && door->Object().ActiveInHierarchy();
}

void OctagramHole::Update() {
    if (!_ClickReady) {
        // With a cooldown of 0.1 and frames of 0.04 seconds, the sum runs 0.04, 0.08, 0.12, and
        // the hole is ready on the third frame.
        ClickTimer += GetWorld().GetTime().deltaTime;
        if (ClickTimer >= ClickCooldown) {
            _ClickReady = true;
            ClickTimer = 0;
        }
    }
    if (ClickableItem* clickable = _Clickable.Get()) {
        // Exactly one of the two is set: a filled hole offers a pick-up, an empty one a
        // combination.
        clickable->PickUp = Pinned;
        clickable->Combine = !Pinned;
    }
    // Opens once only. Hiding the door later does not shut the hole, and an area switched off by
    // DisableAfterUse is not switched on again every frame.
    if (!_HasBeenOpened && OpenDoorShown()) {
        _HasBeenOpened = true;
        if (vg::Collider2D* area = Area()) area->SetEnabled(true);
        if (_Clickable) _Clickable->IsActive = true;
    }
}

// An AlreadyPlaced hole ignores the pointer and so keeps the grey it got in Awake and Start.
void OctagramHole::Tint(float shade) const {
    if (AlreadyPlaced) return;
    if (test) SetShade(MyPinRenderer.Get(), shade);
    if (testhook && Hook) SetShade(Hook->GetComponent<vg::SpriteRenderer>(), shade);
}

void OctagramHole::OnPointerEnter() { Tint(1.0f); }
void OctagramHole::OnPointerExit() { Tint(kGrey); }

// The header makes this struct a friend, which lets it register the private fields too. The names
// are plain text, so renaming a member does not rename its key.
struct OctagramHoleDescription {
    static void Describe(vg::TypeBuilder<OctagramHole>& t) {
        using H = OctagramHole;
        t.Field("Controller", &H::Controller);
        t.Field("PinToMe", &H::PinToMe);
        t.Field("Pinned", &H::Pinned);
        t.Field("AlreadyPlaced", &H::AlreadyPlaced);
        t.Field("Hook", &H::Hook);
        t.Field("ClickCooldown", &H::ClickCooldown);
        t.Field("ClickTimer", &H::ClickTimer);
        t.Field("ChecksName", &H::ChecksName);
        t.Field("MyCurrentDefinition", &H::MyCurrentDefinition);
        t.Field("MyTargetDefinition", &H::MyTargetDefinition);
        t.Field("MyBaseDefinition", &H::MyBaseDefinition);
        t.Field("MyPinRenderer", &H::MyPinRenderer);
        t.Field("testhook", &H::testhook);
        t.Field("test", &H::test);
        t.Field("DisableAfterUse", &H::DisableAfterUse);
        t.Field("CircleColliderRadius", &H::CircleColliderRadius);
        t.Field("DontSwitchCollider", &H::DontSwitchCollider);
        t.Field("OpenDoor", &H::OpenDoor);
        t.Field("_Clickable", &H::_Clickable);
        t.Field("_MyAnimator", &H::_MyAnimator);
        t.Field("_CheckClick", &H::_CheckClick);
        t.Field("_ClickReady", &H::_ClickReady);
        t.Field("_Used", &H::_Used);
        t.Field("_HasBeenOpened", &H::_HasBeenOpened);
        t.Method("Use", &H::Use);
    }
};
VG_COMPONENT(OctagramHole, UsableItem) { OctagramHoleDescription::Describe(t); }

}  // namespace veldgrim
