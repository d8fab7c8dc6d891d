/*
 * Looks up material parameters through one fallback chain and boils them down to the multiply, add
 * and alpha that a draw applies to texels. Shade takes its globals from the caller, while the
 * getters and the static global functions find them through the current world's MaterialLibrary.
 * Field loading resolves a name through a library too, so fields with equal names in one world
 * share one material.
 */
#include "engine/render/material.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/material_library.hpp"

namespace vg {

namespace {

constexpr glm::vec4 kDefaultColor{1.0f};

const MaterialGlobals* CurrentGlobals() {
    World* world = World::Current();
    return world ? &MaterialLibrary::Of(*world).Globals() : nullptr;
}

// Used by the setters: without a world the value has nowhere to go, so the call is logged and
// dropped, whereas reads quietly fall back to the default.
MaterialGlobals* GlobalsFor(std::string_view what, std::string_view name) {
    World* world = World::Current();
    if (!world) {
        log::Error("Material::" + std::string(what) + "(\"" + std::string(name) +
                   "\"): no world is running");
        return nullptr;
    }
    return &MaterialLibrary::Of(*world).Globals();
}

}  // namespace

float Material::Float(std::string_view name, const MaterialGlobals* globals) const {
    if (auto it = floats_.find(name); it != floats_.end()) return it->second;
    if (globals)
        if (auto it = globals->floats.find(name); it != globals->floats.end()) return it->second;
    return 0.0f;
}

glm::vec4 Material::Color(std::string_view name, const MaterialGlobals* globals) const {
    if (auto it = colors_.find(name); it != colors_.end()) return it->second;
    if (globals)
        if (auto it = globals->colors.find(name); it != globals->colors.end()) return it->second;
    return kDefaultColor;
}

float Material::GetFloat(std::string_view name) const { return Float(name, CurrentGlobals()); }

glm::vec4 Material::GetColor(std::string_view name) const { return Color(name, CurrentGlobals()); }

MaterialPtr Material::Clone(std::string name) const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = std::move(name);
    return copy;
}

SpriteShading Material::Shade(const glm::vec4& tint, const MaterialGlobals& globals) const {
    SpriteShading s;
    s.multiply = glm::vec3(tint);
    s.alpha = tint.a;
    if (shader_ != MaterialShader::Highlight) return s;
    // With base 0.2, amplitude 0.3 and a multiply factor of 2, h is 0.5 and the shown sprite's rgb
    // doubles: 1 + 2 * 0.5 = 2.
    float h =
        Float("_SpriteBaseHighlight", &globals) + Float("_SpriteHighlightAmplitude", &globals);
    glm::vec4 colour = Color("_SpriteHighlightColor", &globals);
    float additive = Float("_SpriteHighlightAdditiveFactor", &globals);
    if (Float("_HideSprite", &globals) > 0.5f) {
        // Zeroing multiply removes the texel's rgb, but its alpha still shapes the result. Glow
        // strength moves into alpha: tint.a 0.5, additive 2 and h 0.25 give 0.5 * 0.5 = 0.25.
        s.multiply = glm::vec3(0.0f);
        s.add = glm::vec3(colour);
        s.alpha = tint.a * std::clamp(additive * h, 0.0f, 1.0f);
        return s;
    }
    s.multiply *= 1.0f + Float("_SpriteHighlightMultiplyFactor", &globals) * h;
    // The colour's alpha scales the glow here because s.alpha stays the tint's; the tint's rgb
    // does not affect it.
    s.add = additive * h * colour.a * glm::vec3(colour);
    return s;
}

void Material::SetGlobalFloat(std::string_view name, float value) {
    if (auto* g = GlobalsFor("SetGlobalFloat", name)) g->floats[std::string(name)] = value;
}

void Material::SetGlobalColor(std::string_view name, const glm::vec4& value) {
    if (auto* g = GlobalsFor("SetGlobalColor", name)) g->colors[std::string(name)] = value;
}

float Material::GetGlobalFloat(std::string_view name) {
    const MaterialGlobals* g = CurrentGlobals();
    if (!g) return 0.0f;
    auto it = g->floats.find(name);
    return it == g->floats.end() ? 0.0f : it->second;
}

glm::vec4 Material::GetGlobalColor(std::string_view name) {
    const MaterialGlobals* g = CurrentGlobals();
    if (!g) return kDefaultColor;
    auto it = g->colors.find(name);
    return it == g->colors.end() ? kDefaultColor : it->second;
}

void FieldTraits<MaterialPtr>::Read(const Json& v, MaterialPtr& out, LoadContext& ctx,
                                    const std::string& p) {
    if (v.is_null()) {
        out.reset();
        return;
    }
    detail::Expect(v.is_string(), v, "material name or null", ctx, p);
    // The context's world wins over the running one, so a load into another world takes materials
    // from that world's library.
    World* world = ctx.GetWorld() ? ctx.GetWorld() : World::Current();
    if (!world) ctx.Fail(p, "materials can only be read into a world");
    out = MaterialLibrary::Of(*world).Load(v.get<std::string>());
}

}  // namespace vg
