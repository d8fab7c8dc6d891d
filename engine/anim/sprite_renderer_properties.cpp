// Curves on the object's SpriteRenderer: its sprite by name and its colour.
#include "engine/anim/anim_properties.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace vg {
namespace {

AnimProperty SpriteByName() {
    AnimProperty p;
    p.kind = AnimValueKind::Text;
    p.set = [](SceneObject& o, const AnimValue& v) {
        auto* r = o.GetComponent<SpriteRenderer>();
        if (!r) return false;
        const std::string& name = std::get<std::string>(v);
        // Curves write every frame; the library lookup is only needed on a change of picture.
        if (!r->Sprite || r->Sprite->Name() != name)
            r->Sprite = SpriteLibrary::Of(o.GetWorld()).Load(name);
        return true;
    };
    p.get = [](const SceneObject& o) -> std::optional<AnimValue> {
        auto* r = o.GetComponent<SpriteRenderer>();
        if (!r || !r->Sprite) return std::nullopt;
        return r->Sprite->Name();
    };
    return p;
}

}  // namespace

void RegisterSpriteRendererProperties() {
    AnimProperties::Register("SpriteRenderer.sprite", SpriteByName());
    AnimProperties::Register("SpriteRenderer.color", ColourOf<SpriteRenderer>());
}

}  // namespace vg
