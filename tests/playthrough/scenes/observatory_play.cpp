// The observatory in the chapter: the telescope's sky searched cluster by cluster for the arch
// carved on the mechanism's plaque, the signs at its ends (a moon and a key) read off and turned up
// in the mechanism's first and last windows, and out through the door it raises.
#include <gtest/gtest.h>

#include <string>

#include "game/core/achievement.hpp"
#include "game/puzzles/locks/symbol_script.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/puzzles/telescope/symbol_mechanism.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kObservatory = 26;
glm::vec2 Window(int i) { return {96.0f + 2.0f * static_cast<float>(i), -1.75f}; }

void PlayObservatory(ChapterRun& run, ChapterProgress& progress) {
    run.Frames(2);
    ExpectRecognisable(
        run, "observatory",
        {"hero", "Telescope Container", "Mechanism Panel", "Door1", "UI/Story Caption"});
    auto& view = run.Get<MiniSceneController>("MiniScene");
    run.TapWorld({-5.0f, 0.5f});
    ASSERT_TRUE(run.FramesUntil([&] { return view.miniscene; }, 60 * 8)) << "the telescope's sky";
    run.Seconds(1);
    ExpectRecognisable(run, "observatory_sky", {"Sky", "Sky/Close"});
    for (const glm::vec2 cluster : {glm::vec2{97.7f, 1.5f}, glm::vec2{100.0f, -1.6f}}) {
        run.TapWorld(cluster);  // the crown first, then the arch of the plaque
        run.Seconds(0.5f);
    }
    ASSERT_TRUE(run.Object("Figure Arch").ActiveSelf());
    ExpectRecognisable(run, "observatory_arch", {"Constellations/Figure Arch", "UI/Story Caption"});
    run.TapWorld({106.4f, -2.2f});  // the red cross
    ASSERT_TRUE(run.FramesUntil([&] { return !view.miniscene; }, 30));
    run.Seconds(1);

    run.TapWorld({3.8f, 0.0f});
    ASSERT_TRUE(run.FramesUntil([&] { return view.miniscene; }, 60 * 8)) << "the mechanism's face";
    run.Seconds(0.5f);
    ExpectRecognisable(run, "observatory_mechanism",
                       {"Mechanism", "Mechanism/SymbolsColumn1", "Mechanism/SymbolsColumn5"});
    const int signs[] = {2, 5};  // moon, key
    const int columns[] = {0, 4};
    for (int k = 0; k < 2; ++k) {
        const auto& column =
            run.Get<SymbolScript>("SymbolsColumn" + std::to_string(columns[k] + 1));
        for (int n = 0; n < 5 && column.Current() != signs[k]; ++n) {
            run.TapWorld(Window(columns[k]));
            run.Frames(3);
        }
    }
    auto& check = run.Get<MechanismCheck>("Mechanism Check");
    ASSERT_TRUE(run.FramesUntil([&] { return check.Timeset; }, 10)) << "the door rises";
    run.Seconds(1.2f);
    ASSERT_TRUE(check.Gone());
    ExpectRecognisable(run, "observatory_open", {"Door1", "Doorway", "UI/Story Caption"});
    ExpectHeard(run, {"scene_music", "forest_ambience", "step", "WheelTurnSound", "SymbolSwitch2",
                      "MechanismSound", "SymbolSwitch", "GateOpenSound"});
    progress.achievements[static_cast<size_t>(Achievement::Astronomer)] = true;
    ASSERT_TRUE(run.WaitForSceneAfter(kObservatory, 30)) << "the hero walks out through the door";
}

const bool registered = RegisterScenePlayer(kObservatory, &PlayObservatory);

}  // namespace
}  // namespace veldgrim::test
