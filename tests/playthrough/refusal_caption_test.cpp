// A refused tap says why: the caption on the cursor's canvas shows the refusal's line, chosen by
// the object's own key, what the hero carries, the item the player holds, or the kind of the
// reaction that said no, in the shipped scenes as a player meets them.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/text/localization.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/clickable_texts.hpp"
#include "game/inventory/inventory.hpp"
#include "game/ui/feedback_caption.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/playthrough/chapter_checks.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim::test {
namespace {

// Checks which text key the caption shows when a tap is refused. Each table row gives a scene, a
// setup step that returns the point to tap, and the expected key; one parameterised test takes
// every row through the same load, setup, wait, hide and tap. Two plain tests cover a tap that is
// accepted, which must leave no caption, and a back press, which must remove one that is showing.
// Each test builds its own ChapterRun over its own scratch directory, so cases share no save.
constexpr int kWalkingDemo = 1;
constexpr int kCrateRoom = 4;

// The walking demo's objects where a player taps them.
constexpr glm::vec2 kWalkKey{-5.5f, 0.25f};
constexpr glm::vec2 kWalkTwig{1.5f, 0.2f};
constexpr glm::vec2 kWalkDoor{7.3f, 4.0f};
constexpr glm::vec2 kWalkBasket{-2.5f, 3.4f};

struct RefusalCase {
    const char* name;
    int scene;
    // Brings the scene to the moment of the refused tap; returns where to tap.
    std::function<glm::vec2(ChapterRun&)> setUp;
    // A text key, not the displayed words: it is compared with the caption's term and looked up in
    // the localization tables.
    const char* expected;
};

void SelectItem(ChapterRun& run, const std::string& item) {
    run.Tap(IconOf(run, item));
    run.Frames(2);
}

const RefusalCase kCases[] = {
    {"LockedDoorWithoutKey", kWalkingDemo, [](ChapterRun&) { return kWalkDoor; },
     "refusal.LockDoor"},
    {"WrongItemOnTheDoor", kWalkingDemo,
     [](ChapterRun& run) {
         // EXPECT rather than ASSERT, because a fatal assertion returns nothing and would not
         // compile in a lambda that returns a point.
         EXPECT_TRUE(Take(run, kWalkTwig, "Twig"));
         SelectItem(run, "Twig");
         return kWalkDoor;
     },
     kWrongItemKey},
    {"BasketOutOfReach", kWalkingDemo, [](ChapterRun&) { return kWalkBasket; },
     "refusal.BasketScript"},
    {"NotOpenYet", kWalkingDemo,
     [](ChapterRun& run) {
         // Switched off only after the scene has loaded; the same tap point gives
         // "refusal.LockDoor" when the door is left alone.
         run.Get<ClickableItem>("Door").IsActive = false;
         return kWalkDoor;
     },
     kNotYetKey},
    {"TheObjectsOwnLine", kWalkingDemo,
     [](ChapterRun& run) {
         // The door is still locked and the hero has no key, so this row proves that the object's
         // own key wins over "refusal.LockDoor". The borrowed key must exist in the text tables,
         // since the test looks it up.
         run.Get<ClickableItem>("Door").RefusalKey = "refusal.FinishScript";
         return kWalkDoor;
     },
     "refusal.FinishScript"},
    {"HandsFullOfCrate", kCrateRoom,
     [](ChapterRun& run) {
         const glm::vec3 crate = run.Object("Crate West").GetTransform().Position();
         run.TapWorld({crate.x, crate.y + 0.4f});
         auto& hero = run.Get<PathMover>("Player");
         // Allows up to 600 frames for the crate to reach his hands; the refusal under test
         // depends on HeldItem being set before the herb is tapped.
         EXPECT_TRUE(run.FramesUntil([&] { return static_cast<bool>(hero.HeldItem); }, 60 * 10))
             << "the hero lifts the crate";
         run.Seconds(1.0f);
         return glm::vec2(run.Object("Herb 5").GetTransform().Position());
     },
     kHandsFullKey},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would appear as raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusalCaption : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalCaption, ARefusedTapSaysWhy) {
    const RefusalCase& c = GetParam();
    const ScratchDir dir(std::string("refusal-") + c.name);
    ChapterRun run(dir / "save");
    std::string error;
    ASSERT_TRUE(run.World().Scenes().LoadSceneNow(c.scene, &error)) << error;
    run.Frames(2);
    const glm::vec2 target = c.setUp(run);
    run.Seconds(1.0f);  // past the pause between two taps
    FeedbackCaption* caption = FeedbackCaption::Find(run.World());
    ASSERT_TRUE(caption) << "the cursor's canvas carries the caption";
    // Setup steps tap too, so any caption they raised is cleared here and what shows next comes
    // from the tap under test.
    caption->Hide();

    run.TapWorld(target);
    EXPECT_TRUE(caption->Showing());
    EXPECT_EQ(caption->ShownTerm(), c.expected);
    const auto* localization = run.World().Service<vg::Localization>();
    ASSERT_TRUE(localization);
    EXPECT_TRUE(localization->HasKey(c.expected)) << "the line is in the text tables";
    ExpectRecognisable(run, std::string("refusal_") + c.name,
                       {"SceneSingleton<CursorController>/Cursor Canvas/Refusal Caption/Panel"});

    run.Seconds(caption->Duration + 0.5f);
    EXPECT_FALSE(caption->Showing()) << "the line goes after a few seconds";
}

// The row's name becomes the test's suffix, as in
// Kinds/RefusalCaption.ARefusedTapSaysWhy/NotOpenYet, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, RefusalCaption, testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(RefusalCaption, ATakenTapSaysNothing) {
    const ScratchDir dir("refusal-taken");
    ChapterRun run(dir / "save");
    std::string error;
    ASSERT_TRUE(run.World().Scenes().LoadSceneNow(kWalkingDemo, &error)) << error;
    run.Frames(2);
    ASSERT_TRUE(Take(run, kWalkKey, "Key"));
    // Taking the key is not enough for this case: it is also selected, so the door tap uses it.
    SelectItem(run, "Key");
    run.TapWorld(kWalkDoor);
    run.Seconds(1.0f);
    const FeedbackCaption* caption = FeedbackCaption::Find(run.World());
    ASSERT_TRUE(caption);
    EXPECT_FALSE(caption->Showing()) << caption->ShownTerm();
}

TEST(RefusalCaption, TheLineGivesWayToThePause) {
    const ScratchDir dir("refusal-pause");
    ChapterRun run(dir / "save");
    std::string error;
    ASSERT_TRUE(run.World().Scenes().LoadSceneNow(kWalkingDemo, &error)) << error;
    run.Frames(2);
    run.TapWorld(kWalkDoor);
    const FeedbackCaption* caption = FeedbackCaption::Find(run.World());
    // The caption must be up first, otherwise the final check would pass without the back press
    // having done anything.
    ASSERT_TRUE(caption && caption->Showing());
    PressBack(run);
    run.Frames(2);
    EXPECT_FALSE(caption->Showing()) << "the pause panel is not covered by the line";
}

}  // namespace
}  // namespace veldgrim::test
