#pragma once
// Base of the widgets that show something (image, raw image, text). A graphic with RaycastTarget
// set catches the pointer over its rectangle, for its own object and the handlers above it.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace vg {

class RectTransform;
class DrawList;

class Graphic : public Component {
  public:
    glm::vec4 Color{1.0f};
    bool RaycastTarget = true;

    void SetColor(const glm::vec4& color) { Color = color; }
    void SetAlpha(float alpha) { Color.a = alpha; }

    // Set by a selectable that uses this graphic to show its state; multiplies the colour.
    void SetStateTint(const glm::vec4& tint) { stateTint_ = tint; }
    const glm::vec4& StateTint() const { return stateTint_; }

    RectTransform* Rect() const;
    // Whether the pointer at this screen point is on the graphic.
    virtual bool HitTest(glm::vec2 screen) const;
    // Draws the graphic. `tint` is the state tint with the groups' opacity; graphics multiply
    // their own colour by it.
    virtual void Paint(DrawList& list, const glm::vec4& tint) const = 0;

    // Widgets need a rectangle: one is added when the object has none.
    void Awake() override;

  private:
    glm::vec4 stateTint_{1.0f};
};

}  // namespace vg
