#pragma once
// Facts about the running program that game code asks for.
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "engine/core/platform.hpp"

#include <glm/glm.hpp>

namespace vg {

class Application {
  public:
    const std::string& Version() const { return version_; }
    void SetVersion(std::string v) { version_ = std::move(v); }
    bool IsDevelopmentBuild() const { return development_; }
    void SetDevelopmentBuild(bool dev) { development_ = dev; }
    bool IsHeadless() const { return headless_; }
    void SetHeadless(bool h) { headless_ = h; }

    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    glm::ivec2 ScreenSize() const { return screen_; }
    void SetScreenSize(glm::ivec2 size) { screen_ = size; }
    int ScreenWidth() const { return screen_.x; }
    int ScreenHeight() const { return screen_.y; }

    bool IsPaused() const { return paused_; }

    // Operating-system services (a recording stand-in headless).
    Platform& GetPlatform() { return *platform_; }
    void SetPlatform(std::unique_ptr<Platform> platform) { platform_ = std::move(platform); }
    // Opens http, https and market addresses only; anything else is refused with an error.
    bool OpenUrl(const std::string& url);
    void ShowAlert(AlertRequest request) { platform_->ShowAlert(std::move(request)); }
    bool CursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool visible) {
        cursorVisible_ = visible;
        platform_->SetCursorVisible(visible);
    }
    void SetCursorConfined(bool confined) { platform_->SetCursorConfined(confined); }
    void SetCursorImage(const std::string& sprite, glm::vec2 hotspot) {
        platform_->SetCursorImage(sprite, hotspot);
    }
    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
    // The screen never dims or sleeps while false.
    bool SleepAllowed() const { return sleepAllowed_; }
    void SetSleepAllowed(bool allowed) {
        sleepAllowed_ = allowed;
        platform_->SetSleepAllowed(allowed);
    }

    // The one random source: seed it for reproducible runs.
    std::mt19937& Random() { return random_; }
    void Seed(uint32_t seed) { random_.seed(seed); }
    float RandomRange(float minInclusive, float maxInclusive);
    int RandomRange(int minInclusive, int maxExclusive);  // empty range yields minInclusive
    float RandomValue() { return RandomRange(0.0f, 1.0f); }

  private:
    friend class World;
    std::string version_ = VELDGRIM_VERSION;
    bool development_ = false;
    bool headless_ = true;
    bool quitRequested_ = false;
    bool paused_ = false;
    glm::ivec2 screen_{1280, 720};
    std::unique_ptr<Platform> platform_ = std::make_unique<HeadlessPlatform>();
    bool cursorVisible_ = true;
    bool multiTouch_ = true;
    bool sleepAllowed_ = true;
    std::mt19937 random_{12345u};
};

}  // namespace vg
