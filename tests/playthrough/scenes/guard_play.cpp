// The guard's post in the chapter: ring the bell, hide behind the bush while the guard passes,
// take the tinder from his chest while he checks the bell, and light the torch by the cave with it.
#include <gtest/gtest.h>

#include "game/scenes/characters/guard_script.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kGuardPost = 6;

void PlayGuardPost(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "guard_post",
                       {"hero", "Guard", "Bell", "Tinder", "Torch", "Roof Bird", "Dog",
                        "Bony Bird Perch/Bony Bird", "UI/Story Caption", "UI/InventoryBar"});
    auto& guard = run.Get<GuardScript>("Guard");
    using States = GuardScript::States;
    const auto state = [&](States s) { return [&guard, s] { return guard.CurrentState == s; }; };

    run.TapWorld({-6.5f, -1.5f});
    ASSERT_TRUE(run.FramesUntil(state(States::Distracted), 60 * 6)) << "the bell rings";
    run.TapWorld({-4.7f, -1.0f});
    ASSERT_TRUE(run.FramesUntil(state(States::CheckingBell), 60 * 15))
        << "the guard walked past the bush to the bell";
    ExpectRecognisable(run, "guard_post_bell", {"hero", "Guard", "Bush", "UI/Story Caption"});
    ASSERT_TRUE(Take(run, {-1.5f, -1.05f}, "Tinder"));
    run.Drag(IconOf(run, "Tinder"), run.ScreenOf({5.9f, -1.3f}), 0.3f);
    ExpectHeard(run, {"scene_music", "forest_ambience", "step", "BellSound", "TinderPickUpSound"});
    ASSERT_TRUE(run.WaitForSceneAfter(kGuardPost, 30)) << "the torch lit, the cave leads on";
}

const bool registered = RegisterScenePlayer(kGuardPost, &PlayGuardPost);

}  // namespace
}  // namespace veldgrim::test
