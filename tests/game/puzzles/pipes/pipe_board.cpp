/*
 * Builds a grid of pipe tiles under one board object and lets the real manager trace water through
 * it. The constructor creates the tiles, makes the first one the inlet and runs a frame; Set then
 * overwrites the other tiles, and TracedPath turns the manager's path back into cells. Set and
 * InletTo find tiles through one flat list, so its order must match Index.
 */
#include "tests/game/puzzles/pipes/pipe_board.hpp"

#include <sstream>
#include <stdexcept>

#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "game/puzzles/pipes/row_controller.hpp"

namespace veldgrim::test {

PipeBoard::PipeBoard(SceneWorld& run) : run_(run) {
    vg::World& world = run.World();
    vg::SceneObject& board = world.CreateObject(PipeSlotsManager::kObjectName);
    board_ = &board;
    for (int r = 0; r < kBoardRows; ++r) {
        vg::SceneObject& row = world.CreateObject("Row " + std::to_string(r), &board);
        row.AddComponent<RowController>();
        for (int c = 0; c < kBoardColumns; ++c) {
            vg::SceneObject& tile = world.CreateObject("Pipe " + std::to_string(c), &row);
            // The row objects are never moved, so the tile's own position carries both numbers:
            // row 2, column 3 lies at (3, -2).
            tile.GetTransform().SetLocalPosition({c, -r, 0});
            tile.AddComponent<vg::BoxCollider2D>();
            // Pushed row by row to match Index: row 2, column 3 is entry 2 * 5 + 3 = 13.
            tiles_.push_back(tile.AddComponent<PipeScript>());
        }
    }
    // Made last: when it wakes it lists the rows and tiles already under it.
    manager_ = board.AddComponent<PipeSlotsManager>();
    PipeScript& inlet = *tiles_.front();
    inlet.IAmTheBeggining = true;
    inlet.Receives = true;
    inlet.MyState = 1;
    run.Frame();
    InletTo({0, 1});
}

PipeBoard::~PipeBoard() {
    run_.World().Destroy(*board_);
    run_.Frame();
}

void PipeBoard::InletTo(Cell cell) { tiles_.front()->SetTarget(&Tile(cell)); }

void PipeBoard::Set(const std::vector<std::string>& rows) {
    if (rows.size() != kBoardRows) throw std::invalid_argument("a board has six rows");
    for (int r = 0; r < kBoardRows; ++r) {
        std::istringstream tokens(rows[static_cast<size_t>(r)]);
        for (int c = 0; c < kBoardColumns; ++c) {
            std::string token;
            tokens >> token;
            if (token.size() != 2) throw std::invalid_argument("bad tile token: " + token);
            // Its token is ignored, but it must still be present and two characters long.
            if (r == 0 && c == 0) continue;  // the inlet keeps its own set-up
            PipeScript& tile = Tile({r, c});
            const std::string kinds = "STCE";
            const auto kind = kinds.find(token[0]);
            if (kind == std::string::npos) throw std::invalid_argument("bad kind: " + token);
            // The letter's place in "STCE" becomes the enum value, so 'C' gives 2; the two orders
            // must stay the same.
            tile.MyKind = static_cast<PipeScript::Kind>(kind);
            tile.MyState = token[1] - '0';
        }
    }
}

std::vector<Cell> PipeBoard::TracedPath() {
    manager_->Trace();
    std::vector<Cell> cells;
    for (const auto& step : manager_->Path) {
        const auto* tile = step ? step->GetComponent<PipeScript>() : nullptr;
        if (!tile) throw std::runtime_error("the path holds something that is no tile");
        cells.push_back({tile->MyRowIndex, tile->MyIndex});
    }
    return cells;
}

}  // namespace veldgrim::test
