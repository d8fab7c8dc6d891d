/*
 * Implements an in-memory RGBA image and its exchange with SDL. Loaded and decoded pictures pass
 * through one helper, which converts them with FromSdl and frees the SDL surface; saving goes the
 * other way and lends SDL the pixel vector. Mutators reset the content id and the next ContentId
 * call draws a fresh one, so a copy cached elsewhere can be recognised as stale.
 */
#include "engine/render/surface.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

namespace vg {

Rgba8 ToRgba8(const glm::vec4& colour) {
    // 0.5 becomes 127.5 and rounds to 128. Clamping comes first, so the result fits a byte.
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return Rgba8(byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a));
}

Surface::Surface(int width, int height, Rgba8 fill) {
    Resize(width, height);
    Fill(fill);
}

Surface::Surface(Surface&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      pixels_(std::move(other.pixels_)),
      contentId_(other.contentId_) {
    // The id went along with the pixels, so the emptied source must drop it; otherwise two
    // different contents would share one id.
    other.width_ = other.height_ = 0;
    other.pixels_.clear();
    other.Changed();
}

Surface& Surface::operator=(Surface&& other) noexcept {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = std::move(other.pixels_);
    contentId_ = other.contentId_;
    other.width_ = other.height_ = 0;
    other.pixels_.clear();
    other.Changed();
    return *this;
}

uint64_t Surface::ContentId() const {
    // Surfaces are made on loader threads too: ids come from one counter for the whole process.
    static std::atomic<uint64_t> next{1};
    // 0 means that no id has been drawn yet, which is why the counter starts at 1. Relaxed order
    // is enough, since only uniqueness matters.
    if (contentId_ == 0) contentId_ = next.fetch_add(1, std::memory_order_relaxed);
    return contentId_;
}

void Surface::Resize(int width, int height) {
    Changed();
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.resize(size_t(width_) * size_t(height_));
}

void Surface::Fill(Rgba8 colour) {
    Changed();
    std::fill(pixels_.begin(), pixels_.end(), PackRgba(colour));
}

bool Surface::Opaque() const {
    // The alpha byte is the top one. An image without pixels counts as opaque.
    return std::all_of(pixels_.begin(), pixels_.end(), [](uint32_t p) { return (p >> 24) == 255; });
}

std::shared_ptr<Surface> Surface::FromSdl(SDL_Surface* source) {
    if (!source) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    auto out = std::make_shared<Surface>();
    out->Resize(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because SDL's pitch may exceed width * 4, while the rows here are packed
    // without gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out->Row(y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

namespace {

// Takes ownership of the loaded surface and frees it whether or not the conversion works.
std::shared_ptr<Surface> TakeLoaded(SDL_Surface* loaded, std::string* error) {
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    auto out = Surface::FromSdl(loaded);
    SDL_FreeSurface(loaded);
    if (!out && error) *error = SDL_GetError();
    return out;
}

}  // namespace

std::shared_ptr<Surface> Surface::LoadPng(const std::filesystem::path& file, std::string* error) {
    return TakeLoaded(IMG_Load(file.string().c_str()), error);
}

std::shared_ptr<Surface> Surface::DecodeImage(const void* bytes, size_t size, std::string* error) {
    // SDL reads the caller's bytes in place, so they must stay alive until this call returns. The
    // 1 passed to IMG_Load_RW makes it close the source, also on failure.
    SDL_RWops* source = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!source) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    return TakeLoaded(IMG_Load_RW(source, 1), error);
}

bool Surface::SavePng(const std::filesystem::path& file, std::string* error) const {
    if (Empty()) {
        if (error) *error = "the image is empty";
        return false;
    }
    // SDL only reads the pixels here; the cast drops const for its C interface.
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels_.data()), width_, height_,
                                           32, PitchBytes(), SDL_PIXELFORMAT_RGBA32);
    if (!view) {
        if (error) *error = SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(view, file.string().c_str());
    // Frees only SDL's wrapper; the pixels still belong to the vector.
    SDL_FreeSurface(view);
    if (rc != 0 && error) *error = IMG_GetError();
    return rc == 0;
}

}  // namespace vg
