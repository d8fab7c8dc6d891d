/*
 * Hooks two passes into a world's renderer, one for cameras and one for the overlay, which paint
 * canvases by walking their object trees. Each pass rebuilds the layouts, then takes the canvases
 * bottom first and paints those that belong to it. Painting a canvas takes two walks: the first
 * lets selectables set tints on graphics, the second reads those tints, so their order matters.
 */
#include "engine/ui/canvas_drawing.hpp"

#include <memory>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/widget_tree.hpp"

namespace vg {

namespace {

// Marks a world whose renderer already has the widget passes.
struct CanvasDrawingInstalled {};

bool DrawsWithCamera(const Canvas& canvas, const Camera& camera) {
    return canvas.RenderMode == CanvasRenderMode::ScreenSpaceCamera &&
           canvas.WorldCamera.Get() == &camera;
}

// A camera canvas whose camera is unset matches no camera pass, so it is taken here and still gets
// drawn.
bool DrawsOnTop(const Canvas& canvas) {
    return canvas.RenderMode == CanvasRenderMode::ScreenSpaceOverlay || !canvas.WorldCamera;
}

}  // namespace

void DrawCanvas(Canvas& canvas, DrawList& list) {
    // Tints first: a control may show its state on a graphic anywhere in the canvas.
    VisitWidgetTree(canvas.Object(), [](SceneObject& o, const GroupState&) {
        for (const Selectable* s : o.GetComponents<Selectable>())
            if (s->Enabled()) s->ApplyStateTint();
    });
    VisitWidgetTree(canvas.Object(), [&list](SceneObject& o, const GroupState& groups) {
        if (groups.alpha <= 0) return;
        // The clip is pushed and popped within one visit, so it cannot leak into the next object's
        // drawing.
        const std::optional<IntRect> masked = MaskedArea(o);
        if (masked) list.PushClip(*masked);
        for (const Graphic* g : o.GetComponents<Graphic>()) {
            if (!g->Enabled()) continue;
            glm::vec4 tint = g->StateTint();
            // A tint alpha of 0.8 under groups at 0.5 gives 0.4. The graphic's own alpha is not in
            // this product, because Paint multiplies it in.
            tint.a *= groups.alpha;
            if (tint.a > 0) g->Paint(list, tint);
        }
        if (masked) list.PopClip();
    });
}

void InstallCanvasDrawing(World& world) {
    // Without the marker a second call would add both passes again and paint each canvas twice,
    // which shows on translucent graphics.
    if (world.Service<CanvasDrawingInstalled>()) return;
    world.SetService(std::make_shared<CanvasDrawingInstalled>());
    Renderer& renderer = Renderer::Of(world);
    // The passes look everything up when they run, so they hold nothing that can dangle.
    renderer.AddCameraPass([&world](const Camera& camera, DrawList& list) {
        LayoutGroup::RebuildAll(world);
        for (Canvas* canvas : Canvas::BottomToTop(world))
            if (DrawsWithCamera(*canvas, camera)) DrawCanvas(*canvas, list);
    });
    renderer.AddOverlayPass([&world](DrawList& list) {
        LayoutGroup::RebuildAll(world);
        for (Canvas* canvas : Canvas::BottomToTop(world))
            if (DrawsOnTop(*canvas)) DrawCanvas(*canvas, list);
    });
}

}  // namespace vg
