#pragma once
// The lady who walks with the hero at the end of her scene: sent to her place, drawn in front of
// everything, and her arrival finishes the scene.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class FinishScript;

class ChlopekLadyScript : public vg::Component {
  public:
    static constexpr int kFrontOrder = 130;

    vg::Ref<FinishScript> Finish;

    // Fires "Go".
    void GoToPlace();
    // Sets "Move".
    void Move(bool moving);
    void EnableMyRenderers();
    void Finished();
};

}  // namespace veldgrim
