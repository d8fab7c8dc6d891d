/*
 * Takes the child from the draught to the coffin in two timed phases. Use sets _ChildDrank; when
 * the first wait is over GoToCoffin trades it for _ChildCoffins and starts the walk, and after the
 * second wait LieDown ends the sequence. At most one of the two flags is set at a time, and
 * FerryStory reads both for its caption.
 */
#include "game/scenes/ferry/child_into_coffin.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/core/game_controller.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/inventory/inventory.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

// A mover wired in the scene is kept; otherwise the one on this object is used.
void ChildIntoCoffin::Start() {
    if (!Mover) Mover.Reset(GetComponent<PathMover>());
}

// Asks only the inventory and does not consult UsableItem::IsActive.
bool ChildIntoCoffin::IsActive() const {
    const Inventory* inventory = Inventory::Get();
    return inventory && inventory->HasItem(kPoisonBottle);
}

void ChildIntoCoffin::Use() {
    UsableItem::Use();
    vg::Animator* child = ChildAnimator.Get();
    // The hero's item is the object that carries the child's animator, or this one when none is
    // wired.
    if (ChlopekUseItemWithAnimation* usage = HeroUsage())
        usage->ItemToUse.Reset(child ? &child->Object() : &Object());
    if (Inventory* inventory = Inventory::Get()) inventory->RemoveItem(kPoisonBottle);
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    if (child) child->SetTrigger("Drink");
    FireHeroTrigger("GiveMed");
    AudioController::MakeSound(kDrinkSound);
    _ChildDrank = true;
    _Timer = 0;
}

void ChildIntoCoffin::Update() {
    const float dt = GetWorld().GetTime().deltaTime;
    // Both phases wait for DelayGoToCoffin, each on its own timer. With the default 6, the child
    // sets off just after 6 seconds and lies down a little over 6 seconds later.
    if (_ChildDrank) {
        _Timer += dt;
        if (_Timer > DelayGoToCoffin) GoToCoffin();
    } else if (_ChildCoffins) {
        _Timer2 += dt;
        // Time alone decides, not arrival, so the walk to the coffin has to fit within
        // DelayGoToCoffin.
        if (_Timer2 > DelayGoToCoffin) LieDown();
    }
}

void ChildIntoCoffin::GoToCoffin() {
    Log::Print("ChildDrank", &Object());
    _ChildDrank = false;
    _ChildCoffins = true;
    _Timer2 = 0;
    PathMover* mover = Mover.Get();
    // If either is missing the child stays put, yet the second wait runs on and LieDown still
    // follows.
    if (vg::SceneObject* goTo = CoffinGoTo.Get(); mover && goTo)
        mover->GoToPosition(goTo->GetTransform().Position(), nullptr,
                            PathMover::DestinationDirection::Forceright);
    if (vg::Animator* child = ChildAnimator.Get()) child->SetTrigger("Used");
}

void ChildIntoCoffin::LieDown() {
    Log::Print("Is In Coffin", &Object());
    _ChildCoffins = false;
    if (vg::Collider2D* coffin = CoffinCol.Get()) coffin->SetEnabled(true);
    if (GameController* controller = GameController::Instance())
        controller->UnlockAchievement(Achievement::Angel);
    // Done last, as it switches off this component's own object. FerryStory takes the inactive
    // object to mean that the boy lies in the coffin, so it must stay switched off and not be
    // swapped for an empty reference, which would give "ferry.start".
    Object().SetActive(false);
}

struct ChildIntoCoffinDescription {
    static void Describe(vg::TypeBuilder<ChildIntoCoffin>& t) {
        using C = ChildIntoCoffin;
        t.Field("CoffinGoTo", &C::CoffinGoTo);
        t.Field("Mover", &C::Mover);
        t.Field("ChildAnimator", &C::ChildAnimator);
        t.Field("CoffinCol", &C::CoffinCol);
        t.Field("DelayGoToCoffin", &C::DelayGoToCoffin);
        t.Field("_Timer", &C::_Timer);
        t.Field("_Timer2", &C::_Timer2);
        t.Field("_ChildDrank", &C::_ChildDrank);
        t.Field("_ChildCoffins", &C::_ChildCoffins);
        t.Method("Use", &C::Use);
    }
};

[[maybe_unused]] static const bool kChildIntoCoffinRegistered =
    vg::RegisterType<ChildIntoCoffin, UsableItem>("ChildIntoCoffin", vg::TypeCategory::Component,
                                                  &ChildIntoCoffinDescription::Describe);

}  // namespace veldgrim
