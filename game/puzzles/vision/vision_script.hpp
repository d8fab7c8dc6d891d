#pragma once
// The vision: a full-screen black veil fades in, opens on the vision camera's view and fades out;
// after a pause (cut short by a press) it fades in again, the room is changed behind it, and the
// last fade-out finishes the scene.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Image;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class CameraForcedMovement;
class FinishScript;

class VisionScript : public vg::Component {
  public:
    // The opaque veil's fade speed grows by this much once it has covered the screen.
    static constexpr float kSpeedUp = 2.5f;

    vg::Ref<vg::SceneObject> Door;
    vg::Ref<vg::SceneObject> Particles;
    vg::Ref<vg::SceneObject> BallDust;
    vg::Ref<vg::SceneObject> Blackout2;
    vg::Ref<vg::SceneObject> cam2;
    vg::Ref<vg::SceneObject> VisionBurst;
    vg::Ref<CameraForcedMovement> CamMover;
    float AlphaSpeed = 1.0f;
    float DelayTimer = 0;
    float ogDelayTimer = 0;
    std::vector<vg::Ref<vg::SceneObject>> ToDisable;
    vg::Ref<FinishScript> Finish;
    vg::Ref<vg::SpriteRenderer> VisionDouble;

    bool SecondGo() const { return _SecondGo; }
    bool Opaque() const { return _Opaque; }
    float Alpha() const { return _A; }

    void Awake() override;
    void Update() override;

  private:
    friend struct VisionScriptDescription;
    void FirstPass(float dt);
    void SecondPass(float dt);
    void CoverTheChange();
    void Tint();

    bool _SecondGo = false;
    bool _Opaque = false;
    vg::Ref<vg::Image> _MyImage;
    float _A = 0;
    float _OgAlphaSpeed = 0;
};

}  // namespace veldgrim
