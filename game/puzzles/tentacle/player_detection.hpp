#pragma once
// What a tentacle or a falling hazard does when it touches the hero: he stops, plays his caught
// or hit animation and hangs on at the attach point, which ends the escape run.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class PlayerDetection_tentacle : public vg::Component {
  public:
    bool PlayerCatched = false;

    void Start() override;
    void OnTriggerEnter2D(vg::Collider2D& other) override;

  private:
    friend struct PlayerDetectionDescription;
    vg::Ref<vg::SceneObject> _AttachPlace;  // the second child
};

class PlayerDetection_hazard : public vg::Component {
  public:
    bool PlayerOverhelmed = false;

    void Start() override;
    void OnTriggerEnter2D(vg::Collider2D& other) override;

  private:
    friend struct PlayerDetectionDescription;
    vg::Ref<vg::SceneObject> _AttachPoint;  // the first child
};

}  // namespace veldgrim
