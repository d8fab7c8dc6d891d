// The observatory's telescope, constellations and symbol mechanism, played on the shipped scene:
// the sky's tap areas come up one by one, the telescope rests half a second after the view is
// left, a cluster traces its constellation and makes its stars shine, and the mechanism opens the
// door only for the first and fifth windows' signs, after which its windows no longer turn.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/achievement.hpp"
#include "game/flow/finish_script.hpp"
#include "game/puzzles/locks/symbol_script.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/puzzles/telescope/constellations.hpp"
#include "game/puzzles/telescope/star_shine_controller.hpp"
#include "game/puzzles/telescope/symbol_mechanism.hpp"
#include "game/puzzles/telescope/telescope_script.hpp"
#include "game/ui/feedback_caption.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

// Drives the shipped scene through one fixture: SetUp loads it at index 1, OpenTelescope and
// OpenMechanism tap their way into a close-up, and the tests then tap fixed points around x = 100
// and read the state of objects found by name. Both close-ups share the one MiniScene controller,
// so its miniscene flag tells that a view is open but not which, and a test has to leave one view
// before it opens the other. Where timing or a closed view matters, scripts are called directly
// instead of tapped.
const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/observatory.json",
                                             "scenes/placeholder.json"};
const std::vector<std::string> kClusters = {"Crown", "Hook", "Arch"};
const glm::vec2 kTelescope{-5.0f, 0.5f};
const glm::vec2 kMechanism{3.8f, 0.0f};
// In the close-ups (the close camera looks at x = 100).
const glm::vec2 kRim{107.0f, 0.0f};
// The offsets stand in the same order as kClusters, so both lists must change together: "Arch" is
// entry 2 and gives (100, -1.6). An unknown name gives (0, 0), which lies far from the close-up.
glm::vec2 ClusterAt(const std::string& name) {
    static const std::vector<glm::vec2> at = {{-2.3f, 1.5f}, {2.3f, 1.3f}, {0.0f, -1.6f}};
    for (size_t i = 0; i < kClusters.size(); ++i)
        if (kClusters[i] == name) return glm::vec2{100.0f, 0.0f} + at[i];
    return {};
}
// Windows count from 0 and stand two units apart, centred on the close camera: window 0 is at x =
// 96, window 2 at 100 and window 4 at 104.
glm::vec2 Window(int i) { return {96.0f + 2.0f * static_cast<float>(i), -1.75f}; }
// Sun 1, Moon 2, Star 3, Eye 4, Key 5: the arch ends in a moon and a key.
constexpr int kFirstSign = 2, kLastSign = 5;

class ObservatoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("observatory.json"), kSceneList, 1);
        run.Frames(2);
    }

    TelescopeScript& Telescope() { return run.Get<TelescopeScript>("Telescope Container"); }
    MiniSceneController& View() { return run.Get<MiniSceneController>("MiniScene"); }
    vg::PolygonCollider2D& Outline(const std::string& cluster) {
        return run.Get<vg::PolygonCollider2D>("Stars " + cluster);
    }
    // The same "Stars" object carries both the outline that takes the taps and this controller for
    // its stars.
    StarShineController& Stars(const std::string& cluster) {
        return run.Get<StarShineController>("Stars " + cluster);
    }
    vg::SceneObject& Figure(const std::string& cluster) { return run.Object("Figure " + cluster); }
    // Columns count from 0 here but from 1 in the scene, so Column(4) is "SymbolsColumn5".
    SymbolScript& Column(int i) {
        return run.Get<SymbolScript>("SymbolsColumn" + std::to_string(i + 1));
    }
    MechanismCheck& Check() { return run.Get<MechanismCheck>("Mechanism Check"); }
    vg::Animator& HeroAnimator() { return *PlayerCharacter::Find(run.World())->Animator(); }
    PathMover& Hero() { return run.Get<PathMover>("Player"); }
    bool Playing(const std::string& sound) { return run.Get<vg::AudioSource>(sound).IsPlaying(); }
    bool InState(const char* state) { return HeroAnimator().GetCurrentState().IsName(state); }

    // A failed assert leaves only this helper, not the test that called it. No extra frames run
    // after the view opens, so a test can count from that very moment.
    void OpenTelescope() {
        run.TapWorld(kTelescope);
        ASSERT_TRUE(run.StepUntil([&] { return View().miniscene; }, 60 * 8)) << "the sky opens";
    }
    void OpenMechanism() {
        run.TapWorld(kMechanism);
        ASSERT_TRUE(run.StepUntil([&] { return View().miniscene; }, 60 * 8)) << "the face opens";
        run.Frames(2);
    }
    void TurnTo(int column, int sign) {
        // The sign is read again after each tap, and a window that already shows the right one is
        // not touched. Five tries cover the five signs; if the sign never comes, the loop just
        // ends and the caller's own checks have to notice.
        for (int n = 0; n < 5 && Column(column).Current() != sign; ++n) {
            run.TapWorld(Window(column));
            run.Frames(2);
        }
    }

    PuzzleWorld run;
};

TEST_F(ObservatoryTest, TheSkysTapAreasComeUpOneByOneWithinTheFirstHalfSecond) {
    for (const std::string& cluster : kClusters)
        EXPECT_FALSE(Outline(cluster).Enabled()) << cluster;
    OpenTelescope();
    std::set<int> frames;
    std::vector<bool> up(kClusters.size(), false);
    // Frame 0 is the state right after the view opened, and 33 frames are a little over half a
    // second, which leaves a small margin.
    for (int frame = 0; frame <= 33; ++frame) {
        for (size_t i = 0; i < kClusters.size(); ++i) {
            // An area counts once, in the frame where it is first seen enabled.
            if (up[i] || !Outline(kClusters[i]).Enabled()) continue;
            up[i] = true;
            frames.insert(frame);
            EXPECT_TRUE(run.Object("Stars " + kClusters[i]).ActiveSelf());
        }
        run.Frame();
    }
    for (size_t i = 0; i < kClusters.size(); ++i)
        EXPECT_TRUE(up[i]) << kClusters[i];
    // The set keeps distinct frames, so areas seen at frames 5, 5 and 20 would pass with a size of
    // 2, while three areas in one frame would give 1 and fail.
    EXPECT_GT(frames.size(), 1u) << "not all at once";
    EXPECT_TRUE(run.Object("Sky").ActiveSelf());
    EXPECT_TRUE(Hero().DisableInput);
    EXPECT_TRUE(InState(TelescopeSillyScript::kStartState) ||
                InState(TelescopeSillyScript::kIdleState));
}

TEST_F(ObservatoryTest, TheTelescopeRestsHalfASecondAfterTheViewIsLeft) {
    OpenTelescope();
    run.Seconds(1.0f);
    // Kept to show at the end that neither the leaving tap nor the two uses moved him.
    const glm::vec3 standing = Hero().GetTransform().Position();
    run.TapWorld(kRim);
    run.Frames(1);
    EXPECT_FALSE(View().miniscene);
    for (const std::string& cluster : kClusters)
        EXPECT_FALSE(Outline(cluster).Enabled()) << cluster;
    EXPECT_FALSE(Hero().DisableInput);
    EXPECT_TRUE(Hero().Stopped()) << "the release that left the view is not a walk";
    EXPECT_TRUE(run.StepUntil([&] { return InState("MD_STPK_TeleEND"); }, 10));

    // The wait above takes at most 10 frames, so this first use still falls within the half
    // second. The second comes more than 0.6 seconds after leaving and works, which also shows
    // that the refused use did not start the rest over.
    run.Seconds(0.3f);
    Telescope().Use();
    run.Frames(1);
    EXPECT_FALSE(View().miniscene) << "too soon";
    run.Seconds(0.3f);
    Telescope().Use();
    run.Frames(1);
    EXPECT_TRUE(View().miniscene);
    EXPECT_NEAR(Hero().GetTransform().Position().x, standing.x, 0.01f);
}

TEST_F(ObservatoryTest, LeavingBeforeEveryAreaIsUpLeavesTheRestDown) {
    OpenTelescope();
    run.TapWorld(kRim);
    // Waits well past the half second in which the areas come up, so one that was still due when
    // the view closed would be caught.
    run.Seconds(1.0f);
    for (const std::string& cluster : kClusters)
        EXPECT_FALSE(Outline(cluster).Enabled()) << cluster;
}

TEST_F(ObservatoryTest, AClusterTracesItsConstellationInPlaceOfTheOneShown) {
    OpenTelescope();
    // By now the tap areas are all up; an earlier tap could fall on one that is not yet enabled.
    run.Seconds(0.6f);
    auto& current = run.Get<CurrentConstellationScript>("Constellations");
    // Arch comes twice, so a constellation that was replaced is also shown to come back.
    for (const std::string& cluster : {"Crown", "Arch", "Hook", "Arch"}) {
        run.TapWorld(ClusterAt(cluster));
        run.Frames(2);
        EXPECT_TRUE(Playing("SymbolSwitch 2")) << cluster;
        EXPECT_EQ(current.currentConstelation.Get(), &Figure(cluster));
        // Checks the other clusters too: the figure and the highlight of the previous one must go
        // when the new one comes.
        for (const std::string& other : kClusters) {
            const bool shown = other == cluster;
            EXPECT_EQ(Figure(other).ActiveSelf(), shown) << cluster << " / " << other;
            EXPECT_EQ(Stars(other).Highlit(), shown) << cluster << " / " << other;
        }
    }
}

TEST_F(ObservatoryTest, ATapOnTheBlankSkyOrPlateIsAnsweredAndChangesNothing) {
    OpenTelescope();
    run.Seconds(0.6f);
    auto& current = run.Get<CurrentConstellationScript>("Constellations");
    run.TapWorld({100.0f, 0.3f});  // between the clusters
    run.Frames(1);
    EXPECT_TRUE(Playing("ClickSound"));
    ASSERT_NE(FeedbackCaption::Find(run.World()), nullptr);
    EXPECT_EQ(FeedbackCaption::Find(run.World())->ShownTerm(), "observatory.sky_hint");
    EXPECT_EQ(current.currentConstelation.Get(), nullptr);
    EXPECT_TRUE(View().miniscene);
    // The sky has to be left first: OpenMechanism waits for the miniscene flag, which would
    // already be true with the sky still open.
    run.TapWorld(kRim);
    run.Seconds(1.0f);

    OpenMechanism();
    // The signs are noted before the tap, so the check holds whatever signs the scene starts with.
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i)
        shown.push_back(Column(i).Current());
    run.TapWorld({96.0f, 2.0f});  // the plate beside the plaque
    run.Frames(1);
    EXPECT_EQ(FeedbackCaption::Find(run.World())->ShownTerm(), "observatory.plate_hint");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Column(i).Current(), shown[static_cast<size_t>(i)]);
    EXPECT_TRUE(View().miniscene);
}

TEST_F(ObservatoryTest, StarsSitOnTheOutlineAndShineOnlyWhileTheirConstellationIsDrawn) {
    OpenTelescope();
    run.Seconds(0.6f);
    StarShineController& arch = Stars("Arch");
    const auto& points = Outline("Arch").Points;
    // The sizes must match before the loop, which uses one index for both lists. Star positions
    // and outline points are compared in local coordinates.
    ASSERT_EQ(arch.Stars.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_NEAR(
            glm::distance(glm::vec2(arch.Stars[i]->GetTransform().LocalPosition()), points[i]),
            0.0f, 1e-4f);
    // Two frames run before counting, so that the animators can take up a change made by the last
    // tap. Each match adds 1 to the count.
    auto shining = [&](StarShineController& stars) {
        run.Frames(2);
        int count = 0;
        for (const auto& star : stars.Stars)
            count += star->GetComponent<vg::Animator>()->GetCurrentState().IsName("Shine");
        return count;
    };
    EXPECT_EQ(shining(arch), 0);
    run.TapWorld(ClusterAt("Arch"));
    EXPECT_EQ(shining(arch), static_cast<int>(points.size()));
    run.TapWorld(ClusterAt("Crown"));
    EXPECT_EQ(shining(arch), 0);
    EXPECT_EQ(shining(Stars("Crown")), static_cast<int>(Stars("Crown").Stars.size()));

    // Off the view, plain stars go with their tap areas; the drawn constellation's stay.
    run.TapWorld(kRim);
    run.Frames(2);
    for (const auto& star : arch.Stars)
        EXPECT_FALSE(star->ActiveSelf());
    for (const auto& star : Stars("Crown").Stars)
        EXPECT_TRUE(star->ActiveSelf());
}

TEST_F(ObservatoryTest, OnlyTheFirstAndFifthWindowsDecide) {
    OpenMechanism();
    struct Case {
        int first, middle, last;
        bool solved;
    };
    // In turn: the first sign alone, the last alone, both but swapped, and both in place. The last
    // case sets the windows to 2, 4, 4, 4, 5 and is solved although the middle ones differ from
    // the earlier cases. It stands last, so being solved cannot affect the others.
    const Case cases[] = {{kFirstSign, 1, 1, false},
                          {1, 1, kLastSign, false},
                          {kLastSign, 1, kFirstSign, false},
                          {kFirstSign, 4, kLastSign, true}};
    for (const Case& c : cases) {
        // Set without pressing, so that the mechanism is not solved on the way.
        for (int column : {0, 1, 2, 3, 4}) {
            const int sign = column == 0 ? c.first : column == 4 ? c.last : c.middle;
            SymbolScript& s = Column(column);
            vg::SceneObject* pictures[] = {s.symbol1.Get(), s.symbol2.Get(), s.symbol3.Get(),
                                           s.symbol4.Get(), s.symbol5.Get()};
            // Leaves exactly one picture active per column: sign 2 turns on symbol2 and turns the
            // other four off.
            for (int k = 0; k < 5; ++k)
                pictures[k]->SetActive(k + 1 == sign);
        }
        EXPECT_EQ(Check().Finish(), c.solved) << c.first << " " << c.middle << " " << c.last;
    }
}

TEST_F(ObservatoryTest, TheRightSignsOpenTheDoorSendTheHeroOnAndUnlockTheAstronomer) {
    OpenMechanism();
    TurnTo(0, kFirstSign);
    // The right first sign is not enough while the fifth window still shows another.
    EXPECT_FALSE(Check().Finish());
    TurnTo(4, kLastSign);
    ASSERT_TRUE(Check().Finish());
    run.Frames(1);
    EXPECT_FALSE(View().miniscene);
    EXPECT_TRUE(run.Get<FinishScript>("Finish").Finished);
    EXPECT_TRUE(run.Get<Edge>("Edge (11)").IsActive);
    EXPECT_TRUE(Hero().DisableInput);
    EXPECT_FALSE(Hero().Stopped()) << "walking to the finish";
    EXPECT_TRUE(run.Get<vg::Collider2D>("Finish").Enabled());
    EXPECT_TRUE(run.StepUntil(
        [&] { return run.Get<vg::Animator>("Door1").GetCurrentState().IsName("Opening"); }, 5));

    // The windows still click but no longer turn.
    const int shown = Column(2).Current();
    // Pressed directly, because the close-up has already been left.
    Column(2).Press();
    EXPECT_EQ(Column(2).Current(), shown);
    EXPECT_TRUE(Playing("SymbolSwitch"));

    // Together with the few frames above, this brackets the moment the mechanism goes: it is still
    // there after 0.8 seconds and gone after 1.1.
    run.Seconds(0.8f);
    EXPECT_FALSE(Check().Gone());
    run.Seconds(0.3f);
    EXPECT_TRUE(Check().Gone());
    for (auto* sprite : run.Object("Mechanism").GetComponentsInChildren<vg::SpriteRenderer>(true))
        EXPECT_FALSE(sprite->Enabled()) << sprite->Object().Name();
    // Read back from the stored preferences, which proves that the achievement was saved and not
    // just set in memory.
    const auto saved = test::SavedProgress(run.Prefs());
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->Achievements[static_cast<size_t>(Achievement::Astronomer)]);

    // Unlocking saves: it happens once, not on every frame the mechanism stays solved.
    run.Prefs().SetString("userProgressData", "untouched");
    // The saved progress was replaced by a marker, so another save during this half second would
    // overwrite it and fail the check below.
    run.Seconds(0.5f);
    EXPECT_EQ(run.Prefs().GetString("userProgressData"), "untouched");
}

TEST_F(ObservatoryTest, TheMechanismsRimLeavesItAndHidesItsFace) {
    OpenMechanism();
    EXPECT_TRUE(InState("PokeMed"));
    run.TapWorld(kRim);
    run.Frames(1);
    EXPECT_FALSE(View().miniscene);
    EXPECT_FALSE(run.Object("Mechanism").ActiveSelf());
    EXPECT_TRUE(Hero().Stopped()) << "the release that left the face is not a walk";
    EXPECT_FALSE(Hero().DisableInput);
}

TEST_F(ObservatoryTest, TheHeroLooksThroughTheTelescopeInPosesOfItsOwn) {
    vg::Animator& hero = HeroAnimator();
    auto& body = *hero.GetComponent<vg::SpriteRenderer>();
    // A pose is described by its sprite name and its rotation in whole degrees, with the fraction
    // cut off; a dash stands for no sprite. Two poses may share a sprite as long as their angles
    // differ.
    auto look = [&] {
        return (body.Sprite ? body.Sprite->Name() : "-") + "/" +
               std::to_string(static_cast<int>(body.GetTransform().LocalEulerAngles().z));
    };
    auto& eyepiece = run.Get<vg::SpriteRenderer>("Eyepiece");
    EXPECT_EQ(eyepiece.SortingOrder, TelescopeSillyScript::kFrontOrder);
    // insert reports false for a look already in the set, so each new pose must differ from all
    // the earlier ones, not just from the one before.
    std::set<std::string> looks = {look()};  // idle
    // The trigger is set straight on the animator, without opening the view. The same trigger
    // starts the looking and, when set again further down, ends it.
    hero.SetTrigger("TelescopeUse");
    run.Frames(2);
    EXPECT_TRUE(InState("MD_STPK_TeleSTART"));
    EXPECT_LT(eyepiece.SortingOrder, TelescopeSillyScript::kFrontOrder) << "behind his head";
    run.Seconds(0.2f);
    EXPECT_TRUE(looks.insert(look()).second) << "starting to look";
    ASSERT_TRUE(run.StepUntil([&] { return InState("MD_STPK_TeleIDLE"); }, 60));
    run.Seconds(1.0f);
    EXPECT_TRUE(looks.insert(look()).second) << "looking";
    // With no new trigger he must stay in this state, so the looking pose does not run out by
    // itself.
    run.Seconds(3.0f);
    EXPECT_TRUE(InState("MD_STPK_TeleIDLE")) << "he keeps looking";
    hero.SetTrigger("TelescopeUse");
    run.Frames(2);
    EXPECT_TRUE(InState("MD_STPK_TeleEND"));
    EXPECT_TRUE(looks.insert(look()).second) << "stepping back";
    ASSERT_TRUE(run.StepUntil([&] { return InState("Idle"); }, 60));
    run.Frames(2);
    // The eyepiece is back in front once he is idle again, so the lower order lasts no longer than
    // the looking.
    EXPECT_EQ(eyepiece.SortingOrder, TelescopeSillyScript::kFrontOrder);
    hero.SetTrigger("PokeMed");
    run.Seconds(0.1f);
    EXPECT_TRUE(looks.insert(look()).second) << "poking";
}

}  // namespace
}  // namespace veldgrim
