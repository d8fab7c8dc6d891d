#pragma once
// The props' particle and tint helpers: an effect object switched on and off at animation events,
// one that goes out by itself after a while, a tint swapped, and the animations a prop plays on
// its own (a trigger at an event, or an idle one every few seconds).
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/scenes/props/prop_visuals.hpp"

namespace veldgrim {

// Switches `Particles` on (`Play`) and off (`Stop`) at animation events.
class ParticleSwitch : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Particles;
    void Play();
    void Stop();
};

// The dust of the ladder set down or taken up.
class PlayLadderParticles : public ParticleSwitch {};
// The sparks of the cannonball.
class BallParticleEnable : public ParticleSwitch {};
// The straw dust of the basket.
class BasketParticleController : public ParticleSwitch {};
// The puffs of the cloud thrower.
class CloudsParticleController : public ParticleSwitch {};

// Goes out `Lifetime` seconds after it is switched on.
class ParticleKiller : public vg::Component {
  public:
    float Lifetime = 1;
    void OnEnable() override;
    void Update() override;

  private:
    float _Left = 0;
};

// Trades its picture's tint with `Other` at an animation event (again: back).
class SwapMaterialHelper : public vg::Component {
  public:
    glm::vec4 Other{1.0f};
    void Swap();
};

// Fires the trigger an animation event names on its own animator.
class MiscellanousAnimations : public ExternalAnimationController {
  public:
    void Start() override;
};

// Fires `Trigger` on its own animator every `Interval` seconds (a blink, a twitch).
class MiscellaneousScript : public vg::Component {
  public:
    std::string Trigger = "Idle";
    float Interval = 4;
    void Update() override;

  private:
    float _Waited = 0;
};

}  // namespace veldgrim
