// The tentacle escape on the shipped scene files: what each stage sends up the shaft, the
// countdowns, the catch and the hit, the restart panel's choices, the finish and the diver.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/camera/background_scrolling.hpp"
#include "game/core/achievement.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/string_serialization_api.hpp"
#include "game/flow/finish_script.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/puzzles/tentacle/gameloop.hpp"
#include "game/puzzles/tentacle/mini_ui_controller.hpp"
#include "game/puzzles/tentacle/player_detection.hpp"
#include "game/ui/map_location.hpp"
#include "game/ui/ui_controller.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"
#include "tests/support/escape_dodger.hpp"
#include "tests/support/program_run.hpp"

namespace veldgrim {
namespace {

using test::EscapeGoal;
using test::PuzzleWorld;

std::vector<std::string> SceneList() {
    std::vector<std::string> scenes(23, "scenes/placeholder.json");
    for (int stage = 1; stage <= 3; ++stage)
        scenes[static_cast<size_t>(18 + stage)] =
            "scenes/escape_stage" + std::to_string(stage) + ".json";
    return scenes;
}

// Loads the copy of the escape that starts at `stage`, as the program does with --seed; the
// next step is its first frame.
void LoadEscape(PuzzleWorld& run, int stage, unsigned seed) {
    auto localization = std::make_shared<vg::Localization>();
    localization->LoadTables(std::filesystem::path(VELDGRIM_DATA_DIR) / "text");
    localization->SetLanguage("English");
    run.World().SetService(localization);
    run.World().App().Seed(seed);
    // Loaded before the world's first frame, as the program loads --scene: the same frames, the
    // same fixed steps and the same draws as a scripted run of the program.
    run.World().Scenes().SetSceneList(SceneList());
    run.test::SceneWorld::Load(test::GameScene("escape_stage" + std::to_string(stage) + ".json"),
                               18 + stage);
}

class EscapeSceneTest : public ::testing::Test {
  protected:
    void Load(int stage, unsigned seed = 7) {
        LoadEscape(*run, stage, seed);
        run->Frames(1);
    }
    Gameloop& Loop() { return run->Get<Gameloop>("GAME MENAGER"); }
    vg::SceneObject& Hero() { return run->World().FindObjectOfType<PlayerCharacter>()->Object(); }
    // Nothing can touch him (and the lanes no longer follow him): for the tests of what the
    // stages send.
    void MakeHeroUntouchable() { Hero().SetTag("Untagged"); }
    // Taps the lane of `track` when the hero stands still elsewhere, as a player would.
    void SwimTo(int track) {
        if (track == test::EscapeHeroTrack(run->World()) || !test::EscapeHeroSettled(run->World()))
            return;
        run->TapWorld({test::EscapeTrackX(track), -11.0f});
    }
    // Plays frame by frame towards `goal` until `done`; false when it never came.
    bool PlayUntil(EscapeGoal goal, const std::function<bool()>& done, int limit = 60 * 240) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            SwimTo(test::EscapeTarget(run->World(), Loop(), goal));
            run->Frames(1);
        }
        return done();
    }
    void TapWidget(const std::string& path) {
        const vg::ScreenRectF b = run->Get<vg::RectTransform>(path).ScreenBounds();
        run->TapScreen({b.x + b.width / 2, b.y + b.height / 2});
    }
    // Steps until `done` holds (or `limit` frames ran); whether it holds.
    bool Until(const std::function<bool()>& done, int limit) {
        run->FramesUntil(done, limit);
        return done();
    }
    bool PanelShown() {
        vg::SceneObject* panel = run->Find("GAME MENAGER/MiniGameUI/RestartPanel");
        return panel && panel->ActiveInHierarchy();
    }
    // A new run in a new world (the previous one ends first: one world runs at a time).
    void Fresh() {
        run.reset();
        run = std::make_unique<PuzzleWorld>();
    }
    std::unique_ptr<PuzzleWorld> run = std::make_unique<PuzzleWorld>();
};

// Each copy starts with its own countdown and then sends only what its stage holds, on tracks
// next to the hero's; the same seed sends the same tracks again.
TEST_F(EscapeSceneTest, EachStageSendsItsOwnKindAfterItsCountdown) {
    struct Case {
        int stage;
        int countdown;
        bool tentacles, hazards;
    };
    for (const Case c :
         {Case{1, 1, true, false}, Case{2, 2, false, true}, Case{3, 3, true, true}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        std::vector<int> first, second;
        for (std::vector<int>* tracks : {&first, &second}) {
            Fresh();
            Load(c.stage, 42);
            MakeHeroUntouchable();
            EXPECT_EQ(Loop().RunningCountdown(), c.countdown);
            run->Seconds(3.5f);
            EXPECT_EQ(Loop().CurrentTentacle(), nullptr) << "nothing before the countdown ends";
            EXPECT_EQ(Loop().CurrentHazard(), nullptr);
            run->Seconds(1.0f);
            EXPECT_EQ(Loop().RunningCountdown(), 0);
            EXPECT_EQ(Loop().CurrentTentacle() != nullptr, c.tentacles);
            EXPECT_EQ(Loop().CurrentHazard() != nullptr, c.hazards);
            // Six spawns of what the stage sends (tentacles +track, hazards -track), with the
            // hero in the middle; the first of each came with the end of the countdown.
            float tentacles = 0, hazards = 0;
            for (int frame = 0; frame < 60 * 60 && tracks->size() < 6; ++frame) {
                if (Loop().TentacleCount() > tentacles) {
                    tentacles = Loop().TentacleCount();
                    const int track = Loop().PreviousTentacleTrack();
                    EXPECT_NEAR(Loop().TelegraphPos().x, test::EscapeTrackX(track), 1e-4f);
                    EXPECT_LE(std::abs(track - 2), 1) << "next to the hero's track";
                    tracks->push_back(track);
                }
                if (Loop().HazardCount() > hazards) {
                    hazards = Loop().HazardCount();
                    const int track = Loop().PreviousHazardTrack();
                    ASSERT_NE(Loop().CurrentHazard(), nullptr);
                    EXPECT_NEAR(Loop().CurrentHazard()->GetTransform().Position().x,
                                test::EscapeTrackX(track), 1e-4f);
                    EXPECT_LE(std::abs(track - 2), 2) << "near the hero's track";
                    tracks->push_back(-1 - track);
                }
                run->Frames(1);
            }
            EXPECT_EQ(tracks->size(), 6u);
        }
        EXPECT_EQ(first, second) << "the seed decides the tracks";
    }
}

// The hero on track 0: aims at track -1 come up on track 0, and two in a row can land there,
// but never twice on the same track for any other reason.
TEST_F(EscapeSceneTest, TentaclesAtTheEdgeAreClampedOntoTheEdgeTrack) {
    Load(1, 3);
    run->TapWorld({test::EscapeTrackX(0), -11.0f});
    ASSERT_TRUE(Until(
        [&] {
            return test::EscapeHeroSettled(run->World()) &&
                   test::EscapeHeroTrack(run->World()) == 0;
        },
        180));
    ASSERT_EQ(Loop().PlayerPos, 0);
    MakeHeroUntouchable();
    ASSERT_TRUE(Until([&] { return Loop().StartStage; }, 600));
    std::vector<int> tracks;
    float count = 0;
    for (int frame = 0; frame < 60 * 60 && Loop().StartStage; ++frame) {
        if (Loop().TentacleCount() > count) {
            count = Loop().TentacleCount();
            tracks.push_back(Loop().PreviousTentacleTrack());
        }
        run->Frames(1);
    }
    if (Loop().TentacleCount() > count) tracks.push_back(Loop().PreviousTentacleTrack());
    ASSERT_EQ(tracks.size(), 6u) << "five attacks and the one that stays below";
    for (size_t i = 0; i < tracks.size(); ++i) {
        EXPECT_GE(tracks[i], 0);
        EXPECT_LE(tracks[i], 1);
        if (i > 0 && tracks[i] == tracks[i - 1]) {
            EXPECT_EQ(tracks[i], 0) << "only clamping repeats";
        }
    }
}

// A tentacle rises to its peek point and waits there, announced, before it strikes; after the
// strike it sinks to its hide point and is gone a second later.
TEST_F(EscapeSceneTest, ATentacleWaitsAtItsPeekBeforeItStrikesThenWithdraws) {
    Load(1);
    MakeHeroUntouchable();
    ASSERT_TRUE(Until([&] { return Loop().CurrentTentacle() != nullptr; }, 600));
    vg::Ref<vg::SceneObject> tentacle(Loop().CurrentTentacle());
    const glm::vec3 peek = Loop().TelegraphPos();
    ASSERT_TRUE(
        Until([&] { return !tentacle || tentacle->GetTransform().Position() == peek; }, 600));
    ASSERT_TRUE(tentacle);
    int waited = 0;
    while (tentacle && !Loop().TentacleStriking() && waited < 600) {
        EXPECT_EQ(tentacle->GetTransform().Position(), peek);
        run->Frames(1);
        ++waited;
    }
    EXPECT_NEAR(waited * test::kFrame, Loop().TelegraphTime, 2 * test::kFrame);
    float top = -100;
    ASSERT_TRUE(Until(
        [&] {
            if (!tentacle) return true;
            top = std::max(top, tentacle->GetTransform().Position().y);
            return tentacle->GetTransform().Position() == Loop().HidePos();
        },
        600));
    ASSERT_TRUE(tentacle);
    EXPECT_FALSE(Loop().TentacleHiding()) << "the next one may come";
    // It touches the strike point within the frame and turns back in the same frame.
    EXPECT_NEAR(top, Loop().AttackPos().y, Loop().HidingSpeed * test::kFrame)
        << "it struck as high as the hero";
    run->Seconds(0.9f);
    EXPECT_TRUE(tentacle) << "it lingers a moment";
    run->Seconds(0.2f);
    EXPECT_FALSE(tentacle) << "then it is gone";
}

// Left and right (and A and D) swim one track; both at once do nothing; the edges hold.
TEST_F(EscapeSceneTest, ArrowKeysSwimOneTrackAndStopAtTheEdges) {
    Load(1);
    Loop().StageCountdownTimer = 1000;  // nothing comes while the keys are tried
    struct Case {
        std::vector<std::string> keys;
        int from, to;
    };
    const Case cases[] = {{{"Left"}, 2, 1},  {{"Right"}, 2, 3},         {{"A"}, 2, 1},
                          {{"D"}, 2, 3},     {{"Left", "Right"}, 2, 2}, {{"Left"}, 0, 0},
                          {{"Right"}, 4, 4}, {{"Pad Left"}, 2, 1},      {{"Pad Right"}, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.front() + " from " + std::to_string(c.from));
        run->Seconds(0.6f);  // the hero takes one tap in half a second
        run->TapWorld({test::EscapeTrackX(c.from), -11.0f});
        run->FramesUntil(
            [&] {
                return test::EscapeHeroSettled(run->World()) &&
                       test::EscapeHeroTrack(run->World()) == c.from;
            },
            180);
        ASSERT_EQ(Loop().PlayerPos, c.from);
        for (const std::string& key : c.keys) {
            run->World().GetInput().KeyDown(key);
            run->World().GetInput().KeyUp(key);
        }
        run->Frames(1);
        EXPECT_EQ(Loop().PlayerPos, c.to);
        run->FramesUntil([&] { return test::EscapeHeroSettled(run->World()); }, 180);
        EXPECT_EQ(test::EscapeHeroTrack(run->World()), c.to);
    }
}

// Every tap on a lane answers at once with a stroke, also on the lane the hero is already on,
// and he swims there.
TEST_F(EscapeSceneTest, ATapOnALaneSwimsThereWithAStroke) {
    Load(1);
    auto& stroke = run->Get<vg::AudioSource>("GAME MENAGER/SwimStrokeSound");
    struct Case {
        int track;
        float x;
    };
    for (const Case c : {Case{2, 0.0f}, Case{4, 4.8f}}) {
        SCOPED_TRACE(c.track);
        run->Seconds(1.1f);  // the stroke before has ended, and the hero takes a tap again
        ASSERT_FALSE(stroke.IsPlaying());
        run->TapWorld({test::EscapeTrackX(c.track), -16.0f});
        ASSERT_TRUE(Until([&] { return stroke.IsPlaying(); }, 120));
        ASSERT_TRUE(Until([&] { return test::EscapeHeroSettled(run->World()); }, 120));
        EXPECT_NEAR(Hero().GetTransform().Position().x, c.x, 1e-3f);
        EXPECT_EQ(Loop().PlayerPos, c.track);
    }
}

// The countdown shows the stage's caption and the seconds left in the player's language; the
// one between stages starts again from its full length, the last one ends at exactly 0.
TEST_F(EscapeSceneTest, CountdownsShowTheirSecondsAndRestartFromTheFullLength) {
    Load(1);
    MakeHeroUntouchable();
    auto& caption = run->Get<vg::Text>("GAME MENAGER/MiniGameUI/Countdown/Caption");
    auto& seconds = run->Get<vg::Text>("GAME MENAGER/MiniGameUI/Countdown/Seconds");
    const float full = Loop().StageCountdownTimer + test::kFrame;  // one frame has run
    EXPECT_EQ(seconds.Content, "4");
    EXPECT_NE(caption.Content.find("Tentacles"), std::string::npos) << caption.Content;
    run->World().Service<vg::Localization>()->SetLanguage("Polish");
    run->Seconds(1.5f);
    EXPECT_EQ(seconds.Content, "3");
    EXPECT_NE(caption.Content.find("Macki"), std::string::npos) << caption.Content;
    run->World().Service<vg::Localization>()->SetLanguage("English");
    ASSERT_TRUE(Until([&] { return Loop().StartStage; }, 600));
    EXPECT_TRUE(seconds.Content.empty()) << "no number while the stage runs";
    EXPECT_FLOAT_EQ(Loop().StageCountdownTimer, full);

    ASSERT_TRUE(PlayUntil(EscapeGoal::Dodge, [&] { return Loop().SecondCountdown; }));
    EXPECT_FLOAT_EQ(Loop().StageCountdownTimer, full) << "the second countdown starts full";
    EXPECT_NE(caption.Content.find("Debris"), std::string::npos) << caption.Content;
    ASSERT_TRUE(PlayUntil(EscapeGoal::Dodge, [&] { return Loop().FinalCountdown; }));
    ASSERT_TRUE(PlayUntil(EscapeGoal::Dodge, [&] { return Loop().StartFinalStage; }));
    EXPECT_EQ(Loop().StageCountdownTimer, 0.0f);
    EXPECT_EQ(Loop().TentacleCount(), 1.0f);
}

// A tentacle that reaches the hero catches him: he hangs at its attach point, stops obeying
// taps, the run is lost and the restart panel comes up; a hazard that hits him does the same.
TEST_F(EscapeSceneTest, ACatchOrAHitEndsTheRunWithTheRestartPanel) {
    struct Case {
        int stage;
        EscapeGoal goal;
        const char* heroState;
    };
    for (const Case c :
         {Case{1, EscapeGoal::MeetTentacle, "Caught"}, Case{2, EscapeGoal::MeetHazard, "Hit"}}) {
        SCOPED_TRACE(c.heroState);
        Fresh();
        Load(c.stage);
        ASSERT_TRUE(PlayUntil(c.goal, [&] { return Loop().Gameover; }));
        vg::SceneObject* holder = Hero().GetTransform().Parent();
        ASSERT_NE(holder, nullptr);
        vg::SceneObject* grabber = holder->GetTransform().Parent();
        ASSERT_NE(grabber, nullptr);
        if (c.stage == 1) {
            EXPECT_EQ(holder->Name(), "AttachPlace");
            EXPECT_TRUE(grabber->GetComponent<PlayerDetection_tentacle>()->PlayerCatched);
        } else {
            EXPECT_EQ(holder->Name(), "AttachPoint");
            EXPECT_EQ(holder, grabber->GetTransform().Child(0));
            EXPECT_TRUE(grabber->GetComponent<PlayerDetection_hazard>()->PlayerOverhelmed);
        }
        EXPECT_FALSE(Hero().GetComponent<PathMover>()->Enabled());
        run->Frames(2);
        EXPECT_EQ(Hero().GetComponentInChildren<vg::Animator>()->CurrentClipName(), c.heroState);
        EXPECT_TRUE(PanelShown());
        EXPECT_FALSE(run->Get<UIController>("UI").AreFinishScriptElementsEnabled());
        // Nothing new comes while the panel waits, and the panel stays.
        const float tentacles = Loop().TentacleCount(), hazards = Loop().HazardCount();
        run->Seconds(10);
        EXPECT_EQ(Loop().TentacleCount(), tentacles);
        EXPECT_EQ(Loop().HazardCount(), hazards);
        EXPECT_TRUE(PanelShown());
        EXPECT_TRUE(run->Get<vg::Animator>("GAME MENAGER/MiniGameUI").GetBool("Reset"));
        EXPECT_NE(run->World().FindWithTag("Player"), nullptr) << "the hero is still there";
    }
}

// "Try this stage again" loads the copy of the stage that was lost; "Start the escape from the
// beginning" always the first.
TEST_F(EscapeSceneTest, TheRestartPanelLoadsTheCopyOfTheLostStage) {
    struct Case {
        int startStage;
        bool (*lostIn)(const Gameloop&);
        EscapeGoal goal;
        int retry;
    };
    const Case cases[] = {
        {1, [](const Gameloop& l) { return l.StartStage; }, EscapeGoal::MeetTentacle, 19},
        {2, [](const Gameloop& l) { return l.StartNextStage; }, EscapeGoal::MeetHazard, 20},
        {3, [](const Gameloop& l) { return l.StartFinalStage; }, EscapeGoal::MeetTentacle, 21},
    };
    for (const Case& c : cases) {
        for (const char* button : {"Try Again Button", "From The Start Button"}) {
            SCOPED_TRACE(std::string(button) + " after stage " + std::to_string(c.startStage));
            Fresh();
            Load(c.startStage);
            ASSERT_TRUE(PlayUntil(EscapeGoal::Dodge, [&] { return c.lostIn(Loop()); }));
            ASSERT_TRUE(PlayUntil(c.goal, [&] { return Loop().Gameover; }));
            EXPECT_TRUE(c.lostIn(Loop()));
            run->Seconds(1);
            TapWidget(std::string("GAME MENAGER/MiniGameUI/RestartPanel/") + button);
            SceneLoader* loader = SceneLoader::Instance();
            ASSERT_NE(loader, nullptr);
            const int expected = std::string(button) == "Try Again Button" ? c.retry : 19;
            EXPECT_EQ(loader->LoadingScene(), expected);
            ASSERT_TRUE(Until(
                [&] {
                    return run->World().Scenes().ActiveSceneIndex() == expected &&
                           !loader->IsLoading();
                },
                60 * 10));
            EXPECT_EQ(run->Get<Gameloop>("GAME MENAGER").Stage, expected - 18);
        }
    }
}

// Which copy "Try this stage again" loads, for every state the panel can be seen in; where
// several rules hold, the first decides and only that one scene loads.
TEST_F(EscapeSceneTest, TheRetryPicksOneCopyByTheStateOfTheRun) {
    Load(1);
    Loop().SetEnabled(false);  // the flags below stay as set
    struct Case {
        bool stage1, second, stage2, final, stage3, lost;
        int scene;
    };
    const Case cases[] = {
        {true, false, false, false, false, true, 19},
        {false, true, false, false, false, true, 19},
        {false, true, false, false, false, false, -1},
        {false, false, true, false, false, true, 20},
        {false, false, false, true, false, true, 20},
        {false, false, false, true, false, false, -1},
        {false, false, false, false, true, true, 21},
        {false, false, false, false, true, false, -1},
        {true, false, false, false, true, true, 19},
        {false, false, true, false, true, true, 20},
    };
    for (const Case& c : cases) {
        Gameloop& loop = Loop();
        loop.StartStage = c.stage1;
        loop.SecondCountdown = c.second;
        loop.StartNextStage = c.stage2;
        loop.FinalCountdown = c.final;
        loop.StartFinalStage = c.stage3;
        loop.Gameover = c.lost;
        EXPECT_EQ(MiniUI_Controller::RestartScene(loop), c.scene)
            << c.stage1 << c.second << c.stage2 << c.final << c.stage3 << c.lost;
    }
    Loop().StartStage = Loop().StartFinalStage = Loop().Gameover = true;
    run->Get<MiniUI_Controller>("GAME MENAGER/MiniGameUI").RestartFromLast();
    EXPECT_EQ(SceneLoader::Instance()->LoadingScene(), 19);
}

// Through the last stage untouched: the hero swims up, the finish leads to the scene after the
// escape, and the diver is earned only where the scene grants it.
TEST_F(EscapeSceneTest, TheLastStageSurvivedSendsTheHeroUpAndFinishes) {
    for (const bool grants : {true, false}) {
        SCOPED_TRACE(grants ? "granting" : "not granting");
        Fresh();
        Load(3);
        Loop().GetAchievement = grants;
        ASSERT_TRUE(PlayUntil(EscapeGoal::Dodge, [&] { return Loop().LevelComplete(); }));
        EXPECT_EQ(Loop().TentacleCount(), Loop().FinalTentaclesAmount + 1.0f);
        EXPECT_EQ(Loop().HazardCount(), Loop().FinalHazardsAmount + 1.0f);
        auto& finish = run->Get<FinishScript>("FinishObj");
        EXPECT_TRUE(finish.Finished);
        EXPECT_EQ(finish.SceneToLoad, 22);
        const float y = Hero().GetTransform().Position().y;
        run->Seconds(1);
        EXPECT_NEAR(Hero().GetTransform().Position().y - y, 2.0f, 0.05f) << "two units a second";
        EXPECT_FALSE(Hero().GetComponent<PathMover>()->Enabled());
        ASSERT_TRUE(Until([&] { return run->World().Scenes().ActiveSceneIndex() == 22; }, 60 * 10));
        const auto progress = test::SavedProgress(run->Prefs());
        ASSERT_TRUE(progress);
        EXPECT_EQ(progress->Achievements.at(static_cast<size_t>(Achievement::Diver)), grants);
    }
}

// The background remembers how far it scrolled when stages 2 and 3 began; a copy that starts at
// a stage resumes from there, and the first copy starts from the top again.
TEST_F(EscapeSceneTest, TheBackgroundResumesFromTheCheckpointOfItsStage) {
    Load(1);
    MakeHeroUntouchable();
    ASSERT_TRUE(PlayUntil(EscapeGoal::Dodge, [&] { return Loop().SecondCountdown; }));
    const float second = BackgroundScrolling::SecondStageCheckpoint();
    EXPECT_GT(second, 10.0f);
    ASSERT_TRUE(PlayUntil(EscapeGoal::Dodge, [&] { return Loop().FinalCountdown; }));
    const float third = BackgroundScrolling::ThirdStageCheckpoint();
    EXPECT_GT(third, second);
    struct Case {
        int index;
        float from;
    };
    for (const Case c : {Case{21, third}, Case{20, second}, Case{19, 0.0f}}) {
        SCOPED_TRACE(c.index);
        SceneLoader::LoadLevel(c.index);
        ASSERT_TRUE(Until(
            [&] {
                return run->World().Scenes().ActiveSceneIndex() == c.index &&
                       !SceneLoader::Instance()->IsLoading();
            },
            60 * 10));
        const auto& background = run->Get<BackgroundScrolling>("GAME MENAGER/Shaft");
        EXPECT_GE(background.TimePassed(), c.from);
        EXPECT_LT(background.TimePassed(), c.from + 3.0f) << "resumed, not started over";
    }
}

// Leaving through the map stops the loop at once: no countdown, no spawn, no loss while the
// next scene loads.
TEST_F(EscapeSceneTest, LeavingThroughTheMapStopsTheLoop) {
    Load(1);
    run->Frames(2);
    MapLocation* location = nullptr;
    for (MapLocation* l : run->World().FindObjectsOfType<MapLocation>(true))
        if (l->Id == 1) location = l;
    ASSERT_NE(location, nullptr) << "the map was made with the scene";
    location->OnPointerPressed();
    EXPECT_FALSE(Loop().Enabled());
    const float left = Loop().StageCountdownTimer;
    run->Frames(10);
    EXPECT_EQ(Loop().StageCountdownTimer, left);
    EXPECT_EQ(SceneLoader::Instance()->LoadingScene(), 1);
}

// The escape played in-process with the arrow keys from the first copy, frame by frame as the
// program plays a script: what was pressed comes back as that script. `goal` steers, `done` ends.
std::string RecordKeys(unsigned seed, const std::function<EscapeGoal(const Gameloop&)>& goal,
                       const std::function<bool(const Gameloop&)>& done) {
    PuzzleWorld run;
    LoadEscape(run, 1, seed);
    std::ostringstream script;
    int consumed = 0;
    for (int frame = 1; frame <= 60 * 300; ++frame) {
        const Gameloop& loop = run.Get<Gameloop>("GAME MENAGER");
        if (done(loop)) {
            // Up to the frame where it was done.
            if (frame - 1 > consumed) script << "frames " << frame - 1 - consumed << "\n";
            break;
        }
        const int here = test::EscapeHeroTrack(run.World());
        const int target = test::EscapeTarget(run.World(), loop, goal(loop));
        if (target != here && test::EscapeHeroSettled(run.World())) {
            const std::string key = target < here ? "Left" : "Right";
            run.World().GetInput().KeyDown(key);
            run.World().GetInput().KeyUp(key);
            if (frame - 1 > consumed) script << "frames " << frame - 1 - consumed << "\n";
            script << "key " << key << "\n";
            consumed = frame;
        }
        run.Frames(1);
    }
    EXPECT_TRUE(done(run.Get<Gameloop>("GAME MENAGER"))) << "the in-process run got there";

    return script.str();
}

std::vector<std::string> ErrorLines(const nlohmann::json& dump) {
    std::vector<std::string> errors;
    for (const auto& line : dump["log"])
        if (line["level"] == "error") errors.push_back(line["text"]);
    return errors;
}

const nlohmann::json* Component(const nlohmann::json& dump, const std::string& path,
                                const std::string& type) {
    for (const auto& object : dump["objects"])
        if (object["path"] == path)
            for (const auto& component : object["components"])
                if (component["type"] == type) return &component;
    return nullptr;
}

// A scripted run of the program with a fixed seed: dodging by the arrow keys from the first
// copy through all three stages reaches the scene after the escape and earns the diver.
TEST(EscapeProgramRun, DodgingEveryStageFromTheFirstCopyReachesTheNextScene) {
    const std::string keys = RecordKeys(
        11, [](const Gameloop&) { return EscapeGoal::Dodge; },
        [](const Gameloop& loop) { return loop.LevelComplete(); });
    test::ProgramRun run("escape-win");
    run.Script(keys + "wait 8\n");
    ASSERT_TRUE(run.Run("--scene 19 --seed 11 --dump-state " + (run.Dir() / "dump.json").string()))
        << run.Output();
    const nlohmann::json dump = run.Dump("dump.json");
    EXPECT_EQ(dump["scene"]["index"], 22) << "the scene after the escape";
    const auto table = StringSerializationAPI::Deserialize<ProgressTable>(
        dump["preferences"]["userProgressData"].get<std::string>());
    ASSERT_TRUE(table && table->Find(""));
    const auto progress = StringSerializationAPI::Deserialize<UserProgress>(*table->Find(""));
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->Achievements.at(static_cast<size_t>(Achievement::Diver)));
    EXPECT_TRUE(ErrorLines(dump).empty()) << ErrorLines(dump).front();
}

// Hit by debris in the second stage, the player taps "Try this stage again": the copy that
// starts at stage 2 comes, with its own countdown.
TEST(EscapeProgramRun, LostInTheSecondStageTheRetryStartsTheSecondCopy) {
    const std::string keys = RecordKeys(
        5,
        [](const Gameloop& loop) {
            return loop.StartNextStage ? EscapeGoal::MeetHazard : EscapeGoal::Dodge;
        },
        [](const Gameloop& loop) { return loop.Gameover; });
    test::ProgramRun run("escape-retry");
    // The panel's first button sits 20 pixels above the middle of the 1280x720 screen.
    run.Script(keys + "wait 1.5\nscreenshot $DIR/lost.png\ntap 640 340\nwait 5\n");
    ASSERT_TRUE(run.Run("--scene 19 --seed 5 --dump-state " + (run.Dir() / "dump.json").string()))
        << run.Output();
    const nlohmann::json dump = run.Dump("dump.json");
    EXPECT_EQ(dump["scene"]["index"], 20);
    const nlohmann::json* loop = Component(dump, "GAME MENAGER", "Gameloop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ((*loop)["fields"]["Stage"], 2);
    EXPECT_FALSE((*loop)["fields"]["Gameover"].get<bool>());
    EXPECT_TRUE((*loop)["fields"]["SecondCountdown"].get<bool>() ||
                (*loop)["fields"]["StartNextStage"].get<bool>());
    EXPECT_TRUE(ErrorLines(dump).empty()) << ErrorLines(dump).front();
    run.Shot("lost.png");
}

}  // namespace
}  // namespace veldgrim
