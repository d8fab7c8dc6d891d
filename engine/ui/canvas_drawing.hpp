#pragma once
// Draws the widget layer through the world's renderer: canvases through a camera after that
// camera's sprites (clipped to its viewport), overlay canvases (and camera canvases without a
// camera) after every camera. Within a canvas graphics draw in hierarchy order, each in its
// colour × its control's state tint × its groups' opacity.
namespace vg {

class Canvas;
class DrawList;
class World;

void DrawCanvas(Canvas& canvas, DrawList& list);
// Hooks the drawing into the world's renderer; later calls do nothing.
void InstallCanvasDrawing(World& world);

}  // namespace vg
