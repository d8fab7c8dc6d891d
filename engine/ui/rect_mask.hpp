#pragma once
// Clips the widgets below it to its own rectangle: a scrolling text stays inside its panel.
// Masks on the way up narrow one another.
#include <optional>

#include "engine/core/component.hpp"
#include "engine/render/sprite.hpp"

namespace vg {

class SceneObject;

class RectMask : public Component {};

// The screen rectangle the enabled masks at and above `object` leave to draw in; none when no
// mask applies.
std::optional<IntRect> MaskedArea(const SceneObject& object);

}  // namespace vg
