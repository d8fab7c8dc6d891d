// Curves on a widget graphic (image, text): its colour, so screen fades can be animated.
#include "engine/anim/anim_properties.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/graphic.hpp"

namespace vg {
namespace {

AnimProperty GraphicColour() {
    AnimProperty p;
    p.kind = AnimValueKind::Color;
    p.set = [](SceneObject& o, const AnimValue& v) {
        auto* g = o.GetComponent<Graphic>();
        if (!g) return false;
        g->Color = std::get<glm::vec4>(v);
        return true;
    };
    p.get = [](const SceneObject& o) -> std::optional<AnimValue> {
        auto* g = o.GetComponent<Graphic>();
        if (!g) return std::nullopt;
        return g->Color;
    };
    return p;
}

}  // namespace

void RegisterGraphicProperties() { AnimProperties::Register("Graphic.color", GraphicColour()); }

}  // namespace vg
