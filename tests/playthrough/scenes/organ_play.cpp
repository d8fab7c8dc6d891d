// The organ loft in the chapter: the reed found and put into the silent pipe, the melody read off
// the sheet and played on the keyboard close-up; the last note leads on.
#include <gtest/gtest.h>

#include <string>

#include "game/core/achievement.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/puzzles/organ/pipe_organ_controller.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kOrganLoft = 10;

void PlayOrganLoft(ChapterRun& run, ChapterProgress& progress) {
    run.Frames(2);
    ExpectRecognisable(
        run, "organ_loft",
        {"hero", "Sheet", "Pipe Green", "Key Red", "Reed", "UI/Show Keyboard", "UI/InventoryBar"});
    ASSERT_TRUE(Take(run, {-5.6f, 0.1f}, "Reed"));
    auto& gap = run.Get<BasicPickupItemScript>("Pipe Gap");
    run.Drag(IconOf(run, "Reed"), run.ScreenOf({2.0f, 3.3f}), 0.5f);
    ASSERT_TRUE(run.FramesUntil([&] { return gap.WasUsed; }, 60 * 15));
    run.Seconds(2);

    run.TapWidget("UI/Show Keyboard");
    run.Frames(2);
    ExpectRecognisable(run, "organ_keyboard", {"UI/Organ Keyboard/Key Red"});
    for (const char* note : {"Red", "Green", "Amber", "Violet"}) {
        run.TapWidget(std::string("UI/Organ Keyboard/Key ") + note);
        run.Seconds(1.6f);
    }
    EXPECT_TRUE(run.Get<PipeOrganController>("PipeOrgan").MelodyComplete());
    ExpectHeard(run, {"scene_music", "OrganNoteRed", "OrganNoteGreen", "OrganNoteAmber",
                      "OrganNoteViolet", "PipeSound", "PuzzleDone"});
    progress.achievements[static_cast<size_t>(Achievement::Organist)] = true;
    ASSERT_TRUE(run.WaitForSceneAfter(kOrganLoft));
}

const bool registered = RegisterScenePlayer(kOrganLoft, &PlayOrganLoft);

}  // namespace
}  // namespace veldgrim::test
