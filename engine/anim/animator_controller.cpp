/*
 * Turns names into indices and parameter types into words for messages; a lookup takes the first
 * match and gives -1 when there is none, which callers must test before indexing.
 */
#include "engine/anim/animator_controller.hpp"

namespace vg {

const char* AnimParameterTypeName(AnimParameterType type) {
    switch (type) {
        case AnimParameterType::Bool:
            return "bool";
        case AnimParameterType::Int:
            return "int";
        case AnimParameterType::Float:
            return "float";
        case AnimParameterType::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the enum.
    return "?";
}

int AnimLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

}  // namespace vg
