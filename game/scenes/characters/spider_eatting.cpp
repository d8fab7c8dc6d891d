#include "game/scenes/characters/spider_eatting.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/scenes/characters/spider_main_controller.hpp"

namespace veldgrim {

void SpiderEatting::RemoveMeat() {
    if (vg::SceneObject* meat = Meat.Get()) meat->SetActive(false);
    if (vg::SceneObject* poison = Poison.Get()) poison->SetActive(false);
    if (vg::Collider2D* area = PoisonCollider.Get()) area->SetEnabled(false);
}

void SpiderEatting::GuardOFF() {
    if (SpiderMainController* controller = Controller.Get()) controller->Guarding = false;
}

void SpiderEatting::SpiderShouldUpdate() {
    if (SpiderMainController* controller = Controller.Get()) controller->UpdateSpiders = true;
}

void SpiderEatting::Dead() {
    if (SpiderMainController* controller = Controller.Get()) controller->StartFadeOut();
}

VG_COMPONENT(SpiderEatting, vg::Component) {
    t.Field("Controller", &SpiderEatting::Controller);
    t.Field("Meat", &SpiderEatting::Meat);
    t.Field("Poison", &SpiderEatting::Poison);
    t.Field("PoisonCollider", &SpiderEatting::PoisonCollider);
    t.Method("RemoveMeat", &SpiderEatting::RemoveMeat);
    t.Method("GuardOFF", &SpiderEatting::GuardOFF);
    t.Method("SpiderShouldUpdate", &SpiderEatting::SpiderShouldUpdate);
    t.Method("Dead", &SpiderEatting::Dead);
}

}  // namespace veldgrim
