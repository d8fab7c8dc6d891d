#pragma once
// The river's one line of what to do next: take the halberd, hook the piece wanted now (named by
// its colour and shape, which the outline on the raft repeats), hook the chest, build, paddle,
// cut the rope. It follows the scene's state, so a wrong hook that takes a piece off names that
// piece again.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class StoryCaption;

class RiverGuide : public vg::Component {
  public:
    static constexpr const char* kHalberd = "Halberd";
    static constexpr const char* kHammer = "Hammer";

    vg::Ref<StoryCaption> _Caption;

    // The text key of the line for the scene's state now.
    static std::string TermNow();
    const std::string& ShownTerm() const { return _Shown; }

    void LateUpdate() override;

  private:
    std::string _Shown;
};

// The stretch of river the halberd reaches, drawn on the water while the halberd is the selected
// item: a swing hooks only what drifts inside it.
class HalberdReach : public vg::Component {
  public:
    // The band's picture; the one on the same object when unset.
    vg::Ref<vg::SpriteRenderer> _Band;

    bool Shown() const;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace veldgrim
