#pragma once
// What the operating system provides beyond the window: addresses, alert dialogs, the cursor and
// the sleep setting. The desktop backend installs an SDL implementation; headless runs keep the
// recording one. Dialogs queue up in both; the game draws and answers them in its own style.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace vg {

// Cancelled: the box was closed with the back key (Escape) or the window, pressing no button.
enum class AlertAnswer { Positive, Negative, Neutral, Cancelled };

struct AlertRequest {
    std::string title;
    std::string message;
    // Up to three labels: positive, negative, neutral; empty labels are not shown.
    std::string positive, negative, neutral;
    std::function<void(AlertAnswer)> onAnswer;
};

// Dialogs never block the frame loop: a shown dialog waits in a queue until something answers
// it (the game's own dialog box in a window, the input script headless).
class Platform {
  public:
    virtual ~Platform() = default;
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void ShowAlert(AlertRequest request) { pending_.push_back(std::move(request)); }
    virtual void SetCursorVisible(bool visible) = 0;
    virtual void SetCursorConfined(bool confined) = 0;
    // A custom cursor image by sprite name ("" restores the system arrow).
    virtual void SetCursorImage(const std::string& spriteName, glm::vec2 hotspot) = 0;
    virtual void SetSleepAllowed(bool allowed) = 0;

    // Answers the oldest open dialog; false when none is open.
    bool AnswerAlert(AlertAnswer answer);
    const std::deque<AlertRequest>& PendingAlerts() const { return pending_; }

  private:
    std::deque<AlertRequest> pending_;
};

// Records what the game asked for.
class HeadlessPlatform : public Platform {
  public:
    bool OpenUrl(const std::string& url) override;
    void SetCursorVisible(bool visible) override { cursorVisible = visible; }
    void SetCursorConfined(bool confined) override { cursorConfined = confined; }
    void SetCursorImage(const std::string& spriteName, glm::vec2) override {
        cursorImage = spriteName;
    }
    void SetSleepAllowed(bool allowed) override { sleepAllowed = allowed; }

    std::vector<std::string> openedUrls;
    bool cursorVisible = true, cursorConfined = false, sleepAllowed = true;
    std::string cursorImage;
};

// Addresses the game may open: http, https and the store's market scheme.
bool IsOpenableUrl(const std::string& url);

}  // namespace vg
