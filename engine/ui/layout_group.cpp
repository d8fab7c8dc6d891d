/*
 * Works out where child rectangles go and writes the result into their RectTransforms. Rebuild()
 * gathers the children that take part, measures them, then moves a cursor along the main axis to
 * place each one. Groups keep themselves in a per-world list while enabled, and RebuildAll() goes
 * through that list.
 */
#include "engine/ui/layout_group.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/enabled_list.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vg {

namespace {

// 0, 0.5 or 1: where along each axis (x from the left, y from the bottom) the line sits.
glm::vec2 AlignmentFraction(TextAnchor anchor) {
    // Relies on the enum's order, three columns per row from the top: MiddleRight is 5, so x = 2 *
    // 0.5 = 1 and y = 1 - 1 * 0.5 = 0.5.
    int i = static_cast<int>(anchor);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

}  // namespace

void LayoutGroup::Rebuild() {
    std::vector<RectTransform*> children;
    for (SceneObject* child : GetTransform().Children()) {
        if (!child->ActiveSelf()) continue;
        if (const auto* element = child->GetComponent<LayoutElement>();
            element && element->IgnoreLayout)
            continue;
        if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
    }
    // Also keeps children.size() - 1 below from wrapping round, as size() is unsigned.
    if (children.empty()) return;

    const int main = Axis();
    const int cross = 1 - main;
    glm::vec2 area = GeometryOf(Object()).Size() -
                     glm::vec2(Padding.Left + Padding.Right, Padding.Top + Padding.Bottom);
    glm::vec2 origin(Padding.Left, Padding.Bottom);  // the padded area's bottom-left corner

    std::vector<glm::vec2> sizes;
    float total = 0;
    for (RectTransform* rect : children) {
        sizes.push_back(rect->Size());
        total += sizes.back()[main];
    }
    total += Spacing * static_cast<float>(children.size() - 1);

    // A line longer than the area makes area - total negative; when centred it then overhangs both
    // ends equally.
    glm::vec2 align = AlignmentFraction(ChildAlignment);
    // Rows run left to right, columns top to bottom.
    float cursor = main == 0 ? origin.x + (area.x - total) * align.x
                             : origin.y + area.y - (area.y - total) * (1.0f - align.y);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& rect = *children[i];
        glm::vec2 size = sizes[i];
        glm::vec2 corner;  // the child's bottom-left corner in the padded parent
        if (main == 0) {
            corner[main] = cursor;
            cursor += size[main] + Spacing;
        } else {
            // Since y points up, a column steps down by the child's height first to reach its
            // bottom edge.
            cursor -= size[main];
            corner[main] = cursor;
            cursor -= Spacing;
        }
        corner[cross] = origin[cross] + (area[cross] - size[cross]) * align[cross];
        // With both anchors on one point SizeDelta alone is the size, so a child that stretched
        // with its parent keeps the size measured above. The position is the pivot's: corner 10,
        // width 40 and pivot 0.5 give 30.
        rect.AnchorMin = rect.AnchorMax = glm::vec2(0.0f);
        rect.SizeDelta = size;
        rect.AnchoredPosition = corner + rect.Pivot * size;
    }
}

void LayoutGroup::RebuildAll(World& world) {
    for (LayoutGroup* group : EnabledList<LayoutGroup>::Of(world).Items())
        if (group->IsActiveAndEnabled()) group->Rebuild();
}

void LayoutGroup::OnEnable() { EnabledList<LayoutGroup>::Of(GetWorld()).Add(*this); }
void LayoutGroup::OnDisable() { EnabledList<LayoutGroup>::Of(GetWorld()).Remove(*this); }

}  // namespace vg

using vg::HorizontalLayoutGroup;
using vg::LayoutGroup;
using vg::LayoutPadding;
using vg::VerticalLayoutGroup;

VG_RECORD(LayoutPadding) {
    t.Field("Left", &LayoutPadding::Left);
    t.Field("Right", &LayoutPadding::Right);
    t.Field("Top", &LayoutPadding::Top);
    t.Field("Bottom", &LayoutPadding::Bottom);
}

VG_COMPONENT(LayoutGroup, vg::Component) {
    t.Field("Padding", &LayoutGroup::Padding);
    t.Field("Spacing", &LayoutGroup::Spacing);
    t.Field("ChildAlignment", &LayoutGroup::ChildAlignment);
}

VG_COMPONENT(HorizontalLayoutGroup, LayoutGroup) {}
VG_COMPONENT(VerticalLayoutGroup, LayoutGroup) {}
