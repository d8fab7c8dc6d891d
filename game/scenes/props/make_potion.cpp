/*
 * Takes the selected ingredient, shows it on the altar after a delay and drives the potion from
 * what is showing. `Use` queues a sprite and starts the timer; `Update` runs it out, enables the
 * queue and then reads the sprites to strengthen or brew. Whether a sprite is enabled is the
 * record of what went in, so switching one by hand changes the recipe. `IBleed` reads the same
 * herb sprite later to choose a chalice.
 */
#include "game/scenes/props/make_potion.hpp"

#include <string>
#include <utility>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/interaction/pickups/true_ending_check.hpp"

namespace veldgrim {

namespace {
// An unset reference counts as not showing, so a missing sprite leaves its ingredient out.
bool Shows(const vg::Ref<vg::SpriteRenderer>& sprite) { return sprite && sprite->Enabled(); }
}  // namespace

// These four names must match the table in `Use`; a name only here would play the hero's move and
// take nothing.
bool MakePotion::IsActive() const {
    return Selected("Fruit4") || Selected("Fruit6") || Selected("BugDead") || Selected("Artemisia");
}

void MakePotion::Use() {
    AudioController::MakeSound(kSound);
    const std::pair<const char*, vg::Ref<vg::SpriteRenderer>*> ingredients[] = {
        {"Fruit4", &Fruit1}, {"Fruit6", &Fruit2}, {"BugDead", &Bug}, {"Artemisia", &Artemisia}};
    // One ingredient goes in per use. With both "Fruit4" and "BugDead" selected, the table's order
    // picks "Fruit4".
    for (const auto& [item, sprite] : ingredients) {
        if (!Selected(item)) continue;
        Consume(item);
        _Marked.push_back(*sprite);
        break;
    }
    if (vg::Animator* hero = HeroAnimator()) hero->Play("Idle");
    FireHeroTrigger("PickMed");
    // A second use restarts the wait for the whole queue: uses at 0 s and 0.6 s both show at about
    // 1.6 s.
    _ShowTimer = kShowDelay;
}

void MakePotion::SetChaliceAreas(bool enabled) const {
    for (const vg::Ref<vg::Collider2D>* area : {&TrueChaliceArea, &FakeChaliceArea})
        if (vg::Collider2D* found = area->Get()) found->SetEnabled(enabled);
}

void MakePotion::Update() {
    // A negative timer means nothing is waiting. Starting from 1 with frames of 0.25 s, the fourth
    // frame reaches 0 and the fifth, below zero, shows the sprites. This runs first so that the
    // checks below see them in the same frame.
    if (_ShowTimer >= 0) {
        _ShowTimer -= GetWorld().GetTime().deltaTime;
        if (_ShowTimer < 0) {
            for (const auto& sprite : _Marked)
                if (sprite) sprite->SetEnabled(true);
            _Marked.clear();
        }
    }
    // Set but not cleared here, so the chalice still counts if its sprite is hidden later.
    if (Shows(Chalice)) ChaliceInPlace = true;
    if (!_Strong && Shows(Artemisia)) {
        _Strong = true;
        if (vg::Animator* potion = Potion.Get()) potion->SetBool("StrongPotion", true);
        SetChaliceAreas(false);
    }
    // The herb is not asked for, and `_Brewed` keeps the trigger to a single firing. Both chalice
    // areas stay shut until `IBleed` opens one.
    if (!_Brewed && BasicPotionIngredients() && ChaliceInPlace) {
        _Brewed = true;
        if (vg::Animator* potion = Potion.Get()) potion->SetTrigger("BrewPotion");
        SetChaliceAreas(false);
        SetAreas(false);
    }
}

bool MakePotion::BasicPotionIngredients() const {
    return Shows(Fruit1) && Shows(Fruit2) && Shows(Bug);
}

// The herb's sprite decides: showing, it opens the true chalice's area and reports the true
// ending; otherwise the fake one's area opens and the altar's own areas come on.
void MakePotion::IBleed() {
    if (Chalice) FireOn(&Chalice->Object(), "Bloodied");
    if (Shows(Artemisia)) {
        if (vg::Collider2D* area = TrueChaliceArea.Get()) area->SetEnabled(true);
        SetAreas(false);
        if (CheckPickupsAndGiveArtemisia* check = CheckPickups.Get())
            check->SetTrueEndingChosen(true);
        return;
    }
    if (vg::Collider2D* area = FakeChaliceArea.Get()) area->SetEnabled(true);
    SetAreas(true);
}

void MakePotion::Absinthium() {
    for (const auto& object : Absinthe)
        if (object) object->SetActive(true);
}

struct MakePotionDescription {
    static void Describe(vg::TypeBuilder<MakePotion>& t) {
        using C = MakePotion;
        t.Field("Fruit1", &C::Fruit1);
        t.Field("Fruit2", &C::Fruit2);
        t.Field("Bug", &C::Bug);
        t.Field("Artemisia", &C::Artemisia);
        t.Field("Chalice", &C::Chalice);
        t.Field("Potion", &C::Potion);
        t.Field("TrueChaliceArea", &C::TrueChaliceArea);
        t.Field("FakeChaliceArea", &C::FakeChaliceArea);
        t.Field("CheckPickups", &C::CheckPickups);
        t.Field("Absinthe", &C::Absinthe);
        t.Field("ChaliceInPlace", &C::ChaliceInPlace);
        t.Method("Use", &C::Use);
        t.Method("IBleed", &C::IBleed);
        t.Method("Absinthium", &C::Absinthium);
    }
};

VG_COMPONENT(MakePotion, UsableItem) { MakePotionDescription::Describe(t); }

}  // namespace veldgrim
