#pragma once
// The way out of the village: once the child and the hero have both stepped into it, the scene's
// finish fades out at once.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class ChildFinishCollider : public vg::Component {
  public:
    static constexpr const char* kChildArea = "ChildFinishCollider";
    static constexpr const char* kHeroArea = "PlayerCollider";

    vg::Ref<vg::SceneObject> FinishObject;

    bool AllReady() const { return _AllReady; }

    void Update() override;
    void OnTriggerEnter2D(vg::Collider2D& other) override;

  private:
    friend struct ChildFinishColliderDescription;
    bool _PlayerReady = false;
    bool _ChildReady = false;
    bool _AllReady = false;
    bool _Check = true;
};

}  // namespace veldgrim
