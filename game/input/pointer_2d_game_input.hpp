#pragma once
// The game's one pointer input: tells the rest of the game whether the primary pointer was released
// on the play field this frame, that is not over a widget and not at the end of a swipe. After
// every frame it looks whether the pointer is over a widget and remembers the widget under it.
// Created by the game controller at start and kept for the whole run.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics2d/pointer_moment.hpp"
#include "game/core/singletons/singletons.hpp"
#include "game/input/input_data.hpp"

namespace vg {
class GraphicRaycaster;
class SceneObject;
struct Scene;
}  // namespace vg

namespace veldgrim {

class Pointer2DGameInput : public PersistentSingleton<Pointer2DGameInput> {
  public:
    // Runs after every other after-frame pass, so that whoever asks during a frame sees the widget
    // and swipe state the previous frame left.
    static constexpr int kExecutionOrder = 10000;
    // The part of the dragged inventory icon's name that marks it.
    static constexpr std::string_view kDragIconName = "DragIconContainer";

    // Released this frame, not ending a swipe and not over a widget where it was released.
    bool GetMouseButtonUp();

    vg::SceneObject* HotGameObject() const { return _InputData.HotGameObject.Get(); }
    void SetHotGameObject(vg::SceneObject* object) { _InputData.HotGameObject.Reset(object); }
    HoverState CurrentState() const { return _InputData.CurrentState; }
    void SetCurrentState(HoverState state) { _InputData.CurrentState = state; }
    bool OnGui() const { return _InputData.OnGui; }
    bool LogsEnabled() const { return _InputData.LogsEnabled; }
    void SetLogsEnabled(bool enabled) { _InputData.LogsEnabled = enabled; }

    // The raycaster on the scene's UI controller object; none without a UI controller (then the
    // search runs again at the next call).
    vg::GraphicRaycaster* GraphicsRaycaster();

    // Dispatch to the first component of the object that implements the matching interface
    // (pointer_input_interfaces.hpp). A null object gets no call; the bookkeeping still happens.
    using vg::Component::OnPointerClick;
    using vg::Component::OnPointerDown;
    using vg::Component::OnPointerEnter;
    using vg::Component::OnPointerExit;
    using vg::Component::OnPointerOver;
    using vg::Component::OnPointerUp;
    void OnPointerEnter(vg::SceneObject* hotGameObject);
    void OnPointerExit(vg::SceneObject* hotGameObject);
    void OnPointerOver(vg::SceneObject* hotGameObject);
    void OnPointerDown(vg::SceneObject* hotGameObject);
    // Also a click when the object is the one of the last OnPointerDown.
    void OnPointerUp(vg::SceneObject* hotGameObject);
    void OnPointerClick(vg::SceneObject* hotGameObject);

    void SendLog(const std::string& message) const;
    // The current UTC time as "HH:mm:ss.fff: ", for prefixing log lines.
    static std::string GetTimestamp();

    void Init() {}
    void OnSceneLoaded(vg::Scene& scene);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    template <class Visit>
    static void DescribeAuthored(Visit&& visit) {
        visit("_InputData", &Pointer2DGameInput::_InputData);
    }

  private:
    void CheckPointerOverWidget();
    // Whether a widget other than the dragged inventory icon has the pointer at `screen`; `hot`
    // gets the topmost widget of the interface there.
    bool OverGuiAt(glm::vec2 screen, vg::PointerMoment moment, vg::SceneObject** hot = nullptr);

    InputData _InputData;
    vg::Ref<vg::GraphicRaycaster> _GraphicRaycaster;
    vg::Ref<vg::SceneObject> _PointerDownGameObject;
    vg::Event<vg::Scene&>::Id _SceneLoadedHandler = 0;
};

}  // namespace veldgrim
