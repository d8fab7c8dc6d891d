#pragma once
// Takes an object out of the glow for good by giving it a plain material.
#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

namespace veldgrim::Quillon {

class RemoveHighlight : public vg::Component {
  public:
    static constexpr const char* kGhostName = "Ghost";

    bool _IncludeChildren = false;
    vg::MaterialPtr _DefaultMaterial;

    // Without _IncludeChildren only the object's own renderer; with it every active renderer at
    // or below it except those on objects named "Ghost".
    void Remove();
};

}  // namespace veldgrim::Quillon
