#pragma once
// The fewest taps that put a 3x3 sliding tile board in order (1 to 8 row by row, the empty slot
// last), found breadth-first over the board's arrangements; each tap names the tile to slide.
#include <algorithm>
#include <array>
#include <map>
#include <queue>
#include <vector>

namespace veldgrim::test {

using TileBoard = std::array<int, 9>;  // row by row; 0 is the empty slot

inline std::vector<int> TileSolution(const TileBoard& start) {
    const TileBoard goal{1, 2, 3, 4, 5, 6, 7, 8, 0};
    std::map<TileBoard, TileBoard> from{{start, start}};
    std::queue<TileBoard> queue;
    queue.push(start);
    while (!queue.empty() && !from.count(goal)) {
        const TileBoard board = queue.front();
        queue.pop();
        const int hole = static_cast<int>(std::find(board.begin(), board.end(), 0) - board.begin());
        const int r = hole / 3, c = hole % 3;
        for (auto [dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
            if (r + dr < 0 || r + dr > 2 || c + dc < 0 || c + dc > 2) continue;
            TileBoard next = board;
            std::swap(next[hole], next[(r + dr) * 3 + c + dc]);
            if (from.emplace(next, board).second) queue.push(next);
        }
    }
    std::vector<int> taps;
    if (!from.count(goal)) return taps;
    for (TileBoard at = goal; at != start; at = from.at(at)) {
        const TileBoard& before = from.at(at);
        // The tapped tile is where the empty slot is after the move.
        taps.push_back(before[std::find(at.begin(), at.end(), 0) - at.begin()]);
    }
    std::reverse(taps.begin(), taps.end());
    return taps;
}

}  // namespace veldgrim::test
