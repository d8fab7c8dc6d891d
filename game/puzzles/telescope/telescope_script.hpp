#pragma once
// The telescope: used, it opens the sky close-up, whose tap areas come up one by one within the
// first half second, while the hero bends to the eyepiece. A release on the view's edge leaves it,
// and the telescope takes a use again only half a second after that.
#include <functional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Collider2D;
}  // namespace vg

namespace veldgrim {

class TelescopeScript : public UsableItem {
  public:
    static constexpr const char* kObjectName = "Telescope Container";
    static constexpr const char* kTrigger = "TelescopeUse";
    static constexpr const char* kSoundObject = "ItemToPickupSound 2";
    // The latest a tap area comes up after the view opens.
    static constexpr float kMostAppearDelay = 0.5f;

    std::vector<vg::Ref<vg::Collider2D>> Colliders;
    bool done = true;
    float WaitToDo = 0.5f;
    float TimeOfUse = 0;
    bool usable = true;  // scene data only
    vg::Ref<vg::SceneObject> mech, mech2;
    bool clicked = false;

    void Use() override;
    void Update() override;
    // The view was left: the re-use wait starts, and areas not yet up stay down.
    void Left();

    vg::Routine Delay(std::function<void()> action, float delay);

    static TelescopeScript* Find(vg::World& world);
};

// The close-up's exit area: a release on it leaves the view.
class TelescopeDisplayScript : public vg::Component {
  public:
    std::vector<vg::Ref<vg::Collider2D>> Colliders;

    void OnPointerUp() override;
};

// A sprite by the telescope that stands in front of the hero, except while he looks through it.
class TelescopeSillyScript : public vg::Component {
  public:
    static constexpr const char* kStartState = "MD_STPK_TeleSTART";
    static constexpr const char* kIdleState = "MD_STPK_TeleIDLE";
    static constexpr int kFrontOrder = 20;

    void Awake() override;
    void Update() override;

  private:
    int _AuthoredOrder = 0;
};

// Switches a tap area and the circle collider of its object on or off.
void SetTapArea(vg::Collider2D& area, bool enabled);

}  // namespace veldgrim
