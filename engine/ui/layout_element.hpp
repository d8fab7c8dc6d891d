#pragma once
// Settings of one child rectangle for the layout group above it. With IgnoreLayout the group
// leaves the child where its own anchors put it (an overlay such as a page arrow).
#include "engine/core/component.hpp"

namespace vg {

class LayoutElement : public Component {
  public:
    bool IgnoreLayout = false;
};

}  // namespace vg
