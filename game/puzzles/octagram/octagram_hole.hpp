#pragma once
// One hole of the octagram board. A pin hole toggles a plain "Pin"; a symbol hole takes the
// selected symbol item (stem + index), shows its picture and takes the symbol's outline as its
// click area, and gives the symbol back on the next tap.
#include <string>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Animator;
class Collider2D;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class OctagramController;

class OctagramHole : public UsableItem {
  public:
    static constexpr const char* kPin = "Pin";
    static constexpr const char* kShownBool = "Vis";
    static constexpr const char* kSound = "PinSound";
    static constexpr float kGrey = 0.8f;

    vg::Ref<OctagramController> Controller;
    bool PinToMe = false;
    bool Pinned = false;
    bool AlreadyPlaced = false;
    vg::Ref<vg::SceneObject> Hook;
    float ClickCooldown = 0.1f;
    float ClickTimer = 0;
    bool ChecksName = false;
    std::string MyCurrentDefinition;
    std::string MyTargetDefinition;
    std::string MyBaseDefinition;
    vg::Ref<vg::SpriteRenderer> MyPinRenderer;
    bool testhook = false;
    bool test = true;
    bool DisableAfterUse = false;
    float CircleColliderRadius = 0.225f;
    bool DontSwitchCollider = false;
    vg::Ref<vg::SpriteRenderer> OpenDoor;

    // Holes take taps whatever the hands hold: the symbol step reads the selection itself.
    bool IsActive() const override { return true; }
    void Use() override;

    // The hole's current click area; none before it starts.
    vg::Collider2D* Area() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

  private:
    friend struct OctagramHoleDescription;
    void SymbolStep();
    void TogglePin();
    void UseCircleArea();
    void UseSymbolArea(int symbol);
    void Tint(float shade) const;
    bool OpenDoorShown() const;

    vg::Ref<ClickableItem> _Clickable;
    vg::Ref<vg::Animator> _MyAnimator;
    bool _CheckClick = false;
    bool _ClickReady = true;
    bool _Used = false;
    bool _HasBeenOpened = false;
};

}  // namespace veldgrim
