#pragma once
// The skull that leaves once a ritual board is done: it plays its "Disappear" animation while
// the red pentagram fades in up to MaxAlpha.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class SkullDeactivator : public vg::Component {
  public:
    static constexpr const char* kTrigger = "Disappear";

    std::vector<vg::Ref<vg::SpriteRenderer>> RedPentagram;
    float MaxAlpha = 0;

    void Disappear();
    // Animation event at the end of "Disappear".
    void DeactivateMe();
    bool Fading() const { return _PentaApp; }

    void Awake() override;
    void Update() override;

  private:
    friend struct SkullDeactivatorDescription;
    vg::Ref<vg::Animator> _Anim;
    bool _PentaApp = false;
};

}  // namespace veldgrim
