#pragma once
// Draws a sprite at its object's transform: tinted, optionally mirrored, in a sorting layer and
// order, with a material. Without a material set it draws with the world's "Default" material.
//
// Materials: SharedMaterial() is what the renderer draws with and may be shared with others.
// GetMaterial() returns the renderer's own copy, made from the shared one on first use, so
// changing it touches this renderer only. SetMaterial(m) gives the renderer its own copy of m;
// SetSharedMaterial(m) makes it draw with m itself.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/render/bounds.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"

namespace vg {

class SpriteRenderer : public Component {
  public:
    SpritePtr Sprite;
    glm::vec4 Color{1.0f};
    bool FlipX = false;
    bool FlipY = false;
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;

    const MaterialPtr& SharedMaterial() const;
    void SetSharedMaterial(MaterialPtr material);
    Material& GetMaterial();
    void SetMaterial(const MaterialPtr& material);
    bool HasOwnMaterial() const { return ownsMaterial_; }

    // Position of the sorting layer in the world's list (0 the back-most).
    int SortingLayerIndex() const;
    // The picture's corners in world space; an empty box at the object without a sprite.
    Bounds GetBounds() const;
    // The picture's local-space rectangle (pivot at the origin, flips applied).
    glm::vec2 LocalMin() const;
    glm::vec2 LocalMax() const;

    void OnEnable() override;
    void OnDisable() override;

    // Creation order: breaks sorting ties so equal sprites keep a stable order.
    uint64_t Serial() const { return serial_; }

    // Field registration (called from the type's registration block).
    static void Describe(TypeBuilder<SpriteRenderer>& t);

  private:
    friend class RenderList;
    MaterialPtr material_;
    bool ownsMaterial_ = false;
    uint64_t serial_ = NextSerial();
    int listIndex_ = -1;  // place in the world's RenderList while enabled
    static uint64_t NextSerial();
};

}  // namespace vg
