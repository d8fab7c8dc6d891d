#pragma once
// Stands in for the characters later scenes bring (the child, the chase): records the messages
// the creatures send them.
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace veldgrim::test {

class MessageRecorder : public vg::Component {
  public:
    std::vector<std::string> Heard;

    void SetReadyToGive(bool ready) { Heard.push_back(ready ? "ready" : "not ready"); }
    void GoToStation(int station) { Heard.push_back("station " + std::to_string(station)); }
    void PickUp() { Heard.push_back("pick up"); }
    void TrapGoesDown() { Heard.push_back("trap down"); }
};

}  // namespace veldgrim::test
