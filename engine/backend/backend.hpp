#pragma once
// Where frames go and where platform events come from: the desktop window (SdlBackend) or nothing
// at all (HeadlessBackend: input comes from the script, frames only from screenshots).
//
// A windowed run:
//   Renderer::Of(world).SetRecordEveryFrame(true);   // the world's Render phase records the frame
//   while (backend.PumpEvents(world)) {
//       world.Step(measured frame time);
//       backend.Present(Renderer::Of(world).List());  // painted and shown only when it changed
//   }
namespace vg {

class World;
class Surface;
class DrawList;

class Backend {
  public:
    virtual ~Backend() = default;
    // Feeds what happened since the last call into the world: input, screen size, pause and
    // resume. False once the player or the game asked to quit.
    virtual bool PumpEvents(World& world) = 0;
    // Shows a drawn frame (waits for the display's refresh when vsync is on).
    virtual void Present(const Surface& frame) = 0;
    // Paints a recorded frame and shows it when it differs from the last one shown (or the
    // window lost its picture); true when something was shown.
    virtual bool Present(const DrawList& list) = 0;
    virtual bool Headless() const = 0;
};

}  // namespace vg
