#pragma once
// Chooses the cursor picture for what is under the pointer: the default arrow, the action hand
// over clickable objects, and the pick-up and combine shapes, active or not. The pictures and the
// switching belong to the HardwarePointer on the same object. Created by the game controller at
// start and kept for the whole run.
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/core/singletons/singletons.hpp"
#include "game/input/cursor_type.hpp"

namespace vg {
class Camera;
struct Scene;
}  // namespace vg

namespace veldgrim {

class CursorClickable;
class HardwarePointer;
class HeldItemCarrier;

class CursorController : public PersistentSingleton<CursorController> {
  public:
    static constexpr const char* kClickableLayerName = "Clickable";
    static constexpr const char* kSceneLogicName = "SceneLogic";

    // Set by a clickable with an action cursor while the pointer is over it.
    static inline bool OnUsable = false;
    // Set by clickables on pointer enter and exit and by every item use.
    static inline bool SettingFrame = false;

    // Chooses and sets the cursor for the pointer's position seen through `cursorCamera`.
    void CustomizeCursor(const vg::Camera& cursorCamera);
    // The cursor CustomizeCursor would set.
    CursorType ChooseCursor(const vg::Camera& cursorCamera) const;
    // The clickable whose trigger area is under the pointer, seen through `cursorCamera`.
    const CursorClickable* ClickableUnder(const vg::Camera& cursorCamera) const;

    void SetActionCursor();
    void SetDefaultCursor();
    void SetPickUpCursor(bool active);
    void SetCombineCursor();
    void HighlightObject(const CursorClickable& item);
    bool MostSceneHeld() const;

    // Found on the same object at first use; none when the object has no cursor pictures.
    HardwarePointer* GetHardwarePointer();

    void Init() {}
    void OnSceneLoaded(vg::Scene& scene);

    void Start() override;
    // Once a frame, through the main camera (the plain pointer over a widget); the selected item's
    // icon stands in for the picture.
    void Update() override;
    void OnDestroy() override;

    template <class Visit>
    static void DescribeAuthored(Visit&& visit) {
        visit("_Player", &CursorController::_Player);
    }

  private:
    void Set(CursorType type);
    void FindSceneLogic();
    // The pick-up and combine shapes for a highlighted clickable; `fallback` when it has neither.
    CursorType HighlightCursor(const CursorClickable& item, CursorType fallback) const;
    // None without a hero mover.
    CursorType CombineCursor(CursorType fallback) const;

    vg::Ref<HardwarePointer> _HardwarePointer;
    // The hero's mover, when the scene data assigns one: only then can the cursor show the
    // combine shape.
    vg::Ref<HeldItemCarrier> _Player;
    vg::Ref<HeldItemCarrier> _MostSceneLogic;
    // The scene's inventory (an InventorySelection), empty until one is found.
    vg::Ref<vg::Component> _Inventory;
    vg::Event<vg::Scene&>::Id _SceneLoadedHandler = 0;
};

}  // namespace veldgrim
