/*
 * Plays the crypt one step at a time: each function taps or drags, polls the scene for the effect
 * within a frame budget, then lets the hero finish. The steps feed each other through the
 * inventory, so order matters: the meat that ShowTheCat takes is what FeedTheDog drags, and
 * CutDown needs the sword from UnmaskAndArm. A false result means a wait ran out or an item was
 * not taken.
 */
#include "tests/game/scenes/crypt/crypt_steps.hpp"

#include "engine/anim/animator.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {

namespace {
// The result is fixed before the extra pause, which runs even when the wait times out.
bool HeroFree(ChapterRun& run) {
    auto& hero = *run.Hero()->GetComponent<PathMover>();
    const bool free = run.FramesUntil([&] { return hero.Stopped() && !hero.DisableInput; }, 60 * 8);
    run.Seconds(1.2f);  // the hero's action ends after the reaction it set going
    return free;
}
}  // namespace

bool SpearTheRat(ChapterRun& run) {
    if (!Take(run, crypt_at::kBroom, "Broom")) return false;
    run.Drag(IconOf(run, "Broom"), run.ScreenOf(crypt_at::kRat), 0.3f);
    auto& rat = run.Get<vg::Animator>("Rat");
    return run.FramesUntil([&] { return rat.GetCurrentState().IsName("Gone"); }, 60 * 8) &&
           HeroFree(run);
}

bool ShowTheCat(ChapterRun& run) {
    run.TapWorld(crypt_at::kCat);
    if (!run.FramesUntil([&] { return run.Find("Cat/Meat") != nullptr; }, 60 * 8)) return false;
    return HeroFree(run) && Take(run, crypt_at::kMeat, "Meat");
}

bool FeedTheDog(ChapterRun& run) {
    run.Drag(IconOf(run, "Meat"), run.ScreenOf(crypt_at::kDog), 0.3f);
    auto& way = run.Get<Edge>("edge.Past The Dog");
    return run.FramesUntil([&] { return way.IsActive; }, 60 * 8) && HeroFree(run);
}

bool UnmaskAndArm(ChapterRun& run) {
    run.TapWorld(crypt_at::kMask);
    auto& sword = run.Get<ClickableItem>("MaskedManSword");
    // The sword is tapped only once its item is active; an earlier tap leaves it with the masked
    // man.
    return run.FramesUntil([&] { return sword.IsActive; }, 60 * 10) && HeroFree(run) &&
           Take(run, crypt_at::kSword, "Sword");
}

bool CutDown(ChapterRun& run, glm::vec2 drowned) {
    run.Drag(IconOf(run, "Sword"), run.ScreenOf(drowned), 0.3f);
    // A cut man floats in the pool, below where he hung.
    return run.FramesUntil(
               [&] {
                   // Only x is compared, since the fall changes y. The two men hang 1.7 units
                   // apart (5.6 and 7.3), so one already afloat cannot pass for the other.
                   for (const char* name : {"Drowned Man", "Other Drowned Man"}) {
                       const vg::SceneObject* man = run.Find(name);
                       if (man &&
                           man->GetComponent<vg::Animator>()->GetCurrentState().IsName("Float") &&
                           std::abs(man->GetTransform().Position().x - drowned.x) < 1.0f)
                           return true;
                   }
                   return false;
               },
               60 * 8) &&
           HeroFree(run);
}

}  // namespace veldgrim::test
