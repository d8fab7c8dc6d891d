#pragma once
// Turns the primary pointer's sideways movement into swipes: a press arms one, more than
// Tolerance pixels sideways starts it, every held frame reports the offset, the release ends it.
// The side-scrolling camera follows the offsets; the pointer input treats the release that ends
// a swipe as no tap. Created by the game controller at start and kept for the whole run.
#include <glm/glm.hpp>

#include "engine/core/event.hpp"
#include "game/core/singletons/singletons.hpp"
#include "game/input/swipe_data.hpp"

namespace veldgrim {

class SwipeComponent : public PersistentSingleton<SwipeComponent> {
  public:
    // After the pointer input's pass, with the same reason: readers see the previous frame.
    static constexpr int kExecutionOrder = 10001;

    // The swipe's start.
    vg::Event<glm::vec2> OnBeginSwipe;
    // The pointer at the previous processed frame, and the offset since then.
    vg::Event<glm::vec2, glm::vec2> OnSwipe;
    // Start and end.
    vg::Event<glm::vec2, glm::vec2> OnEndSwipe;

    // The tracker's own switch, apart from the component's enabled flag (switching that off would
    // stop the after-frame pass altogether). The inventory bar turns it off while an item is
    // pressed or dragged. Off, no swipe is tracked, but one under way stays under way until a
    // release is seen with the tracker on again.
    bool SwipeEnabled() const { return _Enabled; }
    void SetSwipeEnabled(bool enabled) { _Enabled = enabled; }

    bool IsProcessing() const { return _SwipeData.IsSwiping; }
    const SwipeData& GetSwipeData() const { return _SwipeData; }
    SwipeData& GetSwipeData() { return _SwipeData; }

    void Init() {}
    // A touch's movement scaled from its own time step to the frame's; unscaled when the ratio is
    // not a finite number.
    static glm::vec2 FixTouchDelta(glm::vec2 touchDelta, float touchDeltaTime,
                                   float frameDeltaTime);

    void LateUpdate() override;

    template <class Visit>
    static void DescribeAuthored(Visit&& visit) {
        visit("_SwipeData", &SwipeComponent::_SwipeData);
    }

  private:
    void ResetPoints();
    // The horizontal offset in scene units: the full screen width is the swipe velocity setting.
    float ScaledOffsetX(float pixels) const;

    bool _Enabled = true;
    SwipeData _SwipeData;
};

}  // namespace veldgrim
