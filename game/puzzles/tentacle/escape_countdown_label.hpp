#pragma once
// The countdown before each stage of the escape: the stage's caption in the player's language
// and the whole seconds left, shown only while a countdown runs.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Text;
}  // namespace vg

namespace veldgrim {

class Gameloop;

class EscapeCountdownLabel : public vg::Component {
  public:
    vg::Ref<Gameloop> Loop;
    vg::Ref<vg::Text> Caption;
    vg::Ref<vg::Text> Seconds;
    // The caption's text key for the countdown before stage 1, 2 and 3.
    std::vector<std::string> StageTerms{"escape.stage1", "escape.stage2", "escape.stage3"};

    void LateUpdate() override;
};

}  // namespace veldgrim
