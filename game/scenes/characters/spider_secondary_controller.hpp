#pragma once
// One spider of the cave, in its hiding place above one stretch of the floor: shown while the
// hero is below it, hidden in its crevice otherwise.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class SpiderSecondaryController : public vg::Component {
  public:
    std::vector<vg::Ref<vg::SpriteRenderer>> BodyRenderers;
    vg::Ref<vg::Animator> MyAnimator;

    void ShowBody(bool show);
    void Fire(const std::string& trigger);
    // Dies where it is; whatever it was about to do is dropped.
    void Kill();
    vg::Animator* Animator() const;
};

}  // namespace veldgrim
