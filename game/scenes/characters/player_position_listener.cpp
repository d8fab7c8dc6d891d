/*
 * Passes this stretch's number to the spider controller when the hero enters, and switches its own
 * object off once the controller is going to die.
 */
#include "game/scenes/characters/player_position_listener.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/scenes/characters/hero_recognition.hpp"
#include "game/scenes/characters/spider_main_controller.hpp"

namespace veldgrim {

void PlayerPositionListener::Update() {
    const SpiderMainController* controller = SpiderController.Get();
    if (controller && controller->GoingToDie) Object().SetActive(false);
}

void PlayerPositionListener::OnTriggerEnter2D(vg::Collider2D& other) {
    SpiderMainController* controller = SpiderController.Get();
    if (!controller || !IsHero(other.Object())) return;
    // The number is written before the flag is raised, so whoever acts on UpdateSpiders finds the
    // new position.
    controller->PlayerPos = MyPlayerPos;
    controller->UpdateSpiders = true;
}

VG_COMPONENT(PlayerPositionListener, vg::Component) {
    t.Field("SpiderController", &PlayerPositionListener::SpiderController);
    t.Field("MyPlayerPos", &PlayerPositionListener::MyPlayerPos);
}

}  // namespace veldgrim
