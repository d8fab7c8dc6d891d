#pragma once
// The long particle show of the organ's hidden melody: every effect plays for 75 seconds.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class ParticleEffect;

class BehemothParticles : public vg::Component {
  public:
    static constexpr float kShowSeconds = 75.0f;

    std::vector<vg::Ref<ParticleEffect>> AllParticles;

    void Play();
    bool Playing() const { return _Playing; }

    void Update() override;

  private:
    friend struct BehemothParticlesDescription;
    void StopAll();

    float _Timer = 0;
    bool _Playing = false;
};

}  // namespace veldgrim
