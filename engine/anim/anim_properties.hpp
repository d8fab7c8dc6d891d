#pragma once
// The properties animation curves can drive, by name. A curve binds to a target object (a path
// below the animator's object) and one of these names; the property knows how to write (and,
// for blending, read) its value on that object.
//
// Built in: "position.x", "position.y", "position.z" (local position), "rotation.z" (local,
// degrees), "scale.x", "scale.y" (local), "active" (the target's own active flag), and the
// sprite renderer's "SpriteRenderer.sprite" (a sprite by name) and "SpriteRenderer.color", and
// "Graphic.color" of a widget graphic (image, text).
// Other modules add theirs once, e.g.
//   AnimProperties::Register("Light.intensity", {AnimValueKind::Float, setLight, getLight});
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_value.hpp"
#include "engine/core/scene_object.hpp"

namespace vg {

struct AnimProperty {
    AnimValueKind kind = AnimValueKind::Float;
    // Writes the value; false when the target lacks what the property needs (no renderer…).
    std::function<bool(SceneObject& target, const AnimValue& value)> set;
    // The value before animation, for blending a property that only one side of a cross-fade
    // or layer drives. Optional: without it that side simply wins.
    std::function<std::optional<AnimValue>(const SceneObject& target)> get;
};

class AnimProperties {
  public:
    // False (and an error line) when the name is taken: loaded clips keep pointers to the
    // registered entries, so an entry is never replaced.
    static bool Register(std::string name, AnimProperty property);
    static const AnimProperty* Find(std::string_view name);
    static std::vector<std::string> Names();
};

// The `Color` member (an RGBA vec4) of the target's component of type C.
template <class C>
AnimProperty ColourOf() {
    AnimProperty p;
    p.kind = AnimValueKind::Color;
    p.set = [](SceneObject& o, const AnimValue& v) {
        auto* c = o.GetComponent<C>();
        if (!c) return false;
        c->Color = std::get<glm::vec4>(v);
        return true;
    };
    p.get = [](const SceneObject& o) -> std::optional<AnimValue> {
        auto* c = o.GetComponent<C>();
        if (!c) return std::nullopt;
        return c->Color;
    };
    return p;
}

// Built-in groups, registered the first time the table is used.
void RegisterTransformProperties();
void RegisterSpriteRendererProperties();
void RegisterGraphicProperties();

}  // namespace vg
