/*
 * Swaps the scene's main camera for a close-up camera and back, and holds the walkers still in
 * between. StartScene remembers the camera it replaced and the PathMover components it disabled,
 * and EndScene works from that memory, so the two belong together in that order. Both raise their
 * event last, when cameras, walkers and flags already have their new state. The two helper
 * components hang on these events: one toggles the highlight button, the other switches off a list
 * of components when the close-up ends.
 */
#include "game/puzzles/mini_scene_controller.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ui/ui_controller.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
constexpr const char* kMainCameraTag = "MainCamera";
constexpr const char* kUntagged = "Untagged";
}  // namespace

MiniSceneController* MiniSceneController::Find(vg::World& world) {
    vg::SceneObject* object = world.Find(kObjectName);
    return object ? object->GetComponent<MiniSceneController>() : nullptr;
}

// Points the canvas under the "UI" object at the given camera, so that the interface is drawn by
// whichever camera is active. A null camera object or a scene without "UI" leaves the canvas as it
// was.
void MiniSceneController::RenderUIThrough(vg::SceneObject* cameraObject) {
    vg::SceneObject* ui = GetWorld().Find("UI");
    if (!ui || !cameraObject) return;
    auto* canvas = ui->GetComponentInChildren<vg::Canvas>(true);
    if (canvas) canvas->WorldCamera.Reset(cameraObject->GetComponent<vg::Camera>());
}

void MiniSceneController::StartScene() {
    SetEnabled(true);
    if (SwitchCamera) {
        vg::SceneObject* closeUp = SceneCameraObject.Get();
        if (closeUp) closeUp->SetActive(true);
        vg::Camera* main = vg::Camera::Main(GetWorld());
        // Opening twice must not take the close-up camera for the scene's own.
        if (main && &main->Object() != closeUp) {
            _PreviousCamera.Reset(&main->Object());
            main->Object().SetActive(false);
            main->Object().SetTag(kUntagged);
        }
        // The tag is handed over after the old camera has lost it, so the two do not carry it
        // together.
        if (closeUp) closeUp->SetTag(kMainCameraTag);
        RenderUIThrough(closeUp);
    }
    // The list is rebuilt on each opening, so entries of an earlier close-up do not pile up.
    _Movers.clear();
    for (PathMover* mover : GetWorld().FindObjectsOfType<PathMover>()) {
        _Movers.emplace_back(mover);
        mover->SetEnabled(false);
    }
    miniscene = true;
    OnSceneStart.Invoke();
}

// Undoes StartScene from what it stored. A missing previous camera only skips the camera swap: the
// walkers are still released, the flags cleared and OnSceneEnd raised, so listeners are not left
// in the close-up state.
void MiniSceneController::EndScene() {
    if (SwitchCamera) {
        vg::SceneObject* previous = _PreviousCamera.Get();
        // Without the camera it replaced, the close-up camera stays: a scene with no camera at
        // all would show nothing.
        if (previous) {
            if (vg::SceneObject* closeUp = SceneCameraObject.Get()) {
                closeUp->SetActive(false);
                closeUp->SetTag(kUntagged);
            }
            previous->SetActive(true);
            previous->SetTag(kMainCameraTag);
            RenderUIThrough(previous);
        } else {
            vg::log::Warning(Object().Name() + ": EndScene without an opened close-up");
        }
    }
    for (const vg::Ref<PathMover>& mover : _Movers)
        if (PathMover* m = mover.Get()) m->SetEnabled(true);
    _Movers.clear();
    SetEnabled(false);
    miniscene = false;
    OnSceneEnd.Invoke();
}

void MiniSceneCallbackHelper::Start() {
    MiniSceneController* scene = _MiniScene.Get();
    if (!scene) return;
    // Keeps the controller that got the handlers, because the ids are valid only there; OnDestroy
    // removes them from it even if _MiniScene has been pointed elsewhere since.
    _Subscribed.Reset(scene);
    _StartHandler = scene->OnSceneStart.Add([this] { ShowHighlightButton(false); });
    _EndHandler = scene->OnSceneEnd.Add([this] { ShowHighlightButton(true); });
}

void MiniSceneCallbackHelper::OnDestroy() {
    if (MiniSceneController* scene = _Subscribed.Get()) {
        scene->OnSceneStart.Remove(_StartHandler);
        scene->OnSceneEnd.Remove(_EndHandler);
    }
}

void MiniSceneCallbackHelper::ShowHighlightButton(bool shown) {
    UIController* ui = _Controller.Get();
    if (!ui) return;
    // The flag is stored inverted: shown = false gives IsHighlightButtonHidden = true. It is set
    // before the visibility call.
    ui->IsHighlightButtonHidden = !shown;
    ui->SetHighlightButtonVisibility(shown);
}

// Subscribes while enabled and unsubscribes in OnDisable, so switching the component off and on
// again leaves one handler, not two.
void AutoDisableOnSceneEnd::OnEnable() {
    MiniSceneController* scene = _MiniScene.Get();
    if (!scene) return;
    _Subscribed.Reset(scene);
    _Handler = scene->OnSceneEnd.Add([this] { DisableAll(); });
}

void AutoDisableOnSceneEnd::OnDisable() {
    if (MiniSceneController* scene = _Subscribed.Get()) scene->OnSceneEnd.Remove(_Handler);
    // Forgetting the controller makes a further OnDisable without a new OnEnable do nothing.
    _Subscribed.Reset();
}

void AutoDisableOnSceneEnd::DisableAll() {
    for (const vg::Ref<vg::Component>& component : _ComponentsToDisable)
        if (vg::Component* c = component.Get()) c->SetEnabled(false);
}

// The controller befriends this struct, which is how the registration reaches the private
// _PreviousCamera.
struct MiniSceneControllerDescription {
    static void Describe(vg::TypeBuilder<MiniSceneController>& t) {
        using M = MiniSceneController;
        t.Field("SceneCameraObject", &M::SceneCameraObject);
        t.Field("SecondCameraObject", &M::SecondCameraObject);
        t.Field("miniscene", &M::miniscene);
        t.Field("SwitchCamera", &M::SwitchCamera);
        t.Field("_PreviousCamera", &M::_PreviousCamera);
        t.Method("StartScene", &M::StartScene);
        t.Method("EndScene", &M::EndScene);
    }
};
VG_COMPONENT(MiniSceneController, vg::Component) { MiniSceneControllerDescription::Describe(t); }

VG_COMPONENT(MiniSceneCallbackHelper, vg::Component) {
    t.Field("_MiniScene", &MiniSceneCallbackHelper::_MiniScene);
    t.Field("_Controller", &MiniSceneCallbackHelper::_Controller);
}

VG_COMPONENT(AutoDisableOnSceneEnd, vg::Component) {
    t.Field("_MiniScene", &AutoDisableOnSceneEnd::_MiniScene);
    t.Field("_ComponentsToDisable", &AutoDisableOnSceneEnd::_ComponentsToDisable);
}

}  // namespace veldgrim
