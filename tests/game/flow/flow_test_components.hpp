#pragma once
// Components the flow fixtures carry: a probe that notes what a scene sees when it is built, an
// interface that records what the finish asks of it, and a companion that counts its calls.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "game/flow/flow_links.hpp"

namespace veldgrim::test {

class FlowProbe : public vg::Component {
  public:
    // The progress text the preferences store held when this scene was built.
    std::string storedProgressAtAwake;
    float timeScaleAtAwake = -1;
    bool coveredAtAwake = false;  // the loading screen was fully opaque
    int frames = 0;

    void Awake() override;
    void Update() override { ++frames; }
};

class FakeFinishInterface : public vg::Component, public FinishInterface {
  public:
    std::vector<bool> calls;
    void EnableElementsWhileFinishScript(bool enabled) override { calls.push_back(enabled); }
};

class FakeCompanion : public vg::Component {
  public:
    std::vector<std::string> calls;
    void Struggle() { calls.emplace_back("Struggle"); }
    void EndStruggle() { calls.emplace_back("EndStruggle"); }
    void GoToTrueFinish() { calls.emplace_back("GoToTrueFinish"); }
    void GoToFakeFinish() { calls.emplace_back("GoToFakeFinish"); }
};

class FakeWaterScript : public vg::Component, public UnderWaterReport {
  public:
    bool underWater = true;
    bool IsUnderWater() const override { return underWater; }
};

}  // namespace veldgrim::test
