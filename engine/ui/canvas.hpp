#pragma once
// The root of a widget layer. Widgets are objects below the canvas object; they are drawn after
// every camera, in hierarchy order (later siblings on top), canvas by canvas in sort order.
//
// Sizes are in canvas units: screen pixels divided by the canvas scale. With ScaleWithScreenSize
// a layout authored for the reference resolution keeps its proportions on other screens: the
// scale follows the screen's width (match 0), its height (match 1), or a blend in between
// (logarithmic, so a screen twice as wide and half as high stays at scale 1 with match 0.5).
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/rect_geometry.hpp"

namespace vg {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Camera;
class World;

class Canvas : public Component {
  public:
    CanvasRenderMode RenderMode = CanvasRenderMode::ScreenSpaceOverlay;
    // ScreenSpaceCamera: the canvas covers this camera's viewport (the whole screen without one).
    Ref<Camera> WorldCamera;
    int SortingOrder = 0;  // higher draws on top and takes the pointer first
    CanvasScaleMode ScaleMode = CanvasScaleMode::ConstantPixelSize;
    float ScaleFactor = 1;  // ConstantPixelSize
    glm::vec2 ReferenceResolution{800.0f, 600.0f};
    float MatchWidthOrHeight = 0;

    // Pixels per canvas unit.
    float Scale() const;
    // The part of the screen the canvas covers, in pixels.
    ScreenRectF PixelRect() const;
    // Canvas space: origin at the bottom-left of PixelRect, y up, in canvas units.
    RectGeometry Geometry() const;
    glm::vec2 Size() const { return Geometry().Size(); }
    // A canvas with no canvas above it; nested canvases are plain containers of their root.
    bool IsRoot() const;

    // The enabled root canvases in drawing order, bottom first: camera canvases before overlay
    // ones, then by sort order, then in the order they were enabled.
    static std::vector<Canvas*> BottomToTop(World& world);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vg

VG_ENUM_NAMES(vg::CanvasRenderMode, "ScreenSpaceOverlay", "ScreenSpaceCamera");
VG_ENUM_NAMES(vg::CanvasScaleMode, "ConstantPixelSize", "ScaleWithScreenSize");
