#pragma once
// The version label: shows the program's version each time it is enabled.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

namespace veldgrim {

class VersionComponent : public vg::Component {
  public:
    vg::Ref<vg::Text> _VersionText;

    void OnEnable() override;
};

}  // namespace veldgrim
