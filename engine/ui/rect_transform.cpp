/*
 * Turns anchors, pivot, offset and size delta into a rectangle with a map to the screen, and back
 * again for callers that want a given size or screen position. PlaceIn does the forward step for
 * one level, while SetSize and AnchoredPositionAt ask for the parent's geometry and solve for one
 * field. AnchorReference is shared by both directions, which keeps them consistent.
 */
#include "engine/ui/rect_transform.hpp"

#include <cmath>

#include <glm/gtx/matrix_transform_2d.hpp>

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas.hpp"

namespace vg {

glm::vec3 RectTransform::LocalScale() const { return GetTransform().LocalScale(); }

void RectTransform::SetLocalScale(const glm::vec3& scale) { GetTransform().SetLocalScale(scale); }

glm::vec2 RectTransform::AnchorReference(const RectGeometry& parent) const {
    glm::vec2 span = parent.Size();
    glm::vec2 aMin = parent.min + AnchorMin * span;
    glm::vec2 aMax = parent.min + AnchorMax * span;
    // With a parent from 0 to 200, anchors 0.25 and 0.75 give 50 and 150, and a pivot of 0.5 picks
    // 100.
    return aMin + (aMax - aMin) * Pivot;
}

RectGeometry RectTransform::PlaceIn(const RectGeometry& parent) const {
    glm::vec2 span = parent.Size() * (AnchorMax - AnchorMin);
    glm::vec2 size = span + SizeDelta;
    glm::vec2 pivotAt = AnchorReference(parent) + AnchoredPosition;

    const Transform& t = GetTransform();
    // Only the turn about z is kept, read from where the rotation takes the x axis.
    glm::vec3 axis = t.LocalRotation() * glm::vec3(1, 0, 0);
    float angle = std::atan2(axis.y, axis.x);
    glm::vec3 scale = t.LocalScale();

    glm::mat3 local(1.0f);
    // Each call multiplies on the right, so a point is scaled first, then rotated, then moved to
    // the pivot.
    local = glm::translate(local, pivotAt);
    local = glm::rotate(local, angle);
    local = glm::scale(local, glm::vec2(scale.x, scale.y));

    RectGeometry g;
    g.toScreen = parent.toScreen * local;
    // The local origin is the pivot; scale stays in the matrix, so Size() reports the unscaled
    // size.
    g.min = -Pivot * size;
    g.max = (glm::vec2(1.0f) - Pivot) * size;
    return g;
}

void RectTransform::SetSize(glm::vec2 size) {
    glm::vec2 parentSize = ParentGeometryOf(Object()).Size();
    SizeDelta = size - parentSize * (AnchorMax - AnchorMin);
}

bool RectTransform::AnchoredPositionAt(glm::vec2 screen, glm::vec2& anchored) const {
    RectGeometry outer = ParentGeometryOf(Object());
    glm::vec2 local;
    if (!outer.ToLocal(screen, local)) return false;
    anchored = local - AnchorReference(outer);
    return true;
}

Canvas* RectTransform::GetCanvas() const {
    for (SceneObject* o = &Object(); o; o = o->GetTransform().Parent())
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsRoot()) return canvas;
    return nullptr;
}

}  // namespace vg

using vg::RectTransform;

VG_COMPONENT(RectTransform, vg::Component) {
    t.Field("AnchorMin", &RectTransform::AnchorMin);
    t.Field("AnchorMax", &RectTransform::AnchorMax);
    t.Field("Pivot", &RectTransform::Pivot);
    t.Field("AnchoredPosition", &RectTransform::AnchoredPosition);
    t.Field("SizeDelta", &RectTransform::SizeDelta);
}
