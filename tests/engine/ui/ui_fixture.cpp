/*
 * Builds canvases and widgets in code and drives them with pointer input: a press, move or release
 * is handed to the input, then the world steps one frame to react to it. Event recorders write to
 * one shared log, which EventsMatching searches by fragment.
 */
#include "ui_fixture.hpp"

#include "engine/core/fields.hpp"

using vg::test::ClickRecorder;
using vg::test::EventRecorder;

VG_COMPONENT(EventRecorder, vg::Component) { t.Field("Label", &EventRecorder::Label); }
VG_COMPONENT(ClickRecorder, vg::Component) {}

namespace vg::test {

UiWorld::UiWorld(glm::ivec2 screen) { world_.App().SetScreenSize(screen); }

SceneObject& UiWorld::AddCanvas(const std::string& name, int sortingOrder) {
    SceneObject& o = world_.CreateObject(name);
    o.AddComponent<Canvas>()->SortingOrder = sortingOrder;
    o.AddComponent<GraphicRaycaster>();
    return o;
}

RectTransform& UiWorld::AddRect(SceneObject& parent, const std::string& name, Box box) {
    SceneObject& o = world_.CreateObject(name, &parent);
    auto* rect = o.AddComponent<RectTransform>();
    // With both anchors and the pivot at zero, the position is the bottom-left corner and the size
    // delta is the full size.
    rect->AnchorMin = rect->AnchorMax = glm::vec2(0.0f);
    rect->Pivot = glm::vec2(0.0f);
    rect->AnchoredPosition = box.corner;
    rect->SizeDelta = box.size;
    return *rect;
}

Image& UiWorld::AddImage(SceneObject& parent, const std::string& name, Box box) {
    RectTransform& rect = AddRect(parent, name, box);
    return *rect.Object().AddComponent<Image>();
}

void UiWorld::Press(glm::vec2 at) {
    world_.GetInput().PointerDown(at);
    Frame();
}

void UiWorld::Move(glm::vec2 to) {
    world_.GetInput().PointerMove(to);
    Frame();
}

void UiWorld::Release(glm::vec2 at) {
    world_.GetInput().PointerUp(at);
    Frame();
}

void UiWorld::Drag(glm::vec2 from, glm::vec2 to, int steps) {
    Press(from);
    // Counts from 1 because the press already covers the start: in 4 steps from x 0 to 100 the
    // moves go to 25, 50, 75 and 100. The whole drag takes steps + 2 frames.
    for (int i = 1; i <= steps; ++i)
        Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Release(to);
}

std::vector<std::string>& EventRecorder::Log() {
    // Entries outlast a single test in the same process; a caller can clear them through the
    // returned reference.
    static std::vector<std::string> log;
    return log;
}

std::vector<std::string> EventsMatching(const std::string& fragment) {
    std::vector<std::string> out;
    for (const std::string& e : EventRecorder::Log())
        if (e.find(fragment) != std::string::npos) out.push_back(e);
    return out;
}

}  // namespace vg::test
