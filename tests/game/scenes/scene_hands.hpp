#pragma once
// What a scene test does with the hero's hands as a player would: wait for something to happen,
// take an item lying in the scene by a tap, select a held item as a tap on its icon does.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
class Inventory;
}

namespace veldgrim::test {

class SceneHands {
  public:
    explicit SceneHands(PuzzleWorld& run) : run_(run) {}

    Inventory& Items();
    bool WaitFor(const std::function<bool()>& done, float seconds);
    // Taps the item after `pause` seconds; true once it is held, and then its action settled.
    bool Take(glm::vec2 at, const std::string& item, float pause = 0);
    void Select(const std::string& item);

  private:
    PuzzleWorld& run_;
};

}  // namespace veldgrim::test
