#pragma once
// Operating-system services on the desktop through SDL: the browser, message boxes, the cursor,
// the screen saver.
#include "engine/core/platform.hpp"

struct SDL_Window;
struct SDL_Cursor;

namespace vg {

class World;

class SdlPlatform : public Platform {
  public:
    SdlPlatform(World& world, SDL_Window* window) : world_(world), window_(window) {}
    ~SdlPlatform() override;

    bool OpenUrl(const std::string& url) override;
    // Native message boxes are modal: the answer is given before this returns.
    void ShowAlert(AlertRequest request) override;
    void SetCursorVisible(bool visible) override;
    void SetCursorConfined(bool confined) override;
    void SetCursorImage(const std::string& spriteName, glm::vec2 hotspot) override;
    void SetSleepAllowed(bool allowed) override;

  private:
    World& world_;
    SDL_Window* window_;
    SDL_Cursor* cursor_ = nullptr;
};

}  // namespace vg
