#pragma once
// A pipe board built in code on a headless world: 6 rows of 5 tiles under "PipeSlots", the inlet
// at row 0, column 0. Cases set kinds and states tile by tile and trace it.
#include <string>
#include <vector>

#include "game/puzzles/pipes/pipe_script.hpp"
#include "game/puzzles/pipes/pipe_slots_manager.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim::test {

inline constexpr int kBoardRows = 6;
inline constexpr int kBoardColumns = 5;

struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
    auto operator<=>(const Cell&) const = default;
};

class PipeBoard {
  public:
    // Builds the board and runs its first frame (the tiles find their neighbours).
    explicit PipeBoard(SceneWorld& run);
    // Destroys the board and runs a frame, so the next board is the only "PipeSlots".
    ~PipeBoard();
    PipeBoard(const PipeBoard&) = delete;
    PipeBoard& operator=(const PipeBoard&) = delete;

    PipeScript& Tile(Cell cell) { return *tiles_.at(Index(cell)); }
    PipeSlotsManager& Manager() { return *manager_; }
    // The inlet hands its water to the tile right of it or below it.
    void InletTo(Cell cell);
    // Sets every tile but the inlet from a grid of tokens, row by row: a kind letter (S, T, C, E)
    // and a state digit, e.g. "S1 T3 C0 E2 S0".
    void Set(const std::vector<std::string>& rows);
    // The cells of the traced path, in order.
    std::vector<Cell> TracedPath();

    static int Index(Cell cell) { return cell.row * kBoardColumns + cell.column; }

  private:
    SceneWorld& run_;
    vg::SceneObject* board_ = nullptr;
    PipeSlotsManager* manager_ = nullptr;
    std::vector<PipeScript*> tiles_;
};

}  // namespace veldgrim::test
