/*
 * Holds what one object contributes to the sprite pass: picture, tint, flips, sorting and
 * material. Enabling puts the renderer in the world's RenderList and disabling takes it out, and
 * that list is what the cameras draw from. The material pointer and ownsMaterial_ change together,
 * since the flag decides whether GetMaterial() may hand out the current material or must clone it
 * first.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/core/world.hpp"
#include "engine/render/material_library.hpp"
#include "engine/render/render_list.hpp"
#include "engine/render/sorting_layers.hpp"

namespace vg {

VG_COMPONENT(SpriteRenderer, vg::Component) { SpriteRenderer::Describe(t); }

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Field("Sprite", &SpriteRenderer::Sprite);
    t.Field("Color", &SpriteRenderer::Color);
    t.Field("FlipX", &SpriteRenderer::FlipX);
    t.Field("FlipY", &SpriteRenderer::FlipY);
    t.Field("SortingLayer", &SpriteRenderer::SortingLayerName);
    t.Field("SortingOrder", &SpriteRenderer::SortingOrder);
    t.Field("Material", &SpriteRenderer::material_);
}

const MaterialPtr& SpriteRenderer::SharedMaterial() const {
    // The fallback is not stored, so material_ stays null until a material is set or GetMaterial()
    // clones one.
    return material_ ? material_ : MaterialLibrary::Of(GetWorld()).Default();
}

void SpriteRenderer::SetSharedMaterial(MaterialPtr material) {
    material_ = std::move(material);
    // Clears ownership so that the next GetMaterial() clones instead of exposing the shared
    // material to changes.
    ownsMaterial_ = false;
}

Material& SpriteRenderer::GetMaterial() {
    if (!ownsMaterial_) {
        // This may refer to material_ itself; the clone is complete before the assignment replaces
        // it.
        const MaterialPtr& shared = SharedMaterial();
        material_ = shared->Clone(shared->Name() + " (Instance)");
        ownsMaterial_ = true;
    }
    return *material_;
}

void SpriteRenderer::SetMaterial(const MaterialPtr& material) {
    if (!material) {
        SetSharedMaterial(nullptr);
        return;
    }
    material_ = material->Clone(material->Name() + " (Instance)");
    ownsMaterial_ = true;
}

int SpriteRenderer::SortingLayerIndex() const {
    return SortingLayers::Of(GetWorld()).Index(SortingLayerName);
}

glm::vec2 SpriteRenderer::LocalMin() const {
    if (!Sprite) return glm::vec2(0.0f);
    glm::vec2 a = Sprite->LocalMin(), b = Sprite->LocalMax();
    // A flip negates and swaps the ends, keeping the minimum below the maximum: -0.5..1.5 becomes
    // -1.5..0.5.
    return {FlipX ? -b.x : a.x, FlipY ? -b.y : a.y};
}

glm::vec2 SpriteRenderer::LocalMax() const {
    if (!Sprite) return glm::vec2(0.0f);
    glm::vec2 a = Sprite->LocalMin(), b = Sprite->LocalMax();
    return {FlipX ? -a.x : b.x, FlipY ? -a.y : b.y};
}

Bounds SpriteRenderer::GetBounds() const {
    const Transform& t = GetTransform();
    if (!Sprite) return {t.Position(), glm::vec3(0.0f)};
    glm::vec2 lo = LocalMin(), hi = LocalMax();
    // Takes in four corners because rotation can move any of them outermost. A unit square turned
    // 45 degrees is about 1.41 wide, yet two opposite corners alone could give width 0.
    Bounds b{t.TransformPoint({lo.x, lo.y, 0}), glm::vec3(0.0f)};
    b.Encapsulate(t.TransformPoint({hi.x, lo.y, 0}));
    b.Encapsulate(t.TransformPoint({lo.x, hi.y, 0}));
    b.Encapsulate(t.TransformPoint({hi.x, hi.y, 0}));
    return b;
}

void SpriteRenderer::OnEnable() { RenderList::Of(GetWorld()).Add(*this); }

void SpriteRenderer::OnDisable() { RenderList::Of(GetWorld()).Remove(*this); }

uint64_t SpriteRenderer::NextSerial() {
    static uint64_t next = 0;
    // One counter serves the whole process, starting at 1, so serials compare across worlds too.
    return ++next;
}

}  // namespace vg
