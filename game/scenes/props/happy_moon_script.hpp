#pragma once
// The moon in the window: a press on it makes "The Moon" smile for a moment.
#include <string>

#include "engine/core/component.hpp"

namespace veldgrim {

class HappyMoonScript : public vg::Component {
  public:
    static constexpr const char* kMoonObject = "The Moon";
    static constexpr const char* kTrigger = "Happy";

    // Played by name with each press, so the press is heard as well as seen; may be empty.
    std::string Sound;

    void OnPointerDown() override;
};

}  // namespace veldgrim
