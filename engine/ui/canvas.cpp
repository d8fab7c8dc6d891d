/*
 * Turns a canvas's settings into a pixel rectangle, a scale and a matrix from canvas units to
 * screen pixels, and puts a world's canvases in drawing order. PixelRect() feeds Scale(), and both
 * feed Geometry(), so a canvas bound to a camera scales with that camera's viewport rather than
 * with the whole screen. Enabling adds a canvas to a per-world list that BottomToTop() filters and
 * sorts; drawing walks the result forwards and pointer raycasts walk it backwards, so the canvas
 * seen on top is also hit first.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_drawing.hpp"
#include "engine/ui/enabled_list.hpp"
#include "engine/ui/event_system.hpp"

namespace vg {

float Canvas::Scale() const {
    if (ScaleMode == CanvasScaleMode::ConstantPixelSize) return ScaleFactor > 0 ? ScaleFactor : 1;
    ScreenRectF px = PixelRect();
    if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0 || px.width <= 0 || px.height <= 0)
        return 1;
    // Blending the logarithms treats doubling and halving as equal steps: 1600x600 against a
    // reference of 800x600 gives logs 1 and 0, so match 0.5 yields 2^0.5, about 1.41.
    float logWidth = std::log2(px.width / ReferenceResolution.x);
    float logHeight = std::log2(px.height / ReferenceResolution.y);
    float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

ScreenRectF Canvas::PixelRect() const {
    if (RenderMode == CanvasRenderMode::ScreenSpaceCamera)
        if (const Camera* camera = WorldCamera.Get()) {
            vg::PixelRect r = camera->GetPixelRect();
            return {r.x, r.y, r.width, r.height};
        }
    glm::vec2 screen = GetWorld().App().ScreenSize();
    return {0, 0, screen.x, screen.y};
}

RectGeometry Canvas::Geometry() const {
    ScreenRectF px = PixelRect();
    float s = Scale();
    RectGeometry g;
    // Canvas units to pixels, flipping y so that canvas space points up.
    g.toScreen = glm::mat3(s, 0, 0, 0, -s, 0, px.x, px.y + px.height, 1);
    // Scale() returns 1 when its settings are unusable, which keeps this division defined;
    // 1600x1200 pixels at scale 2 span 800x600 units.
    g.max = glm::vec2(px.width, px.height) / s;
    return g;
}

bool Canvas::IsRoot() const {
    // The walk starts at the parent so that the canvas does not find itself.
    for (const SceneObject* o = Object().GetTransform().Parent(); o; o = o->GetTransform().Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Awake() {
    EventSystem::Of(GetWorld());
    InstallCanvasDrawing(GetWorld());
}
void Canvas::OnEnable() { EnabledList<Canvas>::Of(GetWorld()).Add(*this); }
void Canvas::OnDisable() { EnabledList<Canvas>::Of(GetWorld()).Remove(*this); }

std::vector<Canvas*> Canvas::BottomToTop(World& world) {
    std::vector<Canvas*> canvases = EnabledList<Canvas>::Of(world).Items();
    std::erase_if(canvases,
                  [](const Canvas* c) { return !c->IsActiveAndEnabled() || !c->IsRoot(); });
    // Items() comes in enabling order, and a stable sort is needed to keep that order between
    // canvases with equal keys.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        bool aOverlay = a->RenderMode == CanvasRenderMode::ScreenSpaceOverlay;
        bool bOverlay = b->RenderMode == CanvasRenderMode::ScreenSpaceOverlay;
        if (aOverlay != bOverlay) return !aOverlay;
        return a->SortingOrder < b->SortingOrder;
    });
    return canvases;
}

}  // namespace vg

using vg::Canvas;

VG_COMPONENT(Canvas, vg::Component) {
    t.Field("RenderMode", &Canvas::RenderMode);
    t.Field("WorldCamera", &Canvas::WorldCamera);
    t.Field("SortingOrder", &Canvas::SortingOrder);
    t.Field("ScaleMode", &Canvas::ScaleMode);
    t.Field("ScaleFactor", &Canvas::ScaleFactor);
    t.Field("ReferenceResolution", &Canvas::ReferenceResolution);
    t.Field("MatchWidthOrHeight", &Canvas::MatchWidthOrHeight);
}
