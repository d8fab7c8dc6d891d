// The tablet room in the chapter: the hint card, the tiles slid into order by taps, the key from
// the niche dragged onto the door, and the doorway out.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/collider2d.hpp"
#include "game/inventory/inventory.hpp"
#include "game/puzzles/miniscene_starter.hpp"
#include "game/puzzles/tiles/puzzle_manager.hpp"
#include "game/puzzles/tiles/puzzle_piece.hpp"
#include "game/puzzles/tiles/puzzle_position.hpp"
#include "tests/playthrough/chapter_checks.hpp"
#include "tests/support/tile_solution.hpp"

namespace veldgrim::test {
namespace {

// Plays scene 8 by input and checks the state its steps leave. PlayTabletRoom opens and closes the
// hint, has Arrangement read the live board, and passes that to TileSolution, whose tile numbers
// it taps in turn. The board must be solved before the key is taken, and the key taken before it
// is dragged to the door.
constexpr int kTabletRoom = 8;

// Reads the places row by row, so i = 5 is Place 1 2. A place without a piece, or with the one
// named Empty, becomes 0; otherwise the text after the first five characters is the number, so
// Tile 7 gives 7.
TileBoard Arrangement(ChapterRun& run) {
    TileBoard board{};
    for (int i = 0; i < 9; ++i) {
        const auto& place =
            run.Get<PuzzlePosition>("Place " + std::to_string(i / 3) + " " + std::to_string(i % 3));
        const std::string name = place.MyPiece ? place.MyPiece->Name() : "Empty";
        board[i] = name == "Empty" ? 0 : std::stoi(name.substr(5));
    }
    return board;
}

void PlayTabletRoom(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "tablet_room",
                       {"hero", "Board", "Tile 1", "Lectern", "Door", "UI/InventoryBar"});
    auto& lectern = run.Get<MinisceneStarter>("Lectern");
    run.TapWorld({-3.5f, 0.5f});
    ASSERT_TRUE(run.FramesUntil([&] { return lectern.IsActivated; }, 60 * 15));
    run.Seconds(0.5f);
    ExpectRecognisable(run, "tablet_room_hint", {"Hint Card"});
    run.TapWorld({0.0f, 3.3f});
    ASSERT_TRUE(run.FramesUntil([&] { return !lectern.IsActivated; }, 10));
    run.Seconds(0.6f);

    // The moves are computed once, from the board before the first tap, so a tap that goes astray
    // would spoil the rest.
    for (int n : TileSolution(Arrangement(run))) {
        const std::string tile = "Tile " + std::to_string(n);
        ASSERT_TRUE(run.Get<PuzzlePiece>(tile).Collider()->Enabled()) << tile;
        run.TapWorld(glm::vec2(run.Object(tile).GetTransform().Position()));
        // Running out of the 180 frames does not fail here; the IsSolved assertion after the loop
        // gives the verdict.
        run.FramesUntil(
            [&] {
                return !run.Get<PuzzlePiece>(tile).Walking() &&
                       !run.Get<PuzzlePiece>("Empty").Walking();
            },
            60 * 3);
        run.Seconds(0.5f);  // the hero takes one tap each half second
    }
    ASSERT_TRUE(run.Get<PuzzleManager>("Tile Board").IsSolved());
    ExpectRecognisable(run, "tablet_room_solved", {"Key"});

    ASSERT_TRUE(Take(run, {2.9f, 1.5f}, "Key"));
    run.Drag(IconOf(run, "Key"), run.ScreenOf({6.5f, 0.6f}), 0.5f);
    ASSERT_TRUE(run.FramesUntil([&] { return !Items(run).InInventory("Key"); }, 60 * 15));
    run.Seconds(2);
    ExpectHeard(run, {"scene_music", "TabletMoveSound", "PuzzleDone", "LockerSound"});
    run.TapWorld({6.5f, 0.8f});
    ASSERT_TRUE(run.WaitForSceneAfter(kTabletRoom));
}

const bool registered = RegisterScenePlayer(kTabletRoom, &PlayTabletRoom);

}  // namespace
}  // namespace veldgrim::test
