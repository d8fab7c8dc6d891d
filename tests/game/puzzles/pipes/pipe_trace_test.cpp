// The board's water trace and its solved check, against an independent model: each tile's
// channels are its unturned channels turned a quarter per state, and water is followed port by
// port from the inlet (a flood fill over a graph where every port has at most one way on).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/puzzles/pipes/pipe_board.hpp"

namespace veldgrim {
namespace {

using test::Cell;
using test::kBoardColumns;
using test::kBoardRows;
using test::PipeBoard;

constexpr int kTiles = kBoardRows * kBoardColumns;

// ---- The model: sides as compass points, channels turned geometrically. ----
enum Dir { kLeft, kUp, kRight, kDown };
using Channel = std::pair<Dir, Dir>;

// A quarter turn anticlockwise, the way a tap turns a tile on screen.
Dir Quarter(Dir d) {
    switch (d) {
        case kLeft:
            return kDown;
        case kUp:
            return kLeft;
        case kRight:
            return kUp;
        case kDown:
            return kRight;
    }
    return d;
}
Dir Opposite(Dir d) { return static_cast<Dir>((d + 2) % 4); }
Cell Step(Cell c, Dir d) {
    static const std::array<std::pair<int, int>, 4> delta{{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};
    return {c.row + delta[d].first, c.column + delta[d].second};
}
bool OnBoard(Cell c) {
    return c.row >= 0 && c.row < kBoardRows && c.column >= 0 && c.column < kBoardColumns;
}

// The pictures as drawn (state 0): a straight pipe up-down, a turn right-down, the double turn
// left-up and right-down, the pass-through both ways.
std::vector<Channel> Unturned(char kind) {
    switch (kind) {
        case 'S':
            return {{kUp, kDown}};
        case 'T':
            return {{kRight, kDown}};
        case 'C':
            return {{kLeft, kUp}, {kRight, kDown}};
        case 'E':
            return {{kLeft, kRight}, {kUp, kDown}};
    }
    return {};
}
std::optional<Dir> ModelExit(char kind, int state, Dir entry) {
    for (Channel ch : Unturned(kind)) {
        for (int i = 0; i < state; ++i)
            ch = {Quarter(ch.first), Quarter(ch.second)};
        if (ch.first == entry) return ch.second;
        if (ch.second == entry) return ch.first;
    }
    return std::nullopt;
}

struct Model {
    std::array<char, kTiles> kind{};
    std::array<int, kTiles> state{};
    Cell inletTarget{0, 1};
};

int IndexOf(Cell c) { return PipeBoard::Index(c); }

// The tiles water visits from the inlet, in order, until it stops or comes back to a port it
// already passed.
struct Flow {
    std::vector<Cell> tiles;
    bool looped = false;
};
Flow Flood(const Model& m) {
    Flow flow;
    const Cell inlet{0, 0};
    std::set<std::pair<int, int>> seen;  // (tile, side entered)
    flow.tiles.push_back(inlet);
    auto entryFromInlet = [&] {
        for (int d = 0; d < 4; ++d)
            if (Step(m.inletTarget, static_cast<Dir>(d)) == inlet) return static_cast<Dir>(d);
        return kLeft;
    };
    Cell at = m.inletTarget;
    Dir entry = entryFromInlet();
    while (true) {
        if (!seen.insert({IndexOf(at), at == inlet ? -1 : entry}).second) {
            flow.looped = true;
            return flow;
        }
        flow.tiles.push_back(at);
        if (at == inlet) {
            at = m.inletTarget;
            entry = entryFromInlet();
            continue;
        }
        const std::optional<Dir> exit = ModelExit(m.kind[IndexOf(at)], m.state[IndexOf(at)], entry);
        if (!exit) return flow;
        const Cell next = Step(at, *exit);
        if (!OnBoard(next)) return flow;
        at = next;
        entry = Opposite(*exit);
    }
}

// Solved when the water reaches both tiles, within the one step per tile the trace allows.
bool ModelSolved(const Model& m, const Flow& flow, Cell zero, Cell end) {
    const size_t steps = std::min(flow.tiles.size(), static_cast<size_t>(kTiles));
    const std::set<Cell> reached(flow.tiles.begin(), flow.tiles.begin() + static_cast<long>(steps));
    return reached.contains(zero) && reached.contains(end) && m.state[IndexOf(end)] % 2 == 1;
}

// ---- Running a model on the real board. ----
void Apply(PipeBoard& board, const Model& m) {
    for (int i = 1; i < kTiles; ++i) {
        PipeScript& tile = board.Tile({i / kBoardColumns, i % kBoardColumns});
        tile.MyKind = static_cast<PipeScript::Kind>(std::string("STCE").find(m.kind[i]));
        tile.MyState = m.state[i];
    }
    board.InletTo(m.inletTarget);
}

Model FromRows(const std::vector<std::string>& rows) {
    Model m;
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c) {
            const std::string& line = rows[static_cast<size_t>(r)];
            const size_t at = static_cast<size_t>(c) * 3;
            m.kind[IndexOf({r, c})] = line.at(at);
            m.state[IndexOf({r, c})] = line.at(at + 1) - '0';
        }
    return m;
}

// The real trace agrees with the model: the same tiles in the same order while the water runs
// free; a loop goes round until the path holds one entry per tile of the board.
void ExpectAgrees(PipeBoard& board, const Model& m, Cell zero, Cell end, const std::string& what) {
    SCOPED_TRACE(what);
    Apply(board, m);
    board.Manager().PathZero.Reset(&board.Tile(zero).Object());
    board.Manager().PathEnd.Reset(&board.Tile(end).Object());
    const std::vector<Cell> traced = board.TracedPath();
    const Flow flow = Flood(m);
    if (!flow.looped && flow.tiles.size() <= static_cast<size_t>(kTiles)) {
        EXPECT_EQ(traced, flow.tiles);
    } else {
        ASSERT_EQ(traced.size(), static_cast<size_t>(kTiles)) << "a loop runs one step per tile";
        const size_t shared = std::min(flow.tiles.size(), traced.size());
        EXPECT_EQ(
            std::vector<Cell>(traced.begin(), traced.begin() + static_cast<long>(shared)),
            std::vector<Cell>(flow.tiles.begin(), flow.tiles.begin() + static_cast<long>(shared)));
        if (flow.tiles.size() <= traced.size()) {
            EXPECT_EQ(std::set<Cell>(traced.begin(), traced.end()),
                      std::set<Cell>(flow.tiles.begin(), flow.tiles.end()));
        }
    }
    EXPECT_FALSE(board.Manager().Solved());
    board.Manager().Check();
    EXPECT_EQ(board.Manager().Solved(), ModelSolved(m, flow, zero, end))
        << "flow " << flow.tiles.size() << (flow.looped ? " looped" : "") << ", traced "
        << traced.size() << ", zero " << zero.row << zero.column << ", end " << end.row
        << end.column << " state " << m.state[IndexOf(end)];
}

class PipeTraceTest : public ::testing::Test {
  protected:
    test::SceneWorld run{test::SceneWorldOptions{}.NoPreferences()};
};

// Cases drawn by hand: the rows of the board (the inlet, top left, feeds the tile right of it
// unless the case says below), the two tiles the path must hold, and what must come out.
struct TraceCase {
    const char* name;
    std::vector<std::string> rows;
    Cell inletTarget;
    Cell zero, end;
    std::vector<Cell> path;
    bool solved;
};

const std::vector<TraceCase>& Cases() {
    static const std::vector<TraceCase> cases = {
        {"a straight run to the right edge, the end turned across",
         {"S1 S1 S1 S1 S1", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0",
          "S0 S0 S0 S0 S0"},
         {0, 1},
         {0, 1},
         {0, 4},
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
         true},
        {"the same run with the end in state 3",
         {"S1 S1 S1 S1 S3", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0",
          "S0 S0 S0 S0 S0"},
         {0, 1},
         {0, 1},
         {0, 4},
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
         true},
        {"the end reached but upright (state 2) does not solve",
         {"S1 S1 S1 T3 S0", "S0 S0 S0 S2 S0", "S0 S0 S0 S2 S0", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0",
          "S0 S0 S0 S0 S0"},
         {0, 1},
         {0, 1},
         {2, 3},
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}},
         false},
        {"a tile not turned to take the water ends the path on itself",
         {"S1 S1 S0 S1 S1", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0",
          "S0 S0 S0 S0 S0"},
         {0, 1},
         {0, 1},
         {0, 4},
         {{0, 0}, {0, 1}, {0, 2}},
         false},
        {"the end tile turned across but never reached",
         {"S1 S1 S0 S1 S1", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0",
          "S0 S0 S0 S0 S1"},
         {0, 1},
         {0, 1},
         {5, 4},
         {{0, 0}, {0, 1}, {0, 2}},
         false},
        {"the inlet feeding downwards, down the left edge and out of the board's bottom",
         {"S1 S0 S0 S0 S0", "S0 S0 S0 S0 S0", "S2 S0 S0 S0 S0", "E1 S0 S0 S0 S0", "S0 S0 S0 S0 S0",
          "S0 S0 S0 S0 S0"},
         {1, 0},
         {1, 0},
         {5, 0},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}},
         false},
        {"turns and a double turn wind down to the end, which counts once reached, turned across",
         {"S1 T3 S0 S0 S0", "S0 T1 T3 S0 S0", "S0 S0 C1 T3 S0", "S0 S0 S0 T1 T3", "S0 S0 S0 S0 S2",
          "S0 S0 S0 S0 S1"},
         {0, 1},
         {0, 1},
         {5, 4},
         {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}, {5, 4}},
         true},
        {"the other two turns: up-left and right-down",
         {"S1 S1 T3 S0 S0", "S0 T0 T2 S0 S0", "S0 S2 S0 S0 S0", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0",
          "S0 S0 S0 S0 S0"},
         {0, 1},
         {0, 1},
         {5, 1},
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}},
         false},
        {"the pass-through crossed twice: once along, once across",
         {"S1 E0 T3 S0 S0", "S0 T1 T2 S0 S0", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0",
          "S0 S0 S0 S0 S0"},
         {0, 1},
         {0, 1},
         {0, 1},
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {0, 1}},
         false},
        {"a loop back into the inlet goes round until the path has a step per tile",
         {"S1 T3 S0 S0 S0", "T1 T2 S0 S0 S0", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0",
          "S0 S0 S0 S0 S0"},
         {0, 1},
         {0, 1},
         {5, 4},
         {},
         false},
    };
    return cases;
}

TEST_F(PipeTraceTest, HandDrawnBoardsTraceAndSolveAsDrawn) {
    for (const TraceCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Model m = FromRows(c.rows);
        m.inletTarget = c.inletTarget;
        PipeBoard fresh(run);
        Apply(fresh, m);
        fresh.Manager().PathZero.Reset(&fresh.Tile(c.zero).Object());
        fresh.Manager().PathEnd.Reset(&fresh.Tile(c.end).Object());
        const std::vector<Cell> traced = fresh.TracedPath();
        if (c.path.empty()) {
            EXPECT_EQ(traced.size(), static_cast<size_t>(kTiles));
            EXPECT_EQ(std::set<Cell>(traced.begin(), traced.end()),
                      (std::set<Cell>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
        } else {
            EXPECT_EQ(traced, c.path);
        }
        fresh.Manager().Check();
        EXPECT_EQ(fresh.Manager().Solved(), c.solved);
        EXPECT_EQ(ModelSolved(m, Flood(m), c.zero, c.end), c.solved) << "the model agrees";
    }
}

// Random boards, and boards with a random winding path laid through them and then partly
// scrambled, so the sweep meets long paths, loops, crossings and solved boards.
Model RandomBoard(std::mt19937& rng) {
    Model m;
    std::uniform_int_distribution<int> kind(0, 3), state(0, 3);
    for (int i = 0; i < kTiles; ++i) {
        m.kind[i] = "STCE"[kind(rng)];
        m.state[i] = state(rng);
    }
    m.kind[0] = 'S';  // the inlet as the board has it
    m.state[0] = 1;
    m.inletTarget = rng() % 2 ? Cell{0, 1} : Cell{1, 0};
    return m;
}

// Lays a self-avoiding walk from the inlet's target and picks, for each tile on it, a kind and
// state whose channels carry the water on; returns the walk's last tile.
Cell CarvePath(Model& m, std::mt19937& rng) {
    std::set<Cell> used{{0, 0}};
    Cell at = m.inletTarget;
    Dir entry = at == Cell{0, 1} ? kLeft : kUp;
    Cell last = at;
    while (true) {
        used.insert(at);
        last = at;
        std::vector<Dir> ways;
        for (int d = 0; d < 4; ++d) {
            const Cell next = Step(at, static_cast<Dir>(d));
            if (static_cast<Dir>(d) != entry && OnBoard(next) && !used.contains(next))
                ways.push_back(static_cast<Dir>(d));
        }
        if (ways.empty() || rng() % 12 == 0) break;
        const Dir exit = ways[rng() % ways.size()];
        std::vector<std::pair<char, int>> fits;
        for (char k : std::string("STCE"))
            for (int s = 0; s < 4; ++s)
                if (ModelExit(k, s, entry) == exit) fits.emplace_back(k, s);
        const auto [k, s] = fits[rng() % fits.size()];
        m.kind[IndexOf(at)] = k;
        m.state[IndexOf(at)] = s;
        at = Step(at, exit);
        entry = Opposite(exit);
    }
    return last;
}

TEST_F(PipeTraceTest, SeededRandomBoardsTraceLikeTheModel) {
    auto board = std::make_unique<PipeBoard>(run);
    std::mt19937 rng(20270101);
    int solved = 0, looped = 0, long_paths = 0;
    for (int round = 0; round < 600; ++round) {
        Model m = RandomBoard(rng);
        Cell zero{static_cast<int>(rng() % kBoardRows), static_cast<int>(rng() % kBoardColumns)};
        Cell end{static_cast<int>(rng() % kBoardRows), static_cast<int>(rng() % kBoardColumns)};
        if (round % 2 == 1) {
            end = CarvePath(m, rng);
            zero = m.inletTarget;
            for (int i = 1; i < kTiles; ++i)
                if (rng() % 10 == 0) m.state[i] = static_cast<int>(rng() % 4);
        }
        const Flow flow = Flood(m);
        solved += ModelSolved(m, flow, zero, end);
        looped += flow.looped;
        long_paths += flow.tiles.size() >= 10;
        ExpectAgrees(*board, m, zero, end, "round " + std::to_string(round));
        // Solving locks the board for good; the next round needs a fresh one.
        if (board->Manager().Solved()) {
            board.reset();
            board = std::make_unique<PipeBoard>(run);
        }
    }
    // The sweep is only worth something if it reached every kind of outcome.
    EXPECT_GT(solved, 20);
    EXPECT_GT(looped, 5);
    EXPECT_GT(long_paths, 50);
}

}  // namespace
}  // namespace veldgrim
