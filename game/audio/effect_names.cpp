/*
 * Builds effect and clip names as plain strings.
 */
#include "game/audio/effect_names.hpp"

#include <cctype>

namespace veldgrim::Effects {

std::string HoldableSounds(int index) { return "HoldableSounds" + std::to_string(index); }

std::string ClipNameFor(std::string_view effect) {
    std::string clip;
    // The cast keeps bytes above 127 from reaching std::isalnum as negative values, which is
    // undefined.
    for (char c : effect)
        if (std::isalnum(static_cast<unsigned char>(c))) clip += c;
    return clip;
}

}  // namespace veldgrim::Effects
