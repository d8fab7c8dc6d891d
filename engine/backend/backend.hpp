#pragma once
// Where frames go and where platform events come from: the desktop window (SdlBackend) or nothing
// at all (HeadlessBackend: input comes from the script, frames only from screenshots).
//
// A windowed run:
//   Renderer::Of(world).SetDrawEveryFrame(true);   // the world's Render phase draws the frame
//   while (backend.PumpEvents(world)) {
//       world.Step(measured frame time);
//       backend.Present(Renderer::Of(world).Frame());
//   }
namespace vg {

class World;
class Surface;

class Backend {
  public:
    virtual ~Backend() = default;
    // Feeds what happened since the last call into the world: input, screen size, pause and
    // resume. False once the player or the game asked to quit.
    virtual bool PumpEvents(World& world) = 0;
    // Shows a drawn frame (waits for the display's refresh when vsync is on).
    virtual void Present(const Surface& frame) = 0;
    virtual bool Headless() const = 0;
};

}  // namespace vg
