#pragma once
#include <string>

namespace veldgrim {

// An animator bool that a walker sets when it enters an edge.
struct AnimatorBoolParam {
    std::string Name;
    bool Value = false;
};

}  // namespace veldgrim
