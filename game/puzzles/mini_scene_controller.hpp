#pragma once
// The camera close-up: opening switches the view to the close-up's camera, freezes every walking
// character and raises OnSceneStart; closing gives the view and the walkers back and raises
// OnSceneEnd. The component is enabled exactly while the close-up runs, so puzzles read its
// enabled flag to know whether they are shown.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Camera;
}  // namespace vg

namespace veldgrim {

class PathMover;
class UIController;

class MiniSceneController : public vg::Component {
  public:
    static constexpr const char* kObjectName = "MiniScene";

    vg::Ref<vg::SceneObject> SceneCameraObject;
    vg::Ref<vg::Camera> SecondCameraObject;
    bool miniscene = false;
    bool SwitchCamera = true;
    vg::Event<> OnSceneStart;
    vg::Event<> OnSceneEnd;

    // The controller on the scene object "MiniScene"; none when the scene has no such close-up.
    static MiniSceneController* Find(vg::World& world);

    void StartScene();
    void EndScene();

    vg::SceneObject* PreviousCamera() const { return _PreviousCamera.Get(); }
    size_t MoverCount() const { return _Movers.size(); }

  private:
    friend struct MiniSceneControllerDescription;
    void RenderUIThrough(vg::SceneObject* cameraObject);

    vg::Ref<vg::SceneObject> _PreviousCamera;
    std::vector<vg::Ref<PathMover>> _Movers;
};

// Hides the interface's highlight-all button while a close-up runs.
class MiniSceneCallbackHelper : public vg::Component {
  public:
    vg::Ref<MiniSceneController> _MiniScene;
    vg::Ref<UIController> _Controller;

    void Start() override;
    void OnDestroy() override;

  private:
    void ShowHighlightButton(bool shown);
    vg::Ref<MiniSceneController> _Subscribed;
    vg::Event<>::Id _StartHandler = 0;
    vg::Event<>::Id _EndHandler = 0;
};

// Disables a set of components each time a close-up ends.
class AutoDisableOnSceneEnd : public vg::Component {
  public:
    vg::Ref<MiniSceneController> _MiniScene;
    std::vector<vg::Ref<vg::Component>> _ComponentsToDisable;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void DisableAll();
    vg::Ref<MiniSceneController> _Subscribed;
    vg::Event<>::Id _Handler = 0;
};

}  // namespace veldgrim
