#pragma once
// Keeps an object untouchable while the collectables' tutorial picture is shown, and for good
// lets it be touched from the first frame the picture is gone.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Collider2D;
}  // namespace vg

namespace veldgrim {

class TutorialArtemisiaBlock : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> TutorialArtemisia;
    bool _Done = false;

    void Start() override;
    void Update() override;

  private:
    vg::Ref<vg::Collider2D> _MyCol;
};

}  // namespace veldgrim
