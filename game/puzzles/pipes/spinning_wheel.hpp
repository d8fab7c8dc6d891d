#pragma once
// A castle wheel the hero turns. Each use turns the wheel's picture a quarter and raises
// OnRotation, to which the pipes it drives are listening; OnComplete follows when the turn ends.
#include <glm/glm.hpp>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class AudioSource;
}  // namespace vg

namespace veldgrim {

class SpinningWheel : public UsableItem {
  public:
    static constexpr const char* _AnimationType = "PickMed";

    vg::Event<> OnRotation;
    vg::Event<> OnComplete;

    void Use() override;
    bool IsRotating() const { return _IsRotating; }

    void Awake() override;

  private:
    friend struct SpinningWheelDescription;
    vg::Routine TurnAfterDelay();
    void TurnPicture();

    vg::Ref<vg::SceneObject> _ObjectToRotate;
    vg::Ref<vg::AudioSource> _SoundToPlay;
    float _RotationDuration = 0.5f;
    float _RotationDelay = 0.5f;
    glm::vec3 _RotationVector{0.0f, 0.0f, 90.0f};
    bool _IsRotating = false;
};

}  // namespace veldgrim
