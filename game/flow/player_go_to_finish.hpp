#pragma once
// Walks the hero to the finish point after a delay, taking his controls away meanwhile.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

class PlayerGoToFinish : public UsableItem {
  public:
    vg::Ref<vg::SceneObject> FinishPosition;
    PathMover::DestinationDirection DestDir = PathMover::DestinationDirection::Free;
    float DelayGoTo = 0;
    bool check = false;   // the walk was started
    bool Finish = false;  // counting down to the walk
    bool InLove = false;

    // Called on every frame of a forced finish: only the countdown, no use-reaction side effects.
    void Use() override { Finish = true; }
    void PlayerGo() { Finish = true; }

    void Update() override;
};

}  // namespace veldgrim
