#pragma once
// The map screen: lets the player jump to any location the story has reached. It lives 50 units
// above the scene with its own camera; opening fades the screen to black, then shows the
// parchment, the regions one after another and the reached locations after them. Every fade runs
// on unscaled time, so the map works while the game is paused. What is offered follows from
// GameState.LastScene: a location up to it, a region up to the region of that scene.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace vg {
class Camera;
class GraphicRaycaster;
class RawImage;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class ArtemisiaMapIndicator;
class MapButton;
class MapLand;
class MapLocation;
class UIController;

class MapSceneLogic : public vg::Component {
  public:
    static constexpr float kOpenFadeSeconds = 1.0f;
    static constexpr float kBackgroundInSeconds = 0.25f;
    static constexpr float kElementFadeSeconds = 0.5f;
    static constexpr float kLandDelayStep = 0.4f;
    static constexpr float kFirstLocationDelay = 3.0f;
    static constexpr float kLocationDelayStep = 0.15f;

    // The map of the current scene, while it lives.
    static MapSceneLogic* Instance() { return instance_.Get(); }
    // The region (0 to 4) of a scene index.
    static int RegionOf(int sceneIndex);

    int LastUnlockedSceneIndex = 0;
    // The parchment: a sprite drawn by the map's camera, behind the regions and locations.
    vg::Ref<vg::SpriteRenderer> Background;
    vg::Ref<vg::RawImage> BlackScreen;
    vg::Ref<vg::Camera> Camera;
    vg::Ref<veldgrim::UIController> UIController;
    // In ascending Id order.
    std::vector<vg::Ref<MapLocation>> LocationList;
    std::vector<vg::Ref<MapLand>> LandList;
    vg::Ref<MapButton> _QuitButton;
    vg::Ref<vg::GraphicRaycaster> _MapCanvas;
    vg::Ref<ArtemisiaMapIndicator> _MapIndicator;

    bool IsVisible() const { return _IsVisible; }
    // The UI controller hands over its black overlay and itself.
    void Attach(vg::RawImage* blackScreen, veldgrim::UIController* controller);

    void ShowMap();
    void HideMap(bool isInit);
    void ShowMapElements();
    void ShowButtons();
    void ShowMenu();
    void ShowGrounds(int lastLandIndex);
    void ShowLocations(int lastLocationIndex);
    void HideElements(float time, float delay);
    void StopOngoingTweens();
    void BlackScreenUpdate();
    int GetLastUnlockedLandIndex() const { return RegionOf(LastUnlockedSceneIndex); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Taps and hovers reach the locations through the map's own camera.
    void DispatchPointer();
    void SetUiInput(bool enabled);
    void SetUiCanvasShown(bool shown);

    static inline vg::Ref<MapSceneLogic> instance_;
    bool _IsVisible = false;
    float _BlackScreenAlpha = 0;
    vg::TweenHandle _BlackScreenFade;
    vg::TweenHandle _BackgroundFade;
    vg::Ref<MapLocation> _Hovered;
};

}  // namespace veldgrim
