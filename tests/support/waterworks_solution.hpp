#pragma once
// The taps that solve the waterworks' pipe board from the states its tiles show: the winding path
// from the inlet to the outlet, and how often each tile on it must be tapped to carry it.
#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "game/puzzles/pipes/gears_and_pipes_script.hpp"
#include "game/puzzles/pipes/pipe_script.hpp"
#include "game/puzzles/pipes/spinning_wheel.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim::test {

struct BoardTap {
    int row = 0;
    int column = 0;
    int taps = 0;
};

inline bool HeroIdle(vg::World& world) {
    const PlayerCharacter* hero = PlayerCharacter::Find(world);
    const vg::Animator* animator = hero ? hero->Animator() : nullptr;
    return animator && animator->GetCurrentState().IsName("Idle");
}

// Taps in the waterworks for any run that taps at world points and steps frames (the chapter's
// run and the puzzle world alike).
template <class Run>
glm::vec2 WorldPointOf(Run& run, const std::string& path) {
    const glm::vec3 p = run.Object(path).GetTransform().Position();
    return {p.x, p.y};
}

// Steps until `done` holds or `limit` frames ran; whether it holds (the runs report that
// differently).
template <class Run, class Done>
bool Until(Run& run, Done done, int limit) {
    run.FramesUntil(done, limit);
    return done();
}

// A tap on a wheel: the hero walks over and turns it; true once the turn is over and he stands.
template <class Run>
bool TurnWheel(Run& run, const std::string& wheel) {
    auto& turning = run.template Get<SpinningWheel>(wheel);
    run.TapWorld(WorldPointOf(run, wheel));
    return Until(
               run, [&] { return turning.IsRotating(); }, 60 * 8) &&
           Until(
               run, [&] { return !turning.IsRotating(); }, 60 * 4) &&
           Until(
               run, [&] { return HeroIdle(run.World()); }, 60 * 2);
}

// A tap on a gear or lever: the hero walks over and uses it; true once `section` has settled
// where it must now stand and he stands.
template <class Run>
bool TurnControl(Run& run, const std::string& control, const std::string& section, bool right) {
    auto& turned = run.template Get<GearsAndPipesScript>(section);
    run.TapWorld(WorldPointOf(run, control));
    return Until(
               run, [&] { return turned.RightPosition == right; }, 60 * 8) &&
           Until(
               run, [&] { return HeroIdle(run.World()); }, 60 * 2);
}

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
