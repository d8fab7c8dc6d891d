#pragma once
// The blank parts of a close-up (the empty sky, the mechanism's plate): a tap there is answered
// with a click and a line that says what does react, so no tap in the view goes unanswered.
#include <string>

#include "engine/core/component.hpp"

namespace veldgrim {

class CloseUpHint : public vg::Component {
  public:
    static constexpr const char* kSound = "ClickSound";

    std::string Term;

    void OnPointerUp() override;
};

}  // namespace veldgrim
