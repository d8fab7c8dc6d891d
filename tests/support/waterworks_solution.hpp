#pragma once
// The taps that solve the waterworks' pipe board from the states its tiles show: the winding path
// from the inlet to the outlet, and how often each tile on it must be tapped to carry it.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "game/puzzles/pipes/pipe_script.hpp"

namespace veldgrim::test {

struct BoardTap {
    int row = 0;
    int column = 0;
    int taps = 0;
};

inline std::string WaterworksTilePath(int row, int column) {
    return "MiniScene/PipeSlots/Row " + std::to_string(row) + "/Pipe " + std::to_string(column);
}

inline std::vector<BoardTap> WaterworksBoardTaps(vg::World& world) {
    // Each tile of the path with the states that carry the water along it.
    struct Step {
        int row, column;
        std::vector<int> states;
    };
    static const std::vector<Step> path = {
        {0, 1, {1, 3}}, {0, 2, {3}},          {1, 2, {0, 2}}, {2, 2, {2}},
        {2, 1, {0}},    {3, 1, {0, 1, 2, 3}}, {4, 1, {1}},    {4, 2, {1, 3}},
        {5, 2, {1}},    {5, 3, {1, 3}},       {5, 4, {1, 3}},
    };
    std::vector<BoardTap> taps;
    for (const Step& step : path) {
        const vg::SceneObject* tile = world.Find(WaterworksTilePath(step.row, step.column));
        const PipeScript* pipe = tile ? tile->GetComponent<PipeScript>() : nullptr;
        const int state = pipe ? pipe->MyState : 0;
        int count = 0;
        while (count < 4 && std::find(step.states.begin(), step.states.end(),
                                      (state + count) % 4) == step.states.end())
            ++count;
        taps.push_back({step.row, step.column, count});
    }
    return taps;
}

}  // namespace veldgrim::test
