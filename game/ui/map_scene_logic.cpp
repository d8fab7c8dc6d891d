/*
 * Opens and closes the map through chained fades. ShowMap darkens the screen, and the callback of
 * that fade turns on the map's camera, starts the staggered fade-ins and moves input over to the
 * map. HideMap fades the map out, and the end of the background's fade calls ShowMenu, which
 * brings the interface back out of black. The fade handles carry these callbacks, so killing a
 * handle also cancels the step that would have followed it. In between, Update turns the pointer
 * position into hover and press calls on the locations.
 */
#include "game/ui/map_scene_logic.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_controller.hpp"
#include "game/ui/artemisia_map_indicator.hpp"
#include "game/ui/map_button.hpp"
#include "game/ui/map_land.hpp"
#include "game/ui/map_location.hpp"
#include "game/ui/ui_controller.hpp"
#include "game/ui/ui_fades.hpp"

namespace veldgrim {

// The bounds are exclusive: scene 5 is still in region 0, 6 opens region 1 and 30 opens region 4.
// A negative index gives 0 and a very large one gives 4, so the result stays within 0 to 4.
int MapSceneLogic::RegionOf(int sceneIndex) {
    if (sceneIndex < 6) return 0;
    if (sceneIndex < 14) return 1;
    if (sceneIndex < 22) return 2;
    if (sceneIndex < 30) return 3;
    return 4;
}

void MapSceneLogic::Awake() { instance_.Reset(this); }

void MapSceneLogic::OnDestroy() {
    // Another map may have registered itself by now, and its entry must survive the end of this
    // one.
    if (instance_.Get() == this) instance_.Reset();
}

void MapSceneLogic::Attach(vg::RawImage* blackScreen, veldgrim::UIController* controller) {
    BlackScreen.Reset(blackScreen);
    UIController.Reset(controller);
}

void MapSceneLogic::Start() {
    // With true the map is hidden without ShowMenu, so no fade from black runs and the side panel
    // is not flipped at scene start.
    HideMap(true);
    vg::Ref<MapSceneLogic> self(this);
    if (MapButton* button = _QuitButton.Get())
        button->OnButtonDown.AddListener([self] {
            if (self) self->HideMap(false);
        });
}

void MapSceneLogic::BlackScreenUpdate() {
    if (vg::RawImage* screen = BlackScreen.Get())
        screen->SetColor({0.0f, 0.0f, 0.0f, _BlackScreenAlpha});
}

void MapSceneLogic::ShowMap() {
    if (GameController* controller = GameController::Instance())
        LastUnlockedSceneIndex = controller->GetGameState().GetLastScene();
    vg::Ref<MapSceneLogic> self(this);
    _BlackScreenFade.Kill();
    _BlackScreenFade =
        UiFades::BlackScreen(*this, _BlackScreenAlpha, BlackScreen, 0.0f, 1.0f, [self] {
            if (!self) return;
            self->ShowMapElements();
            self->ShowButtons();
        });
    if (ArtemisiaMapIndicator* marks = _MapIndicator.Get()) marks->Refresh();
    // Set while the screen is still darkening, so the back key already closes the map instead of
    // pausing the game. DispatchPointer waits for the camera as well.
    _IsVisible = true;
}

void MapSceneLogic::ShowMapElements() {
    if (vg::Camera* camera = Camera.Get()) camera->SetEnabled(true);
    // Widgets draw over every camera: the interface (with its black overlay) steps aside while
    // the map's camera shows the map.
    SetUiCanvasShown(false);
    // A fade-out left from an earlier HideMap would work against the fade-ins started below, and
    // its end would call ShowMenu.
    StopOngoingTweens();
    if (vg::SpriteRenderer* background = Background.Get())
        _BackgroundFade =
            UiFades::SpriteColor(*background, glm::vec4(1.0f), kBackgroundInSeconds, 0.0f);
    ShowGrounds(GetLastUnlockedLandIndex());
    ShowLocations(LastUnlockedSceneIndex);
}

// A region number doubles as an index into LandList. With scene 15 as the last one the region is
// 2, so lands 0, 1 and 2 start after 0, 0.4 and 0.8 seconds.
void MapSceneLogic::ShowGrounds(int lastLandIndex) {
    for (int i = 0; i < static_cast<int>(LandList.size()) && i <= lastLandIndex; ++i)
        if (MapLand* land = LandList[i].Get())
            land->SetVisibility(1.0f, kElementFadeSeconds, kLandDelayStep * static_cast<float>(i));
}

// The delay follows the list index: index 0 starts at 3.0 seconds, index 4 at 3.6. Even a fifth
// land, starting at 1.6 and fading for 0.5, is done before that.
void MapSceneLogic::ShowLocations(int lastLocationIndex) {
    for (std::size_t i = 0; i < LocationList.size(); ++i) {
        MapLocation* location = LocationList[i].Get();
        if (!location) continue;
        // Relies on the ascending Id order; in an unsorted list, reached locations after the first
        // unreached one would stay hidden.
        if (location->Id > lastLocationIndex) break;
        location->SetVisibility(1.0f, kElementFadeSeconds,
                                kFirstLocationDelay + kLocationDelayStep * static_cast<float>(i),
                                0.0f, true);
    }
}

void MapSceneLogic::SetUiInput(bool enabled) {
    veldgrim::UIController* controller = UIController.Get();
    if (!controller) return;
    if (auto* raycaster = controller->GetComponent<vg::GraphicRaycaster>())
        raycaster->SetEnabled(enabled);
}

// Disables the canvas and not its object, so the controller's Update still runs and Escape can
// close the map.
void MapSceneLogic::SetUiCanvasShown(bool shown) {
    veldgrim::UIController* controller = UIController.Get();
    if (auto* canvas = controller ? controller->GetComponent<vg::Canvas>() : nullptr)
        canvas->SetEnabled(shown);
}

void MapSceneLogic::ShowButtons() {
    SetUiInput(false);
    if (vg::GraphicRaycaster* input = _MapCanvas.Get()) input->SetEnabled(true);
    if (MapButton* button = _QuitButton.Get()) button->Object().SetActive(true);
}

void MapSceneLogic::HideMap(bool isInit) {
    _IsVisible = false;
    // A map closed while the screen is still going black must not come up at the end of it.
    _BlackScreenFade.Kill();
    StopOngoingTweens();
    vg::Ref<MapSceneLogic> self(this);
    // The background's fade also times ShowMenu. Without a background there is nothing to wait
    // for, and ShowMenu has to run at once or the interface would stay hidden.
    if (vg::SpriteRenderer* background = Background.Get()) {
        _BackgroundFade =
            UiFades::SpriteColor(*background, {1.0f, 1.0f, 1.0f, 0.0f}, kElementFadeSeconds, 0.0f);
        if (!isInit)
            _BackgroundFade.OnComplete([self] {
                if (self) self->ShowMenu();
            });
    } else if (!isInit) {
        ShowMenu();
    }
    HideElements(kElementFadeSeconds, 0.25f);
    if (MapButton* button = _QuitButton.Get()) button->Object().SetActive(false);
    if (vg::GraphicRaycaster* input = _MapCanvas.Get()) input->SetEnabled(false);
    SetUiInput(true);
    _Hovered.Reset();
}

void MapSceneLogic::ShowMenu() {
    if (vg::Camera* camera = Camera.Get()) camera->SetEnabled(false);
    SetUiCanvasShown(true);
    vg::Ref<MapSceneLogic> self(this);
    _BlackScreenFade.Kill();
    _BlackScreenFade =
        UiFades::BlackScreen(*this, _BlackScreenAlpha, BlackScreen, 1.0f, 0.0f, [self] {
            if (!self) return;
            // This flips the panel, so it comes up only if it is hidden by then.
            if (veldgrim::UIController* controller = self->UIController.Get())
                controller->SwitchPanelEnable(controller->SidePanel.Get());
        });
}

void MapSceneLogic::HideElements(float time, float delay) {
    for (const vg::Ref<MapLand>& land : LandList)
        if (MapLand* l = land.Get()) l->SetVisibility(0.0f, time, delay);
    for (const vg::Ref<MapLocation>& location : LocationList)
        if (MapLocation* l = location.Get()) l->SetVisibility(0.0f, time, delay, 0.0f, false);
}

// Leaves _BlackScreenFade running; ShowMap, HideMap and ShowMenu end that one themselves.
void MapSceneLogic::StopOngoingTweens() {
    _BackgroundFade.Kill();
    for (const vg::Ref<MapLand>& land : LandList)
        if (MapLand* l = land.Get()) l->KillTween();
    for (const vg::Ref<MapLocation>& location : LocationList)
        if (MapLocation* l = location.Get()) l->KillTween();
}

void MapSceneLogic::Update() {
    if (_IsVisible) DispatchPointer();
}

void MapSceneLogic::DispatchPointer() {
    vg::Camera* camera = Camera.Get();
    if (!camera || !camera->IsActiveAndEnabled()) return;
    const vg::Input& input = GetWorld().GetInput();
    const glm::vec3 point = camera->ScreenToWorldPoint({input.PointerPosition(), 0.0f});
    MapLocation* under = nullptr;
    for (vg::Collider2D* collider : vg::PhysicsWorld2D::Of(GetWorld()).OverlapPointAll(point))
        if (auto* location = collider->GetComponent<MapLocation>()) {
            under = location;
            break;
        }
    if (under != _Hovered.Get()) {
        if (MapLocation* left = _Hovered.Get()) left->OnPointerExited();
        _Hovered.Reset(under);
        if (under) under->OnPointerEntered();
    }
    // Comes after the hover change, so a touch that lands and presses in one frame enters the
    // location before pressing it.
    if (under && input.PointerPressed()) under->OnPointerPressed();
}

}  // namespace veldgrim

using veldgrim::MapSceneLogic;

VG_COMPONENT(MapSceneLogic, vg::Component) {
    using M = MapSceneLogic;
    t.Field("LastUnlockedSceneIndex", &M::LastUnlockedSceneIndex);
    t.Field("Background", &M::Background);
    t.Field("BlackScreen", &M::BlackScreen);
    t.Field("Camera", &M::Camera);
    t.Field("UIController", &M::UIController);
    t.Field("LocationList", &M::LocationList);
    t.Field("LandList", &M::LandList);
    t.Field("_QuitButton", &M::_QuitButton);
    t.Field("_MapCanvas", &M::_MapCanvas);
    t.Field("_MapIndicator", &M::_MapIndicator);
    t.Method("ShowMap", &M::ShowMap);
    t.Method("HideMap", &M::HideMap);
    t.Method("ShowMenu", &M::ShowMenu);
    t.Method("StopOngoingTweens", &M::StopOngoingTweens);
}
