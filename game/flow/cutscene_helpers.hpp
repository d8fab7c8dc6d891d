#pragma once
// Cutscene helpers: skipping with two presses, a scripted walk, and caption texts that fade in
// after a delay and out before the scene ends.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Text;
}  // namespace vg

namespace veldgrim {

class BlinkingTextComponent;
class FinishScript;
class PathMover;

// Next to the cutscene's FinishScript: the first press shows the skip caption, the second ends
// the cutscene one second later.
class CutsceneSkip : public vg::Component {
  public:
    static constexpr float kSecondsAfterSkip = 1.0f;

    // The skip caption; when none is set, any one in the scene.
    vg::Ref<BlinkingTextComponent> _SkipInfo;

    bool Done() const { return _Done; }
    bool FirstPass() const { return _FirstPass; }

    void Start() override;
    void Update() override;

  private:
    friend struct CutsceneSkipDescription;
    bool SkipPressed() const;

    vg::Ref<FinishScript> _Finish;
    bool _Done = false;
    bool _FirstPass = false;
};

// Walks its character to GoTo once, on its first frame.
class CutsceneMover : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> GoTo;

    void Start() override;
    void Update() override;

  private:
    friend struct CutsceneMoverDescription;
    vg::Ref<PathMover> _MyPathMover;
    bool _Done = false;
};

// A caption that fades in after Delay and fades out FadeOutTime seconds before the finish ends.
class AnimatedTextForCutscenes : public vg::Component {
  public:
    static constexpr float kStepSeconds = 0.075f;

    float Delay = 0;
    float FadeOutTime = 0;
    float FadeInSpeed = 0.1f;  // opacity per step
    float FadeOutSpeed = 0.1f;
    vg::Ref<FinishScript> Finish;

    void Start() override;
    void Update() override;

  private:
    friend struct AnimatedTextDescription;
    vg::Routine Fade(float from, float to, float speed);
    void SetOpacity(float alpha);

    vg::Ref<vg::Text> _MyText;
    bool _Done = false;
    bool _FadeInStarted = false;
};

}  // namespace veldgrim
