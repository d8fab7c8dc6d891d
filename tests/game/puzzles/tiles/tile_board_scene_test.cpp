// The tablet room's sliding tile board, on the game's own scene: which tiles take taps, how a slide
// moves the tapped tile and the empty slot, the solved test, the hint card over the board, and
// the room played from its start to the next scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/inventory/inventory.hpp"
#include "game/puzzles/miniscene_starter.hpp"
#include "game/puzzles/tiles/puzzle_manager.hpp"
#include "game/puzzles/tiles/puzzle_piece.hpp"
#include "game/puzzles/tiles/puzzle_position.hpp"
#include "game/walking/graph/edge.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"
#include "tests/game/puzzles/scene_taps.hpp"
#include "tests/support/tile_solution.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;
using test::TileBoard;

const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/tile_puzzle.json",
                                             "scenes/placeholder.json"};
constexpr float kStep = 1.2f;  // the board's places stand this far apart

std::string TileName(int n) { return n ? "Tile " + std::to_string(n) : "Empty"; }

// The independent test of a reachable start: on a board of odd width an arrangement can be
// sorted by slides exactly when the tiles, read row by row without the gap, hold an even number
// of inversions.
bool SolvableByParity(const TileBoard& board) {
    int inversions = 0;
    for (size_t i = 0; i < board.size(); ++i)
        for (size_t j = i + 1; j < board.size(); ++j)
            if (board[i] && board[j] && board[i] > board[j]) ++inversions;
    return inversions % 2 == 0;
}

class TileBoardSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("tile_puzzle.json"), kSceneList, 1);
        run.Frames(2);
    }

    PuzzleManager& Board() { return run.Get<PuzzleManager>("Tile Board"); }
    PuzzlePiece& Piece(int n) { return run.Get<PuzzlePiece>(TileName(n)); }
    PuzzlePosition& Place(int index) {
        return run.Get<PuzzlePosition>("Place " + std::to_string(index / 3) + " " +
                                       std::to_string(index % 3));
    }
    glm::vec3 At(int n) { return run.Object(TileName(n)).GetTransform().Position(); }

    // The board as its places hold it, row by row.
    TileBoard Arrangement() {
        TileBoard board{};
        for (int i = 0; i < 9; ++i) {
            const vg::SceneObject* piece = Place(i).MyPiece.Get();
            const std::string name = piece ? piece->Name() : "?";
            board[i] = name == "Empty" ? 0 : std::stoi(name.substr(5));
        }
        return board;
    }
    // The tiles that take taps now.
    std::vector<int> Tappable() {
        std::vector<int> tiles;
        for (int n = 1; n <= 8; ++n)
            if (Piece(n).Collider()->Enabled()) tiles.push_back(n);
        return tiles;
    }
    // The tiles one step of the grid away from the empty slot, measured in the scene.
    std::vector<int> Beside() {
        std::vector<int> tiles;
        for (int n = 1; n <= 8; ++n)
            if (std::abs(glm::length(At(n) - At(0)) - kStep) < 0.01f) tiles.push_back(n);
        return tiles;
    }
    void Tap(int n) { run.TapWorld(glm::vec2(At(n))); }
    void WaitForSlide() {
        run.FramesUntil(
            [&] {
                for (int n = 0; n <= 8; ++n)
                    if (Piece(n).Walking()) return false;
                return true;
            },
            300);
        run.Seconds(0.5f);  // the hero takes one tap each half second
    }

    PuzzleWorld run;
};

TEST_F(TileBoardSceneTest, TheStartIsShuffledReachableAndMatchesThePlacesTheTilesStandOn) {
    const TileBoard start = Arrangement();
    EXPECT_NE(start, (TileBoard{1, 2, 3, 4, 5, 6, 7, 8, 0}));
    EXPECT_TRUE(SolvableByParity(start));
    for (int i = 0; i < 9; ++i) {
        const int n = start[i];
        SCOPED_TRACE("tile " + std::to_string(n));
        EXPECT_EQ(Piece(n).MyCurrentPosition.Get(), &Place(i).Object());
        EXPECT_LT(glm::length(At(n) - Place(i).GetTransform().Position()), 1e-4f);
    }
    EXPECT_FALSE(Board().IsSolved());
    EXPECT_FALSE(run.Get<vg::Collider2D>("Key").Enabled());
}

TEST_F(TileBoardSceneTest, OnlyTilesBesideTheEmptySlotGlowAndSlide) {
    // The empty slot starts in a corner: the rim stands for the two missing neighbours.
    ASSERT_EQ(Beside().size(), 2u);
    EXPECT_EQ(Tappable(), Beside());
    for (int n = 1; n <= 8; ++n) {
        const bool glows = Piece(n).Collider()->Enabled();
        EXPECT_EQ(run.Get<vg::SpriteRenderer>(TileName(n)).SharedMaterial()->Name(),
                  glows ? "TileGlow" : "Default")
            << "tile " << n;
    }

    const TileBoard before = Arrangement();
    int far = 0;
    for (int n = 1; n <= 8 && !far; ++n)
        if (std::abs(glm::length(At(n) - At(0)) - kStep) > 0.5f) far = n;
    Tap(far);
    Piece(far).Use();  // even a direct use of a tile away from the slot moves nothing
    run.Seconds(1.0f);
    EXPECT_EQ(Arrangement(), before);

    const std::vector<int> around = Beside();
    const int near = around.front(), other = around.back();
    const glm::vec3 slot = At(0), from = At(near), otherAt = At(other);
    auto& sound = run.Get<vg::AudioSource>("TabletMoveSound");
    Tap(near);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_TRUE(Tappable().empty()) << "nothing takes a tap until the slide ends";
    run.Frames(2);
    ASSERT_TRUE(Piece(near).Walking());
    Piece(other).Use();  // a tap while a slide runs moves nothing more
    WaitForSlide();
    EXPECT_LT(glm::length(At(near) - slot), 1e-3f);
    EXPECT_LT(glm::length(At(0) - from), 1e-3f);
    EXPECT_EQ(At(other), otherAt);
    EXPECT_EQ(Tappable(), Beside());
    EXPECT_NE(Arrangement(), before);
}

// Boards may keep their edges closed between slides, and close some after each: the slide still
// walks, because the edges open before the walks are searched.
TEST_F(TileBoardSceneTest, ClosedBoardEdgesStillCarryASlideAndTheLeftPlaceClosesItsOwn) {
    Board().DelayDeactivation = true;
    Board().WorkAround = true;
    const int near = Beside().front();
    PuzzlePosition& left = *Piece(near).CurrentPosition();
    left.EdgesToDisable = {Board().Edges.front()};
    run.Seconds(Board().delay + 0.1f);
    for (const vg::Ref<Edge>& edge : Board().Edges)
        ASSERT_FALSE(edge->IsActive);
    const glm::vec3 slot = At(0);
    Tap(near);
    run.Frames(1);
    EXPECT_TRUE(Piece(near).Walking()) << "the tile walks rather than jumps";
    WaitForSlide();
    EXPECT_LT(glm::length(At(near) - slot), 1e-3f);
    EXPECT_EQ(Piece(0).CurrentPosition(), &left);
    EXPECT_EQ(Tappable(), Beside());

    // Without the delayed closing, the edges stay open but those of the place left behind.
    Board().DelayDeactivation = false;
    const int next = Beside().front();
    PuzzlePosition& second = *Piece(next).CurrentPosition();
    second.EdgesToDisable = {Board().Edges.back()};
    Tap(next);
    WaitForSlide();
    EXPECT_FALSE(Board().Edges.back()->IsActive);
    EXPECT_TRUE(Board().Edges[1]->IsActive);
}

TEST_F(TileBoardSceneTest, ALockedTileGlowsBesideTheSlotButStaysPut) {
    const int near = Beside().front();
    Piece(near).Lock = true;
    run.Frames(1);
    EXPECT_EQ(run.Get<vg::SpriteRenderer>(TileName(near)).SharedMaterial()->Name(), "TileGlow");
    const glm::vec3 before = At(near);
    Tap(near);
    run.Seconds(1.0f);
    EXPECT_EQ(At(near), before);
    EXPECT_EQ(Tappable(), Beside());
}

TEST_F(TileBoardSceneTest, TheHintCardOverTheBoardTakesItsTapsAwayUntilItSlidesOff) {
    auto& lectern = run.Get<MinisceneStarter>("Lectern");
    const glm::vec3 card = run.Object("Hint Card").GetTransform().Position();
    lectern.Use();
    run.Frames(2);
    EXPECT_TRUE(lectern.IsActivated);
    EXPECT_LT(run.Object("Hint Card").GetTransform().Position().x, card.x - 50) << "slid in";
    EXPECT_TRUE(Tappable().empty());
    lectern.Use();
    run.Frames(2);
    EXPECT_EQ(Tappable(), Beside());

    // Once solved, the card coming and going wakes no tile.
    for (int i = 0; i < 9; ++i)
        Place(i).MyPiece.Reset(&Piece(i < 8 ? i + 1 : 0).Object());
    Board().CheckPositions();
    ASSERT_TRUE(Board().IsSolved());
    lectern.Use();
    run.Frames(2);
    lectern.Use();
    run.Frames(2);
    EXPECT_TRUE(Tappable().empty());
}

TEST_F(TileBoardSceneTest, SolvedOnlyWhenEveryPlaceTheEmptyOneIncludedHoldsItsTile) {
    struct Case {
        const char* what;
        TileBoard board;  // the tile each place is set to hold; -1 none
        bool solved;
    };
    const Case cases[] = {
        {"in order", {1, 2, 3, 4, 5, 6, 7, 8, 0}, true},
        {"two tiles swapped", {2, 1, 3, 4, 5, 6, 7, 8, 0}, false},
        {"the empty slot elsewhere", {1, 2, 3, 4, 5, 6, 7, 0, 8}, false},
        {"the last place holds a tile", {1, 2, 3, 4, 5, 6, 7, 8, 8}, false},
        {"the last place holds nothing", {1, 2, 3, 4, 5, 6, 7, 8, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PuzzleWorld fresh;
        fresh.Load(test::GameScene("tile_puzzle.json"), kSceneList, 1);
        fresh.Frames(2);
        auto& board = fresh.Get<PuzzleManager>("Tile Board");
        for (int i = 0; i < 9; ++i) {
            auto& place = fresh.Get<PuzzlePosition>("Place " + std::to_string(i / 3) + " " +
                                                    std::to_string(i % 3));
            if (c.board[i] < 0)
                place.MyPiece.Reset();
            else
                place.MyPiece.Reset(&fresh.Object(TileName(c.board[i])));
        }
        auto& done = fresh.Get<vg::AudioSource>("PuzzleDone");
        board.CheckPositions();
        EXPECT_EQ(board.IsSolved(), c.solved);
        EXPECT_EQ(fresh.Get<vg::Collider2D>("Key").Enabled(), c.solved);
        EXPECT_EQ(done.IsPlaying(), c.solved);
        if (c.solved) {
            EXPECT_TRUE(fresh.Object("Key").ActiveSelf()) << "the key shows in the niche";
            for (int n = 1; n <= 8; ++n)
                EXPECT_FALSE(fresh.Get<PuzzlePiece>(TileName(n)).Collider()->Enabled());
        }
    }
}

TEST_F(TileBoardSceneTest, TheRoomIsPlayedByTapsFromTheStartToTheNextScene) {
    // The hint first: the hero walks to the lectern, the card slides over the board, a tap on it
    // sends it off.
    run.TapWorld({-3.5f, 0.5f});
    run.FramesUntil([&] { return run.Get<MinisceneStarter>("Lectern").IsActivated; }, 900);
    ASSERT_TRUE(run.Get<MinisceneStarter>("Lectern").IsActivated);
    run.Seconds(0.5f);
    run.TapWorld({0.0f, 3.3f});
    run.Frames(3);
    ASSERT_FALSE(run.Get<MinisceneStarter>("Lectern").IsActivated);
    run.Seconds(0.6f);

    const std::vector<int> taps = test::TileSolution(Arrangement());
    ASSERT_FALSE(taps.empty());
    for (int n : taps) {
        ASSERT_TRUE(Piece(n).Collider()->Enabled()) << "tile " << n;
        Tap(n);
        WaitForSlide();
    }
    EXPECT_EQ(Arrangement(), (TileBoard{1, 2, 3, 4, 5, 6, 7, 8, 0}));
    ASSERT_TRUE(Board().IsSolved());

    // The key from the niche opens the door; the doorway leads on.
    ASSERT_TRUE(test::TakeItem(run, {2.9f, 1.5f}, "Key"));
    ASSERT_TRUE(test::DragItemTo(run, "Key", {6.5f, 0.6f}));
    run.FramesUntil([&] { return !Inventory::Get()->InInventory("Key"); }, 900);
    EXPECT_FALSE(Inventory::Get()->InInventory("Key")) << "the key went into the lock";
    run.Seconds(2.0f);
    run.TapWorld({6.5f, 0.8f});
    run.FramesUntil([&] { return run.World().Scenes().ActiveSceneIndex() == 2; }, 1200);
    EXPECT_EQ(run.World().Scenes().ActiveSceneIndex(), 2);
}

}  // namespace
}  // namespace veldgrim
