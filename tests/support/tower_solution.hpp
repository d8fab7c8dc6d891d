#pragma once
// The least moves that take the tower's pieces from stick 0 to stick 2, as (from, to) pairs.
#include <utility>
#include <vector>

namespace veldgrim::test {

inline std::vector<std::pair<int, int>> TowerSolution(int pieces = 4) {
    std::vector<std::pair<int, int>> moves;
    auto solve = [&](auto& self, int n, int from, int to, int via) -> void {
        if (n == 0) return;
        self(self, n - 1, from, via, to);
        moves.emplace_back(from, to);
        self(self, n - 1, via, to, from);
    };
    solve(solve, pieces, 0, 2, 1);
    return moves;
}

}  // namespace veldgrim::test
