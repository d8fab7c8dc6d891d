#pragma once
// The stars of a constellation button: one twinkling star at each point of its polygon outline.
// Highlighted they shine; otherwise they show exactly while the button's outline takes taps.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class PolygonCollider2D;
}  // namespace vg

namespace veldgrim {

class StarShineController : public vg::Component {
  public:
    static constexpr const char* kShineBool = "Active";

    // An inactive scene object copied once per star.
    vg::Ref<vg::SceneObject> StarShine;
    std::vector<glm::vec2> StarPositions;
    std::vector<vg::Ref<vg::SceneObject>> Stars;

    void Highlight();
    void UnHighlight();
    bool Highlit() const { return _Highlit; }

    void Awake() override;
    void Update() override;

  private:
    friend struct StarShineControllerDescription;
    // The stars are made once, whichever asks first: a constellation shown in the same activation
    // may highlight them before this component woke.
    void MakeStars();
    void SetShine(bool shine);

    vg::Ref<vg::PolygonCollider2D> _MyCollider;
    bool _Highlit = false;
    bool _Made = false;
};

}  // namespace veldgrim
