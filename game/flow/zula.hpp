#pragma once
// The queen of the last scene: she comes forward to her place before the mirror, struggles while
// the true ending darkens the room, and walks off to whichever finish the ending reaches.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

class PathMover;

class Zula : public vg::Component {
  public:
    vg::Ref<vg::Animator> MyAnimator;
    vg::Ref<vg::SceneObject> FakeFinish;
    vg::Ref<vg::SceneObject> TrueFinish;
    vg::Ref<vg::SceneObject> InitialPos;

    void GoToFakeFinish();
    void GoToTrueFinish();
    void Struggle();
    void EndStruggle();

    void Start() override;
    void Update() override;

  private:
    friend struct ZulaDescription;
    void WalkTo(const vg::Ref<vg::SceneObject>& target);
    void Fire(const char* trigger);

    vg::Ref<PathMover> _MyPathMover;
    // Set until the first frame's walk to her place has started.
    bool _InitialPos = true;
};

}  // namespace veldgrim
