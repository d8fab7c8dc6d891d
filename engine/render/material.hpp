#pragma once
// Materials: how a sprite's pixels are coloured. A material has a shader and named float and colour
// parameters; a parameter it lacks is read from the world's global values (Material::SetGlobal*),
// then from the default (floats 0, colours opaque white).
//
// Shaders, per pixel, with texel t (0..1, straight alpha) and the renderer's colour c:
//   Sprite     rgb = t.rgb * c.rgb                         a = t.a * c.a
//   Highlight  the game's sprite material, which glows:
//              h     = _SpriteBaseHighlight + _SpriteHighlightAmplitude
//              glow  = _SpriteHighlightAdditiveFactor * h * _SpriteHighlightColor.rgb
//                      * _SpriteHighlightColor.a
//              shown (_HideSprite <= 0.5):
//                      rgb = t.rgb * c.rgb * (1 + _SpriteHighlightMultiplyFactor * h) + glow
//                      a   = t.a * c.a
//              hidden (_HideSprite > 0.5): only the glow shows, in the sprite's silhouette:
//                      rgb = _SpriteHighlightColor.rgb
//                      a   = t.a * c.a * clamp(_SpriteHighlightAdditiveFactor * h, 0, 1)
//   rgb is clamped to 0..1 and blended over what is below with a.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/fields.hpp"

namespace vg {

class World;

enum class MaterialShader { Sprite, Highlight };

// Parameters shared by every material of a world.
struct MaterialGlobals {
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, glm::vec4, std::less<>> colors;
};

// A material resolved for one draw: rgb = t.rgb * multiply + add, a = t.a * alpha.
struct SpriteShading {
    glm::vec3 multiply{1.0f};
    glm::vec3 add{0.0f};
    float alpha = 1.0f;
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
  public:
    explicit Material(std::string name, MaterialShader shader = MaterialShader::Sprite)
        : name_(std::move(name)), shader_(shader) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    MaterialShader Shader() const { return shader_; }
    void SetShader(MaterialShader shader) { shader_ = shader; }

    bool HasFloat(std::string_view name) const { return floats_.count(name) > 0; }
    bool HasColor(std::string_view name) const { return colors_.count(name) > 0; }
    // The material's own value, else the current world's global value, else the default.
    float GetFloat(std::string_view name) const;
    glm::vec4 GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    void SetColor(std::string_view name, const glm::vec4& value) {
        colors_[std::string(name)] = value;
    }

    // A copy with its own parameters.
    MaterialPtr Clone(std::string name) const;

    // This material for a sprite tinted `tint`, with `globals` for what it lacks.
    SpriteShading Shade(const glm::vec4& tint, const MaterialGlobals& globals) const;

    // Global values of the current world.
    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalColor(std::string_view name, const glm::vec4& value);
    static float GetGlobalFloat(std::string_view name);
    static glm::vec4 GetGlobalColor(std::string_view name);

  private:
    float Float(std::string_view name, const MaterialGlobals* globals) const;
    glm::vec4 Color(std::string_view name, const MaterialGlobals* globals) const;

    std::string name_;
    MaterialShader shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, glm::vec4, std::less<>> colors_;
};

template <>
struct HasOwnFieldTraits<MaterialPtr> : std::true_type {};

// A material field reads the name of a shared material (or null).
template <>
struct FieldTraits<MaterialPtr> {
    static std::string Kind() { return "material"; }
    static void Read(const Json& v, MaterialPtr& out, LoadContext& ctx, const std::string& p);
    static Json Write(const MaterialPtr& v, const DumpContext&) {
        return v ? Json(v->Name()) : Json(nullptr);
    }
    static void Copy(const MaterialPtr& s, MaterialPtr& d, const CloneMap&) { d = s; }
};

}  // namespace vg
