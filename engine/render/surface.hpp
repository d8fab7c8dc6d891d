#pragma once
// An RGBA image in memory (8 bits a channel, straight alpha, rows top to bottom): sprite textures,
// text images and the frame the renderer draws into.
#include <bit>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Surface;

namespace vg {

static_assert(std::endian::native == std::endian::little, "pixels are packed for little endian");

using Rgba8 = glm::u8vec4;

// Bytes in memory: r, g, b, a (SDL_PIXELFORMAT_RGBA32).
constexpr uint32_t PackRgba(Rgba8 c) {
    return uint32_t(c.r) | (uint32_t(c.g) << 8) | (uint32_t(c.b) << 16) | (uint32_t(c.a) << 24);
}
constexpr Rgba8 UnpackRgba(uint32_t p) {
    return Rgba8(p & 0xff, (p >> 8) & 0xff, (p >> 16) & 0xff, p >> 24);
}
// A colour with 0..1 channels to bytes (clamped, rounded).
Rgba8 ToRgba8(const glm::vec4& colour);

class Surface {
  public:
    Surface() = default;
    Surface(int width, int height, Rgba8 fill = Rgba8(0));
    Surface(const Surface&) = default;
    Surface& operator=(const Surface&) = default;
    // The source is left empty.
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;

    int Width() const { return width_; }
    int Height() const { return height_; }
    glm::ivec2 Size() const { return {width_, height_}; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    // Resizes; the content is undefined afterwards unless filled.
    void Resize(int width, int height);
    void Fill(Rgba8 colour);

    Rgba8 Pixel(int x, int y) const { return UnpackRgba(pixels_[Index(x, y)]); }
    void SetPixel(int x, int y, Rgba8 c) {
        Changed();
        pixels_[Index(x, y)] = PackRgba(c);
    }
    uint32_t* Row(int y) {
        Changed();
        return pixels_.data() + size_t(y) * size_t(width_);
    }
    const uint32_t* Row(int y) const { return pixels_.data() + size_t(y) * size_t(width_); }
    const uint32_t* Data() const { return pixels_.data(); }
    int PitchBytes() const { return width_ * 4; }
    // True when every pixel is fully opaque (lets the rasterizer skip blending).
    bool Opaque() const;

    // Names the current pixels: two reads give the same id exactly while the content is the same
    // (a copy shares it; any change, or another surface, gets a new one). A copy of the picture
    // kept elsewhere, such as a GPU texture, stays valid for as long as the id holds.
    uint64_t ContentId() const;

    // PNG files through SDL2_image. Load returns nullptr and fills `error` on failure.
    static std::shared_ptr<Surface> LoadPng(const std::filesystem::path& file, std::string* error);
    // The same from a file's bytes in memory.
    static std::shared_ptr<Surface> DecodeImage(const void* bytes, size_t size, std::string* error);
    bool SavePng(const std::filesystem::path& file, std::string* error = nullptr) const;
    // Any SDL surface (for instance text from SDL2_ttf), converted to RGBA.
    static std::shared_ptr<Surface> FromSdl(SDL_Surface* surface);

  private:
    size_t Index(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }
    // Mutators call this before writing; the next ContentId() draws a fresh id.
    void Changed() { contentId_ = 0; }

    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    mutable uint64_t contentId_ = 0;
};

}  // namespace vg
