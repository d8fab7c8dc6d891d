#pragma once
// What the shipped scene list holds, for tests that need a scene of a kind rather than an index
// that changes as scenes are built.
#include <string>
#include <vector>

namespace veldgrim::test {

// The indices of data/scenes.json, each scene file once (its first index).
std::vector<int> DistinctScenes();

// The names of every scene file in data/scenes/ (without ".json"), sorted.
std::vector<std::string> ShippedSceneNames();

// The first index of data/scenes.json that still loads the placeholder scene; -1 when none does.
int FirstPlaceholderScene();

}  // namespace veldgrim::test
