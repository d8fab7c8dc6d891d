#pragma once
// A component whose methods widgets and animation events can call by name to change scene or quit
// (for menus and placeholder scenes that have no script of their own).
#include "engine/core/component.hpp"

namespace vg {

class SceneSwitch : public Component {
  public:
    void Load(int index);  // at the end of the frame
    void Quit();
};

}  // namespace vg
