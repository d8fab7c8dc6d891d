#pragma once
// Scrolls the escape sequence's background downwards at a steady speed. The scroll time reached
// at a stage checkpoint is kept for the run, so a restart from that checkpoint resumes the
// background where it was.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class BackgroundScrolling : public vg::Component {
  public:
    float ScrollSpeed = 0.0f;  // units per second
    // Which stage this scene starts: 1, 2 or 3.
    int Stage = 1;
    vg::Ref<vg::SceneObject> PausePanel;

    // Scroll times saved at the stage checkpoints, for the whole run (a new world starts at 0).
    static float SecondStageCheckpoint();
    static float ThirdStageCheckpoint();
    static void SetSecondStageCheckpoint(float time);
    static void SetThirdStageCheckpoint(float time);

    float TimePassed() const { return _TimePassed; }

    void Start() override;
    void Update() override;

    // Called by the escape sequence at its checkpoints.
    void SaveTime(bool finalStage);

    static void Describe(vg::TypeBuilder<BackgroundScrolling>& t);

  private:
    vg::Ref<vg::SpriteRenderer> _MyRenderer;
    float _TimePassed = 0.0f;
    glm::vec3 _StartPosition{0.0f};
};

}  // namespace veldgrim
