#pragma once
// Things that ride the water: each bobs up and down about where it was put, until something
// stops it (a raft pulled ashore) or changes the water's swell (a storm rising).
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class Floating : public vg::Component {
  public:
    float Amplitude = 0.05f;  // world units up and down
    float Period = 2;         // seconds of game time for one swell
    bool Floats = true;

    Floating() = default;
    Floating(float amplitude, float period) : Amplitude(amplitude), Period(period) {}

    void Start() override;
    void Update() override;
    // Animation event: it comes to rest where it was put.
    void Stop();

  private:
    glm::vec3 _Rest{0.0f};
    float _Time = 0;
};

// A wave of the water's surface.
class Wave : public Floating {
  public:
    Wave() : Floating(0.05f, 2.0f) {}
};

// The broken pieces of the wreck, drifting slowly.
class FloatingPiecesScript : public Floating {
  public:
    FloatingPiecesScript() : Floating(0.08f, 3.0f) {}
};

// The raft rocking at its mooring.
class RealRaftScript : public Floating {
  public:
    RealRaftScript() : Floating(0.04f, 2.5f) {}
};

// At an animation event the floating things of `Targets` come to rest.
class StopFloating : public vg::Component {
  public:
    std::vector<vg::Ref<vg::SceneObject>> Targets;
    void Stop();
};

// At an animation event the swell of the floating things of `Targets` becomes `Amplitude`.
class WavesChangeScript : public vg::Component {
  public:
    std::vector<vg::Ref<vg::SceneObject>> Targets;
    float Amplitude = 0.12f;
    void Change();
};

}  // namespace veldgrim
