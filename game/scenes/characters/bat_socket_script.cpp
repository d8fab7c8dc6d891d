/*
 * Completes the altar with the blood. Update opens the socket's collider when the candles, the
 * hand and the ball are all showing; Use then plays the hero's part and closes the collider. After
 * a delay Light switches on the dust, the candle lights and the book, and takes the blood from the
 * inventory.
 */
#include "game/scenes/characters/bat_socket_script.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/core/helpers/component_extensions.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

namespace {
// A piece counts only if its sprite is enabled and its object is active along with its parents; an
// empty reference counts as not in place.
bool Shown(const vg::Ref<vg::SpriteRenderer>& ref) {
    const vg::SpriteRenderer* sprite = ref.Get();
    return sprite && sprite->Enabled() && sprite->Object().ActiveInHierarchy();
}
}  // namespace

bool BatSocketScript::IsActive() const { return InventoryAccess::HasItem(GetWorld(), kBlood); }

bool BatSocketScript::AllInPlace() const {
    // An empty Candles list passes, leaving the hand and the ball to decide.
    return std::all_of(Candles.begin(), Candles.end(), Shown) && Shown(Hand) && Shown(Ball);
}

// The socket takes taps only once everything else of the altar is in place, and never again once
// used.
void BatSocketScript::Update() {
    auto* area = GetComponent<vg::Collider2D>();
    // Testing Enabled first spares the walk over all the pieces once the area is open.
    if (area && !_Used && !area->Enabled() && AllInPlace()) area->SetEnabled(true);
}

void BatSocketScript::Use() {
    UsableItem::Use();
    // The pieces stay in place after use, so without this flag the next Update would open the area
    // that Use closes below.
    _Used = true;
    // Puts the hero's animator into "Idle" before the "PickLow" trigger is fired, whatever it was
    // playing.
    if (PlayerCharacter* hero = PlayerCharacter::Find(GetWorld()))
        if (vg::Animator* animator = hero->Animator()) animator->Play("Idle");
    FireHeroTrigger("PickLow");
    AudioController::MakeSound(kSound);
    // The blood stays in the inventory until Light runs, so the closed area is what stops a second
    // tap during the delay.
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    ComponentExtensions::Invoke(
        *this, [this] { Light(); }, kDelay);
}

void BatSocketScript::Light() {
    if (vg::SceneObject* dust = BatDust.Get()) dust->SetActive(true);
    for (const vg::Ref<vg::SceneObject>& ref : CandleLights)
        if (vg::SceneObject* light = ref.Get()) light->SetActive(true);
    // The book takes taps only from here on, together with the lights.
    if (vg::Collider2D* book = OpenBook.Get()) book->SetEnabled(true);
    InventoryAccess::RemoveItem(GetWorld(), kBlood);
    if (vg::SceneObject* particles = BookParticles.Get()) particles->SetActive(true);
}

// The header's friend, as in the cannon's scripts, so the private _Used can be registered with the
// other fields.
struct BatSocketScriptDescription {
    static void Describe(vg::TypeBuilder<BatSocketScript>& t) {
        using B = BatSocketScript;
        t.Field("BatDust", &B::BatDust);
        t.Field("CandleLights", &B::CandleLights);
        t.Field("OpenBook", &B::OpenBook);
        t.Field("BookParticles", &B::BookParticles);
        t.Field("Candles", &B::Candles);
        t.Field("Hand", &B::Hand);
        t.Field("Ball", &B::Ball);
        t.Field("_Used", &B::_Used);
        t.Method("Use", &B::Use);
    }
};

VG_COMPONENT(BatSocketScript, UsableItem) { BatSocketScriptDescription::Describe(t); }

}  // namespace veldgrim
