#pragma once
// Records a world's frame as a draw list the size of the application screen, the same way headless
// (screenshots) and in the window:
//   1. the frame is cleared to black;
//   2. each active, enabled camera by depth clears its viewport (unless its ClearFlags say
//      Nothing) and draws the enabled sprite renderers it sees, back to front: by sorting layer,
//      then sorting order, then distance from the camera (farther first), then creation order;
//      after its sprites, the camera passes run clipped to its viewport (widgets through a
//      camera);
//   3. the overlay passes run (the widget layer on top of everything).
// Render() paints the list with the software rasterizer into an RGBA surface; the window paints
// it on the GPU instead.
//
// The window asks for the list in every world step (SetRecordEveryFrame(true): the world's Render
// phase records it); SetDrawEveryFrame(true) also rasterizes it there; headless runs draw only
// when asked (Render(), SaveScreenshot()).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/surface.hpp"

namespace vg {

class World;
class Camera;
class SpriteRenderer;

struct RenderStats {
    int cameras = 0;
    int sprites = 0;  // sprite draws over all cameras
    uint64_t frames = 0;
};

class Renderer {
  public:
    using OverlayPass = std::function<void(DrawList&)>;
    using CameraPass = std::function<void(const Camera&, DrawList&)>;

    explicit Renderer(World& world);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    static Renderer& Of(World& world);

    // Records the world as it stands now and returns the list.
    const DrawList& Record();
    // The last list recorded.
    const DrawList& List() const { return list_; }
    // Records the world as it stands now, rasterizes it and returns the frame.
    const Surface& Render();
    // The last frame rasterized (empty before the first).
    const Surface& Frame() const { return frame_; }
    // Draws now and saves the frame as PNG.
    bool SaveScreenshot(const std::filesystem::path& file, std::string* error = nullptr);

    void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    bool DrawEveryFrame() const { return drawEveryFrame_; }
    void SetRecordEveryFrame(bool on) { recordEveryFrame_ = on; }
    bool RecordEveryFrame() const { return recordEveryFrame_; }

    // Passes run in increasing `order` (ties: in the order added). Remove by the returned id.
    int AddOverlayPass(OverlayPass pass, int order = 0);
    int AddCameraPass(CameraPass pass, int order = 0);
    void RemovePass(int id);

    const RenderStats& Stats() const { return stats_; }

    // The sprites `camera` draws, in drawing order (exposed for tests and tools).
    static std::vector<SpriteRenderer*> DrawOrder(const Camera& camera,
                                                  const std::vector<SpriteRenderer*>& renderers);
    // Records one sprite as `camera` sees it, within the list's clip.
    static void DrawSprite(DrawList& list, const Camera& camera, const SpriteRenderer& renderer);

  private:
    struct Pass {
        int id;
        int order;
        OverlayPass overlay;
        CameraPass camera;
    };
    void DrawCamera(const Camera& camera);
    int AddPass(Pass pass);

    World& world_;
    DrawList list_;
    Surface frame_;
    bool drawEveryFrame_ = false;
    bool recordEveryFrame_ = false;
    int hook_ = 0;
    int nextPassId_ = 1;
    std::vector<Pass> passes_;
    RenderStats stats_;
};

}  // namespace vg
