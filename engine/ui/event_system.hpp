#pragma once
// Sends the primary pointer's events to widgets, once a frame in the Input phase (before any
// Update, so a drag that ends this frame is settled before game code reads the release).
//
// The pointer hits the topmost raycast-target graphic under it: canvases by sort order (overlay
// canvases above camera ones), and within a canvas later siblings above earlier ones. Each event
// goes to the nearest object, from the hit up through its ancestors, that handles it:
//   enter / exit  every object that starts or stops being under the pointer (hit and ancestors);
//   press         at the press, where it happened; release goes to the object that took the
//                 press, wherever the pointer is then;
//   click         on release over the object that took the press, unless a drag happened;
//                 a press and a release within one frame each go by their own position;
//   drag          begin once the pointer has moved DragThreshold pixels from the press point (at
//                 the first movement when the press handler turned the threshold off), then at
//                 every movement; end and drop (to the object under the pointer) on release.
// Created on first use by Of(); canvases and raycasters ask for it when they wake.
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics2d/pointer_moment.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/pointer_events.hpp"

namespace vg {

class World;
class SceneObject;

class EventSystem {
  public:
    static constexpr float kDefaultDragThreshold = 10.0f;

    static EventSystem& Of(World& world);
    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    // Every hit of every enabled raycaster at a screen point, topmost first.
    std::vector<RaycastHit> RaycastAll(glm::vec2 screen) const;
    // Whether a widget is under the pointer now.
    bool IsPointerOverWidget() const;
    bool IsPointerOverWidget(glm::vec2 screen) const;

    // The state left by this frame's dispatch.
    SceneObject* Hovered() const { return event_.hovered.Get(); }
    SceneObject* Pressed() const { return event_.pressed.Get(); }
    SceneObject* Dragged() const { return event_.dragged.Get(); }
    bool IsDragging() const { return event_.dragging; }
    // Whether the pointer was over a widget when this frame's events went out (they go out first
    // if they have not yet): colliders use it so that a widget tap never reaches the world too.
    // Asked of the press or the release, where that happened (false when there was none).
    bool PointerBlockedThisFrame(PointerMoment moment = PointerMoment::Now);
    // Whether this frame's release ended a press that went to a widget, other than by a drag
    // (a drag may end anywhere; a press on a widget released off it is still no tap elsewhere).
    bool ReleaseEndedWidgetPress();

    // Sends this frame's events; later calls in the same frame do nothing.
    void Dispatch();

  private:
    SceneObject* TopAt(glm::vec2 screen) const;
    // Takes the pointer to `position`: hover changes and the event's position and delta.
    void MovePointer(glm::vec2 position);
    void UpdateHover(SceneObject* top);
    void Press(SceneObject* top);
    void MoveDrag();
    void Release(SceneObject* top);

    World& world_;
    int hook_ = 0;
    long long dispatchedFrame_ = -1;
    float dragThreshold_ = kDefaultDragThreshold;
    bool overWidget_ = false;
    bool overWidgetAtPress_ = false, overWidgetAtRelease_ = false;
    bool pressOnWidget_ = false, releaseEndedWidgetPress_ = false;
    bool pressActive_ = false;
    PointerEvent event_;
    Ref<SceneObject> clickTarget_;
    std::vector<Ref<SceneObject>> hoverChain_;  // the hit first, then its ancestors
};

}  // namespace vg
