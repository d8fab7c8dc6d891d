// The bat grotto in the chapter: the knife pulled from the dead fish's eye opens its belly, where a
// sword lies; the sword cuts the snared bird free (and stays stuck in the beam), the bird drives
// the bats off their bowl of blood; the bat wings fed to the bone pipes furnish the bare altar,
// the blood in its socket lights the candles and the glowing book leads on.
#include <gtest/gtest.h>

#include "engine/physics2d/collider2d.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/grotto/bat_grotto_story.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kGrotto = 36;

void PlayGrotto(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "grotto",
                       {"hero", "FishEatable", "Knife1", "Snare", "BirdTail", "Bats", "BatBlood",
                        "BatWings", "Pipes", "Altar Socket", "Book", "UI/Story Caption"});
    auto& story = run.Get<BatGrottoStory>("Grotto Story");
    ASSERT_TRUE(Take(run, {-5.41f, -1.0f}, BatGrottoStory::kKnife));
    run.Seconds(1.5f);
    run.Drag(IconOf(run, BatGrottoStory::kKnife), run.ScreenOf({-4.6f, -1.7f}), 0.3f);
    ASSERT_TRUE(
        run.FramesUntil([&] { return story.Sword && story.Sword->ActiveInHierarchy(); }, 60 * 10))
        << "the fish's belly opened";
    run.Seconds(1);
    ASSERT_TRUE(Take(run, {-4.3f, -1.75f}, BatGrottoStory::kSword));
    run.Seconds(1.5f);

    run.Drag(IconOf(run, BatGrottoStory::kSword), run.ScreenOf({-1.8f, 1.4f}), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return story.BatsFled(); }, 60 * 10))
        << "the bird flew free through the roost";
    EXPECT_TRUE(run.Object("Snare/StuckBlade").ActiveInHierarchy()) << "the sword stuck in";
    EXPECT_GT(run.Hero()->GetTransform().Position().x, 0.0f)
        << "the hero followed the bird to the roost";
    EXPECT_FALSE(Items(run).InInventory(BatGrottoStory::kSword));
    run.Seconds(1);
    ASSERT_TRUE(Take(run, {1.1f, -2.1f}, BatGrottoStory::kBlood));
    run.Seconds(1.5f);

    // The bare altar: the wings by the skeleton fed to the bone pipes, which spit out its things.
    ASSERT_TRUE(Take(run, {2.8f, -2.2f}, BatGrottoStory::kWings));
    run.Seconds(1.5f);
    run.Drag(IconOf(run, BatGrottoStory::kWings), run.ScreenOf({5.0f, 1.9f}), 0.3f);
    auto& socket = run.Get<vg::Collider2D>("Altar Socket");
    ASSERT_TRUE(run.FramesUntil([&] { return socket.Enabled(); }, 60 * 10))
        << "the altar furnished";
    run.Seconds(1);

    run.Drag(IconOf(run, BatGrottoStory::kBlood), run.ScreenOf({5.0f, -0.4f}), 0.3f);
    auto& book = run.Get<vg::Collider2D>("Book");
    ASSERT_TRUE(run.FramesUntil([&] { return book.Enabled(); }, 60 * 10)) << "the candles lit";
    run.Seconds(1);
    ExpectRecognisable(run, "grotto_lit",
                       {"Candle Light 1", "Altar Things/Hand", "Altar Things/Ball", "Book Halo",
                        "Snare/StuckBlade"});
    ExpectHeard(run,
                {"scene_music", "cave_ambience", "step", "ItemPickUpSound", "FishCutSound",
                 "CutRopeSound", "BirdSquawkSound", "BirdFlySound", "PipeSound", "PickUpSound"});
    run.TapWorld({7.4f, -1.6f});
    ASSERT_TRUE(run.WaitForSceneAfter(kGrotto, 30)) << "on through the book's way";
}

const bool registered = RegisterScenePlayer(kGrotto, &PlayGrotto);

}  // namespace
}  // namespace veldgrim::test
