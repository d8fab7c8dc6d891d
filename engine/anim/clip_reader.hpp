#pragma once
#include <string>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/fields.hpp"

namespace vg {

// Reads the clip at `pointer`; its curves find or add their bindings in `bindings`.
// Throws LoadError naming the file, the place and the problem.
AnimationClip ReadClip(const std::string& name, const Json& j, std::vector<CurveBinding>& bindings,
                       LoadContext& ctx, const std::string& pointer);

}  // namespace vg
