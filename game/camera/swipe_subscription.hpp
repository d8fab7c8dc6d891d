#pragma once
// The camera's link to the swipe tracker's per-frame offsets: subscribed while the camera is
// enabled, removed when it is disabled or destroyed, and nothing when there is no tracker.
#include <functional>

#include <glm/glm.hpp>

namespace veldgrim {

class SwipeSubscription {
  public:
    using Handler = std::function<void(glm::vec2 position, glm::vec2 offset)>;

    SwipeSubscription() = default;
    ~SwipeSubscription() { Unsubscribe(); }
    SwipeSubscription(const SwipeSubscription&) = delete;
    SwipeSubscription& operator=(const SwipeSubscription&) = delete;

    // Subscribes to the tracker of the running game, if one exists; false when none does.
    bool Subscribe(Handler handler);
    void Unsubscribe();
    bool Subscribed() const { return static_cast<bool>(remove_); }

  private:
    std::function<void()> remove_;
};

}  // namespace veldgrim
