#pragma once
// Operating-system services on the desktop through SDL: the browser, the cursor, the screen
// saver. Dialogs stay in the platform's queue: a modal message box would stop the frame loop.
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
