#pragma once
// What the event system tells widgets about the primary pointer. A scene object takes part by
// carrying an active, enabled component that implements one or more of the handler interfaces
// below; an event goes to the nearest object, from the one under the pointer up through its
// ancestors, that has a handler for it.
//
// The method names differ from Component's collider callbacks (OnPointerDown …) on purpose: a
// component may listen to both its collider and its widget without one hiding the other.
#include <glm/glm.hpp>

#include "engine/core/ref.hpp"

namespace vg {

class SceneObject;

struct PointerEvent {
    glm::vec2 position{0.0f};       // screen pixels, origin top-left, y down
    glm::vec2 delta{0.0f};          // movement since the last frame
    glm::vec2 pressPosition{0.0f};  // where the pointer went down
    Ref<SceneObject> hovered;       // top widget under the pointer (none when over nothing)
    Ref<SceneObject> pressed;       // the object that took the press
    Ref<SceneObject> dragged;       // the object that takes the drag
    bool dragging = false;
    // A press handler may clear this so that a drag starts at the first movement (sliders).
    bool useDragThreshold = true;
};

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEntered(PointerEvent& e) = 0;
};

class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExited(PointerEvent& e) = 0;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerPressed(PointerEvent& e) = 0;
};

// Delivered to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerReleased(PointerEvent& e) = 0;
};

// Released over the object that was pressed, without a drag in between.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClicked(PointerEvent& e) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& e) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEvent& e) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& e) = 0;
};

// Released over this object at the end of somebody's drag.
class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEvent& e) = 0;
};

}  // namespace vg
