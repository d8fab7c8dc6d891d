// The vault in the chapter: the carved word spelled on the console's wheels, the three coins
// gathered (one from the locket the word opens) and dragged into the plate's sockets by their
// pictures, the coins' backs read off and turned up in the symbol box's windows, and out through
// the door whose bars the box lifts.
#include <gtest/gtest.h>

#include <string>

#include "game/inventory/inventory.hpp"
#include "game/puzzles/locks/alphabet_panel.hpp"
#include "game/puzzles/locks/coin_puzzle.hpp"
#include "game/puzzles/locks/symbol_box_check.hpp"
#include "game/puzzles/locks/symbol_script.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

// Plays one scene as a straight chain in which every stage needs the state left by the one before.
// The console's word must be right before the coin taken from the locket, that coin is needed to
// fill the plate, and the symbol columns come last. After an action the code usually runs frames
// until the game object reports the expected state, and a failed ASSERT returns from the function,
// so later taps don't run against a half-solved room. The scene number both registers the player
// and tells the final wait which scene is being left.
constexpr int kVault = 24;
// A letter's position here is compared directly with a wheel's LetterVariable, so the order has to
// match the wheels' own numbering.
constexpr const char* kLetters = "ADELNORV";
constexpr const char* kWord = "VELD";

// Gives the centre of the i-th place in a row spaced 3.125 units apart. Starting from x = -3.125,
// indices 0, 1 and 2 give -3.125, 0 and 3.125. The coin sockets and the symbol columns share this
// spacing at different heights.
glm::vec2 Row(float x, float y, int i) { return {x + 3.125f * static_cast<float>(i), y}; }

void PlayVault(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "vault",
                       {"hero", "Carving", "Console", "Locket", "Coin1", "Coin2", "Coin Plate",
                        "Symbol Box", "Door", "UI/Story Caption"});
    run.TapWorld({-5.0f, -1.4f});
    ASSERT_TRUE(run.FramesUntil([&] { return run.Object("Letter Panel").ActiveSelf(); }, 60 * 8))
        << "the console's wheels open close up";
    run.Frames(2);
    ExpectRecognisable(run, "vault_letters",
                       {"Carving", "UI/Letter Panel/Wheel 1", "UI/Letter Panel/Wheel 4/Up"});
    auto& panel = run.Get<AlphabetPanelController>("Letter Lock");
    for (int i = 0; i < 4; ++i) {
        const std::string wheel = "UI/Letter Panel/Wheel " + std::to_string(i + 1);
        // For VELD the targets are 7, 2, 3 and 1, the places of its letters in kLetters.
        const int target = static_cast<int>(std::string(kLetters).find(kWord[i]));
        const auto& letter = run.Get<AlphabetPanelLetter>(wheel);
        // The letter is read again through the reference before each tap, so a wheel already on
        // its target is left alone. Eight taps, one per letter in kLetters, is the limit; a wheel
        // that never matches ends the loop and shows up in the DoneWell check.
        for (int n = 0; n < 8 && letter.LetterVariable != target; ++n) {
            run.TapWidget(wheel + "/Up");
            run.Frames(3);
        }
    }
    ASSERT_TRUE(panel.DoneWell) << "the wheels spell the carved word";
    ASSERT_TRUE(run.FramesUntil([&] { return !run.Object("Letter Panel").ActiveSelf(); }, 60 * 2));
    run.Seconds(1);

    ASSERT_TRUE(Take(run, {-2.2f, 0.2f}, "Coin3")) << "the coin in the opened locket";
    ASSERT_TRUE(Take(run, {-0.2f, -2.25f}, "Coin1"));
    ASSERT_TRUE(Take(run, {1.6f, -0.3f}, "Coin2"));
    run.TapWorld({3.4f, 0.0f});
    auto& plate = run.Get<CoinPuzzle>("Coin Plate");
    ASSERT_TRUE(run.FramesUntil([&] { return plate.Open(); }, 60 * 8));
    run.Frames(2);
    ExpectRecognisable(run, "vault_plate", {"Coin Closeup", "UI/Story Caption"});
    int socket = 0;
    // The order of this list decides the socket, because socket++ advances once per drag: Coin2
    // goes to x = -3.125, Coin3 to 0 and Coin1 to 3.125.
    for (const char* coin : {"Coin2", "Coin3", "Coin1"}) {  // moon, star, sun
        run.Drag(IconOf(run, coin), run.ScreenOf(Row(-3.125f, 0.6f, socket++)), 0.4f);
        run.Seconds(0.5f);
    }
    ASSERT_TRUE(plate.Solved()) << "each coin in the socket of its picture";
    run.Seconds(3);
    ExpectRecognisable(run, "vault_coins_turned", {"Coin Closeup/Socket 1", "Symbol Box"});
    run.TapWorld({0.0f, 2.7f});  // the plate's rim
    ASSERT_TRUE(run.FramesUntil([&] { return !plate.Open(); }, 30));
    run.Seconds(1);

    run.TapWorld({5.2f, -1.5f});
    ASSERT_TRUE(run.FramesUntil([&] { return run.Object("Symbol Closeup").ActiveSelf(); }, 60 * 8));
    run.Seconds(0.3f);
    ExpectRecognisable(
        run, "vault_symbols",
        {"Symbol Closeup/Column 1", "Symbol Closeup/Coin Back 1", "Symbol Closeup/Close"});
    const int signs[] = {5, 2, 4};  // key, moon, eye: the coins' backs
    for (int i = 0; i < 3; ++i) {
        const auto& column = run.Get<SymbolScript>("Column " + std::to_string(i + 1));
        // At most five taps per column, with Current() read again each time. A column that misses
        // its sign isn't reported here but by the wait for Opened() below.
        for (int n = 0; n < 5 && column.Current() != signs[i]; ++n) {
            run.TapWorld(Row(-3.125f, -0.025f, i));
            run.Frames(3);
        }
    }
    auto& box = run.Get<SymbolBoxCheck>("Symbol Lock");
    ASSERT_TRUE(run.FramesUntil([&] { return box.Opened(); }, 30)) << "the box lifts the bars";
    run.Seconds(1.5f);
    ExpectRecognisable(run, "vault_open", {"Door", "UI/Story Caption"});
    ExpectHeard(run,
                {"scene_music", "cave_ambience", "step", "ClickSound", "LetterSound",
                 "ItemPickUpSound", "PuzzleDone", "SymbolSwitch", "LockerSound", "GateOpenSound"});
    run.TapWorld({7.6f, -1.0f});
    ASSERT_TRUE(run.WaitForSceneAfter(kVault, 30)) << "out through the door";
}

const bool registered = RegisterScenePlayer(kVault, &PlayVault);

}  // namespace
}  // namespace veldgrim::test
