#include "game/input/pointer_2d_game_input.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "game/input/pointer_input_interfaces.hpp"
#include "game/input/swipe_component.hpp"
#include "game/ui/ui_controller.hpp"

namespace veldgrim {
namespace {

// Releasing a dragged inventory item over the play field is a play-field release, although its
// icon is under the finger.
bool IsDragIcon(const vg::SceneObject* object) {
    return object && object->Name().find(Pointer2DGameInput::kDragIconName) != std::string::npos;
}

std::string NameOf(const vg::SceneObject* object) { return object ? object->Name() : ""; }

// Calls `call` on the object's first component implementing I.
template <class I, class Call>
void Deliver(vg::SceneObject* object, Call call) {
    if (!object) return;
    if (I* target = object->GetComponent<I>()) call(*target);
}

}  // namespace

bool Pointer2DGameInput::GetMouseButtonUp() {
    const vg::Input& input = GetWorld().GetInput();
    if (!input.PointerReleased()) return false;
    // Asked during the frame: the swipe flag is still that of the previous frame's after-frame
    // pass, which is what tells the release that ends a swipe.
    const SwipeComponent* swipe = SwipeComponent::Instance();
    if (swipe && swipe->IsProcessing()) return false;
    // Where the release happened, not where the pointer rested last frame: a tap that comes with
    // a jump (every touch tap) belongs to what it landed on. A press on a widget slid off it is
    // the widget's.
    vg::SceneObject* top = nullptr;
    const bool overGui = OverGuiAt(input.ReleasePosition(), vg::PointerMoment::Release, &top);
    if (IsDragIcon(top)) return true;
    if (vg::EventSystem::Of(GetWorld()).ReleaseEndedWidgetPress()) return false;
    return !overGui;
}

bool Pointer2DGameInput::OverGuiAt(glm::vec2 screen, vg::PointerMoment moment,
                                   vg::SceneObject** hot) {
    vg::World& world = GetWorld();
    vg::EventSystem& events = vg::EventSystem::Of(world);
    const bool blocked = moment == vg::PointerMoment::Now ? events.IsPointerOverWidget(screen)
                                                          : events.PointerBlockedThisFrame(moment);
    if (!blocked) return false;
    vg::SceneObject* top = nullptr;
    if (vg::GraphicRaycaster* raycaster = GraphicsRaycaster()) {
        const std::vector<vg::RaycastHit> hits = raycaster->Raycast(screen);
        if (!hits.empty()) top = hits.front().object.Get();
    }
    if (hot) *hot = top;
    return !IsDragIcon(top);
}

vg::GraphicRaycaster* Pointer2DGameInput::GraphicsRaycaster() {
    // Searches only while the reference is empty, so a raycaster once found is reused by later
    // passes.
    if (!_GraphicRaycaster) {
        if (UIController* ui = GetWorld().FindObjectOfType<UIController>())
            _GraphicRaycaster.Reset(ui->GetComponent<vg::GraphicRaycaster>());
    }
    return _GraphicRaycaster.Get();
}

void Pointer2DGameInput::OnPointerEnter(vg::SceneObject* hotGameObject) {
    // Stored before the handler runs, so a handler that asks for HotGameObject gets the entered
    // object. OnPointerExit works the other way round and clears it after its handler.
    _InputData.HotGameObject.Reset(hotGameObject);
    Deliver<IPointerEnterInput>(hotGameObject, [](auto& t) { t.OnPointerEnter(); });
    SendLog("OnPointerEnter: " + NameOf(hotGameObject));
}

void Pointer2DGameInput::OnPointerExit(vg::SceneObject* hotGameObject) {
    SendLog("OnPointerExit: " + NameOf(hotGameObject));
    Deliver<IPointerExitInput>(hotGameObject, [](auto& t) { t.OnPointerExit(); });
    _InputData.HotGameObject.Reset();
}

void Pointer2DGameInput::OnPointerOver(vg::SceneObject* hotGameObject) {
    SendLog("OnPointerOver: " + NameOf(hotGameObject));
    Deliver<IPointerOverInput>(hotGameObject, [](auto& t) { t.OnPointerOver(); });
}

void Pointer2DGameInput::OnPointerDown(vg::SceneObject* hotGameObject) {
    SendLog("OnPointerDown: " + NameOf(hotGameObject));
    // A null press is stored too and replaces the earlier object, so a later release cannot click
    // it. The object stays stored after the release, until the next press.
    _PointerDownGameObject.Reset(hotGameObject);
    Deliver<IPointerDownInput>(hotGameObject, [](auto& t) { t.OnPointerDown(); });
}

void Pointer2DGameInput::OnPointerUp(vg::SceneObject* hotGameObject) {
    SendLog("OnPointerUp: " + NameOf(hotGameObject));
    // Example: pressed on A and released on B, B gets OnPointerUp but neither gets a click. A null
    // release never clicks, even after a null press.
    vg::Ref<vg::SceneObject> released(hotGameObject);
    Deliver<IPointerUpInput>(hotGameObject, [](auto& t) { t.OnPointerUp(); });
    // The release handler may have destroyed things: compare only what is still alive.
    if (vg::SceneObject* object = released.Get(); object && object == _PointerDownGameObject.Get())
        OnPointerClick(object);
}

void Pointer2DGameInput::OnPointerClick(vg::SceneObject* hotGameObject) {
    SendLog("OnPointerClick: " + NameOf(hotGameObject));
    Deliver<IPointerClickInput>(hotGameObject, [](auto& t) { t.OnPointerClick(); });
}

void Pointer2DGameInput::SendLog(const std::string& message) const {
    if (_InputData.LogsEnabled) vg::log::Info(message);
}

std::string Pointer2DGameInput::GetTimestamp() {
    using namespace std::chrono;
    // Seconds and milliseconds come from one reading of the clock, so they belong to the same
    // moment. 1,234,567 ms after the epoch give 1234 s and 567 ms, printed as "00:20:34.567: ".
    const system_clock::time_point now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d: ", utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    return text;
}

void Pointer2DGameInput::OnSceneLoaded(vg::Scene&) {
    _InputData.HotGameObject.Reset();
    // With None the next pass sends no exit for a widget of the scene before. OnGui keeps its
    // value until that pass.
    _InputData.CurrentState = HoverState::None;
}

void Pointer2DGameInput::Awake() {
    _SceneLoadedHandler =
        GetWorld().Scenes().sceneLoaded.Add([this](vg::Scene& scene) { OnSceneLoaded(scene); });
}

void Pointer2DGameInput::OnDestroy() {
    // The handler captures this, so it has to leave the event before the object is gone.
    GetWorld().Scenes().sceneLoaded.Remove(_SceneLoadedHandler);
    PersistentSingleton::OnDestroy();
}

void Pointer2DGameInput::LateUpdate() { CheckPointerOverWidget(); }

void Pointer2DGameInput::CheckPointerOverWidget() {
    vg::World& world = GetWorld();
    // The engine's primary pointer is the first touch on a touch screen and the mouse otherwise,
    // so one question covers both.
    const glm::vec2 pointer = world.GetInput().PointerPosition();
    if (!vg::EventSystem::Of(world).IsPointerOverWidget(pointer)) {
        _InputData.OnGui = false;
        return;
    }
    if (_InputData.CurrentState == HoverState::Hover) OnPointerExit(_InputData.HotGameObject.Get());
    vg::SceneObject* hot = nullptr;
    _InputData.OnGui = OverGuiAt(pointer, vg::PointerMoment::Now, &hot);
    _InputData.HotGameObject.Reset(hot);
    _InputData.CurrentState = HoverState::None;
}

}  // namespace veldgrim

using veldgrim::InputData;
using veldgrim::Pointer2DGameInput;

VG_RECORD(InputData) {
    t.Field("LogsEnabled", &InputData::LogsEnabled);
    t.Field("HotGameObject", &InputData::HotGameObject);
    t.Field("OnGui", &InputData::OnGui);
    t.Field("CurrentState", &InputData::CurrentState);
}

VG_COMPONENT(Pointer2DGameInput, vg::Component) {
    Pointer2DGameInput::DescribeAuthored(
        [&t](std::string_view name, auto member) { t.Field(std::string(name), member); });
    t.Method("Init", &Pointer2DGameInput::Init);
    t.Order(Pointer2DGameInput::kExecutionOrder);
}
