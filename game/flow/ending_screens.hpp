#pragma once
// The last scene's closing pieces: the darkening of the scene once an ending is chosen, the
// ending picture shown when the finish runs out, and the credits' quit-button guard.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class AudioSource;
class Button;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class AudioMixAndCrossfade;

// Darkens the listed sprites from full brightness to MaxProgress at one unit per second.
class BlackOutOnEndChosen : public vg::Component {
  public:
    std::vector<vg::Ref<vg::SpriteRenderer>> EverythingToBlackOut;
    float BlackOutRate = 1;  // authored; the rate is one unit per second
    float MaxProgress = 0;
    vg::Ref<AudioMixAndCrossfade> CrossFader;

    float Progress() const { return _Progress; }

    void OnEnable() override;
    void Update() override;

  private:
    friend struct BlackOutDescription;
    float _Progress = 1;
};

class ShowMeEnding : public vg::Component {
  public:
    static constexpr float kAmbientFadePerSecond = 0.15f;

    vg::Ref<vg::SceneObject> GoodEnding;
    vg::Ref<vg::SceneObject> BadEnding;
    vg::Ref<vg::SceneObject> MainCamera;
    vg::Ref<vg::SceneObject> UI;
    vg::Ref<vg::AudioSource> Ambient;
    bool Ending = false;  // set by the finish when the closing caption starts

    void Show(bool goodEnd);
    void Update() override;
};

// The credits' quit control acts once per showing.
class QuitCreditsTrigger : public vg::Component {
  public:
    void Trigger();

    void Awake() override;
    void OnEnable() override;

  private:
    vg::Ref<vg::Button> _MyButton;
};

}  // namespace veldgrim
