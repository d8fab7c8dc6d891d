// Curves on a widget graphic (image, text): its colour, so screen fades can be animated.
#include "engine/anim/anim_properties.hpp"
#include "engine/ui/graphic.hpp"

namespace vg {

void RegisterGraphicProperties() { AnimProperties::Register("Graphic.color", ColourOf<Graphic>()); }

}  // namespace vg
