/*
 * Weighs the bowls on both sides for the balance and carries out the breaking of the clock.
 * RefreshWeight has Side store each bowl's weight in its entry, then combines the two sums and
 * passes their difference to the animator. The weights come from the egg lists and IsThere, not
 * from the bowl's own CurrentBowlWeight. DestroyClock is a separate step that shows the cracks,
 * closes the bowls, runs the starter and plays the sound.
 */
#include "game/puzzles/weights/scale_controller.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/puzzles/miniscene_starter.hpp"
#include "game/puzzles/weights/bowl_script.hpp"

namespace veldgrim {

namespace {
constexpr float kSecondBreakDelay = 0.35f;

// The bowl itself weighs more at the outer positions; every egg counts one, whatever its colour.
float BalanceWeight(const BowlScript& bowl) {
    // Two eggs in a placed outer bowl make 4, in an inner one 3.
    float weight = static_cast<float>(bowl.WhiteEggs.size() + bowl.BlackEggs.size());
    if (bowl.IsThere) {
        const auto pos = bowl.MyBowlState;
        const bool outer =
            pos == BowlScript::BowlState::first_pos || pos == BowlScript::BowlState::fourth_pos;
        weight += outer ? 2.0f : 1.0f;
    }
    return weight;
}

float Side(std::vector<Bowls>& side, bool clear) {
    float sum = 0;
    for (Bowls& entry : side) {
        const BowlScript* bowl = entry.Bowl.Get();
        // An entry without a bowl adds nothing and keeps its stored values.
        if (!bowl) continue;
        // True for an empty bowl too, since one empty list is enough; only a mix of both colours
        // makes it false.
        entry.MonoChroma = bowl->WhiteEggs.empty() || bowl->BlackEggs.empty();
        // Clearing zeroes only the stored weight; the eggs stay in their bowls, so the next call
        // without it brings the weight back.
        entry.Weight = clear ? 0.0f : BalanceWeight(*bowl);
        sum += entry.Weight;
    }
    return sum;
}
}  // namespace

void ScaleController::RefreshWeight(bool clear) {
    const float left = Side(LeftBowls, clear);
    const float right = Side(RightBowls, clear);
    // Positive when the right side is heavier: 3 on the left and 5 on the right give a total of 2
    // and an absolute weight of 8.
    TotalWeight = right - left;
    AbsoluteWeight = left + right;
    if (vg::Animator* animator = ScaleAnim.Get()) animator->SetFloat("Weight", TotalWeight);
}

void ScaleController::DestroyClock() {
    for (const char* name : kCracks)
        if (vg::SceneObject* crack = GetWorld().Find(name))
            if (auto* sprite = crack->GetComponent<vg::SpriteRenderer>()) sprite->SetEnabled(true);
    for (auto* side : {&LeftBowls, &RightBowls})
        for (Bowls& entry : *side)
            if (BowlScript* bowl = entry.Bowl.Get()) {
                // Both colliders go off because either may be the active one, depending on whether
                // a bowl stands there.
                if (auto* box = bowl->GetComponent<vg::BoxCollider2D>()) box->SetEnabled(false);
                if (auto* poly = bowl->GetComponent<vg::PolygonCollider2D>())
                    poly->SetEnabled(false);
            }
    if (MinisceneStarter* starter = Starter.Get()) {
        // Set before Use, so the starter already sees the flag when it runs.
        starter->OnEnd = true;
        starter->Use();
    }
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlaySound(kBreakSound);
        // The same sound is heard twice, the second time 0.35 s after the first.
        audio->PlaySoundDelayed(kBreakSound, kSecondBreakDelay);
    }
}

VG_RECORD(Bowls) {
    t.Field("Bowl", &Bowls::Bowl);
    t.Field("Weight", &Bowls::Weight);
    t.Field("MonoChroma", &Bowls::MonoChroma);
}

VG_COMPONENT(ScaleController, vg::Component) {
    using C = ScaleController;
    t.Field("TotalWeight", &C::TotalWeight);
    t.Field("AbsoluteWeight", &C::AbsoluteWeight);
    t.Field("ScaleAnim", &C::ScaleAnim);
    t.Field("Starter", &C::Starter);
    t.Field("LeftBowls", &C::LeftBowls);
    t.Field("RightBowls", &C::RightBowls);
    // While this is set, BowlScript::Use turns taps away before changing any bowl.
    t.Field("IsReadyToDestroy", &C::IsReadyToDestroy);
    t.Method("DestroyClock", &C::DestroyClock);
}

}  // namespace veldgrim
