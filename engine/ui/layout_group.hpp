#pragma once
// Lines up the active child rectangles of an object in a row or a column, in sibling order,
// keeping each child's own size (a child whose LayoutElement ignores the layout is left alone).
// Padding keeps them off the edges, spacing apart; the child alignment places the line inside
// the padded area. Children are re-placed every frame before
// the pointer is handled and before drawing (or at once with Rebuild()); their anchors become
// the parent's bottom-left corner.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace vg {

class World;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct LayoutPadding {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
};

class LayoutGroup : public Component {
  public:
    LayoutPadding Padding;
    float Spacing = 0;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    void Rebuild();
    static void RebuildAll(World& world);

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // 0: a row, left to right; 1: a column, top to bottom.
    virtual int Axis() const = 0;
};

class HorizontalLayoutGroup : public LayoutGroup {
  protected:
    int Axis() const override { return 0; }
};

class VerticalLayoutGroup : public LayoutGroup {
  protected:
    int Axis() const override { return 1; }
};

}  // namespace vg

VG_ENUM_NAMES(vg::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft",
              "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight");
