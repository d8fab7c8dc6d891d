#pragma once
// Once told to, the hero follows the bird wherever it goes, to use it when he reaches it.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class FollowBird : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Bird;

    void FollowBirdy() { _Following = true; }
    bool Following() const { return _Following; }

    void Update() override;

  private:
    friend struct FollowBirdDescription;
    bool _Following = false;
};

}  // namespace veldgrim
