#include "game/scenes/characters/spider_main_controller.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/scenes/characters/spider_man_script.hpp"
#include "game/scenes/characters/spider_secondary_controller.hpp"

namespace veldgrim {

namespace {
constexpr float kFadeStep = 0.01f;

bool Shows(const vg::Ref<vg::SceneObject>& object) { return object && object->ActiveInHierarchy(); }
}  // namespace

void SpiderMainController::Start() { UpdateSpiders = true; }

void SpiderMainController::Use() {
    UsableItem::Use();
    Guarding = true;
    if (SpiderSecondaryController* first = SpiderAt(0)) first->Fire("Guard");
    if (!animtype.empty()) FireHeroTrigger(animtype);
}

SpiderSecondaryController* SpiderMainController::SpiderAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Spiders.size())) return nullptr;
    return Spiders[static_cast<size_t>(index)].Get();
}

void SpiderMainController::ShowOnly(int index) {
    for (const vg::Ref<SpiderSecondaryController>& ref : Spiders)
        if (SpiderSecondaryController* spider = ref.Get()) {
            spider->ShowBody(false);
            spider->Object().SetActive(false);
        }
    if (SpiderSecondaryController* spider = SpiderAt(index)) {
        spider->Object().SetActive(true);
        spider->ShowBody(true);
    }
    _LastActiveSpider = index;
}

void SpiderMainController::Update() {
    if (!Guarding && !GoingToDie && UpdateSpiders) {
        if (Shows(IsThereMeat)) {
            Guarding = true;
            if (SpiderSecondaryController* spider = SpiderAt(_LastActiveSpider))
                spider->Fire("Jump");
            if (Shows(IsMeatPoisoned)) GoingToDie = true;
        } else if (PlayerPos != _LastActiveSpider || _Initialize) {
            ShowOnly(PlayerPos);
            _Initialize = false;
        }
        UpdateSpiders = false;
    }
    if (GoingToDie && !_Dead) Die();
}

// Once: every spider dies where it is, the bait and its source go, and the way out opens.
void SpiderMainController::Die() {
    _Dead = true;
    if (vg::Collider2D* factory = MeatFactory1.Get()) factory->SetEnabled(false);
    if (vg::Collider2D* position = MeatPosition.Get()) position->SetEnabled(false);
    if (vg::SceneObject* factory = MeatFactory2.Get()) GetWorld().Destroy(*factory);
    for (const vg::Ref<SpiderSecondaryController>& ref : Spiders)
        if (SpiderSecondaryController* spider = ref.Get()) spider->Kill();
    for (const vg::Ref<SpiderManScript>& ref : Lurkers)
        if (SpiderManScript* lurker = ref.Get()) lurker->Die();
    if (auto* own = GetComponent<vg::Collider2D>()) own->SetEnabled(false);
    if (vg::Collider2D* gate = Gate.Get()) {
        gate->SetEnabled(true);
        if (auto* grille = gate->Object().GetComponentInChildren<vg::Animator>())
            grille->SetTrigger("Open");
    }
}

void SpiderMainController::StartFadeOut() {
    if (_FadeOut) return;
    _FadeOut = true;
    if (const vg::AudioSource* source = SpiderSFX.Get()) _Volume = source->Volume;
}

void SpiderMainController::FixedUpdate() {
    vg::AudioSource* source = SpiderSFX.Get();
    if (!_FadeOut || !source || !source->Enabled()) return;
    _Volume = std::max(0.0f, _Volume - kFadeStep);
    source->Volume = _Volume;
    if (_Volume <= 0) source->SetEnabled(false);
}

struct SpiderMainControllerDescription {
    static void Describe(vg::TypeBuilder<SpiderMainController>& t) {
        using S = SpiderMainController;
        t.Field("Spiders", &S::Spiders);
        t.Field("PlayerPos", &S::PlayerPos);
        t.Field("UpdateSpiders", &S::UpdateSpiders);
        t.Field("IsThereMeat", &S::IsThereMeat);
        t.Field("IsMeatPoisoned", &S::IsMeatPoisoned);
        t.Field("GoingToDie", &S::GoingToDie);
        t.Field("Guarding", &S::Guarding);
        t.Field("Gate", &S::Gate);
        t.Field("MeatFactory1", &S::MeatFactory1);
        t.Field("MeatPosition", &S::MeatPosition);
        t.Field("MeatFactory2", &S::MeatFactory2);
        t.Field("animtype", &S::animtype);
        t.Field("SpiderSFX", &S::SpiderSFX);
        t.Field("Lurkers", &S::Lurkers);
        t.Field("_LastActiveSpider", &S::_LastActiveSpider);
        t.Field("_Volume", &S::_Volume);
        t.Field("_FadeOut", &S::_FadeOut);
        t.Field("_Initialize", &S::_Initialize);
        t.Field("_Dead", &S::_Dead);
        t.Method("Use", &S::Use);
        t.Method("StartFadeOut", &S::StartFadeOut);
    }
};

VG_COMPONENT(SpiderMainController, UsableItem) { SpiderMainControllerDescription::Describe(t); }

}  // namespace veldgrim
