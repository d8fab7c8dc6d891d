#pragma once
// Hides the water under one of the scene's holes, drawn at random, and warms its neighbours in the
// list; the spout of the same index is the one that can be dug to the water.
#include <vector>

#include "engine/core/ref.hpp"
#include "game/core/singletons/singletons.hpp"

namespace veldgrim {

class WaterHole;
class WaterSpoutScript;

class WaterHoleManager : public SceneSingleton<WaterHoleManager> {
  public:
    std::vector<vg::Ref<WaterHole>> waterHoleList;
    std::vector<vg::Ref<WaterSpoutScript>> waterSpoutScript;

    // Checks the list, then draws the water hole.
    void InitWaterHoles();
    // Draws the water hole and sets every hole's weight and the correct spout.
    void RandomWeights();
    int CorrectHoleIndex() const { return _CorrectHoleIndex; }
    // The spout index-aligned with the hole, or none.
    WaterSpoutScript* SpoutOf(const WaterHole& hole) const;

    void Start() override { InitWaterHoles(); }

  private:
    friend struct WaterHoleManagerDescription;
    int _CorrectHoleIndex = -1;
};

}  // namespace veldgrim
