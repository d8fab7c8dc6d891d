#pragma once
// Helpers for widget tests: a world with a screen, canvases and widgets built in code, pointer
// input fed frame by frame, and a component that records the pointer events it gets.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vg::test {

constexpr float kFrame = 1.0f / 60.0f;

// A rectangle placed by its bottom-left corner and size in canvas units, anchored bottom-left.
struct Box {
    glm::vec2 corner;
    glm::vec2 size;
};

class UiWorld {
  public:
    explicit UiWorld(glm::ivec2 screen = {800, 600});

    World& world() { return world_; }
    SceneObject& AddCanvas(const std::string& name, int sortingOrder = 0);
    RectTransform& AddRect(SceneObject& parent, const std::string& name, Box box);
    Image& AddImage(SceneObject& parent, const std::string& name, Box box);

    // One frame each; positions in screen pixels (y down).
    void Press(glm::vec2 at);
    void Move(glm::vec2 to);
    void Release(glm::vec2 at);
    void Frame() { world_.Step(kFrame); }
    // Press, move in steps to `to`, release there: one frame per step.
    void Drag(glm::vec2 from, glm::vec2 to, int steps);
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }

  private:
    World world_;
};

// Records "<label>.<event>" for every widget pointer event.
class EventRecorder : public Component,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IDropHandler {
  public:
    std::string Label = "recorder";
    static std::vector<std::string>& Log();

    void OnPointerEntered(PointerEvent&) override { Record("enter"); }
    void OnPointerExited(PointerEvent&) override { Record("exit"); }
    void OnPointerPressed(PointerEvent&) override { Record("down"); }
    void OnPointerReleased(PointerEvent&) override { Record("up"); }
    void OnPointerClicked(PointerEvent&) override { Record("click"); }
    void OnBeginDrag(PointerEvent&) override { Record("begin-drag"); }
    void OnDrag(PointerEvent&) override { Record("drag"); }
    void OnEndDrag(PointerEvent&) override { Record("end-drag"); }
    void OnDrop(PointerEvent&) override { Record("drop"); }

  private:
    void Record(const std::string& what) { Log().push_back(Label + "." + what); }
};

// Only clicks: for bubbling.
class ClickRecorder : public Component, public IPointerClickHandler {
  public:
    int Clicks = 0;
    void OnPointerClicked(PointerEvent&) override { ++Clicks; }
};

// The recorded events whose text contains `fragment`.
std::vector<std::string> EventsMatching(const std::string& fragment);

}  // namespace vg::test
