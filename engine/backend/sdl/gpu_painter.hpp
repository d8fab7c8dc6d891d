#pragma once
// Paints a draw list through an SDL_Renderer (the GPU in the window; SDL's software renderer where
// there is none): one texture per picture, kept while its content lasts and dropped a while after
// its last use, colour and alpha modulation for the material's multiply and alpha, and additive
// passes for what the material adds or multiplies beyond 1.
#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace vg {

class DrawList;
struct DrawCommand;
struct IntRect;
class Surface;

class GpuPainter {
  public:
    explicit GpuPainter(SDL_Renderer* renderer);
    ~GpuPainter();
    GpuPainter(const GpuPainter&) = delete;
    GpuPainter& operator=(const GpuPainter&) = delete;

    // Paints the list onto the renderer's current target, from its top-left corner; with
    // `area`, only that part (the rest of the target is kept).
    void Paint(const DrawList& list);
    void Paint(const DrawList& list, const IntRect& area);

    // Pictures held on the GPU now.
    size_t TextureCount() const { return textures_.size(); }

  private:
    struct Entry {
        SDL_Texture* picture = nullptr;
        SDL_Texture* silhouette = nullptr;  // white in the picture's shape, for added colour
        uint64_t lastUsed = 0;
    };
    Entry* EntryOf(const DrawCommand& command);
    SDL_Texture* Upload(const Surface& picture, bool silhouette);
    void PaintQuad(const DrawCommand& command);
    void DropUnused();

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> textures_;
    uint64_t frame_ = 0;
    bool reportedFailure_ = false;
};

}  // namespace vg
