/*
 * Decides whether the herb of the true ending is handed over. EnableCheckPickupsScript polls the
 * altar each frame and, at the first yes, switches on the object linked as CheckPickups. Once a
 * CheckPickupsAndGiveArtemisia is enabled, it asks the collectable system whether all herbs are
 * found, and if so starts the hero's animation, unlocks the achievement and makes the mirror glow.
 */
#include "game/interaction/pickups/true_ending_check.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/game_controller.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/interaction/interactive_highlight.hpp"
#include "game/interaction/pickups/collectables.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

void CheckPickupsAndGiveArtemisia::OnEnable() {
    // The game controller brings the system and the saved progress; in a scene that is the first
    // of a run (the map's travel, a start at this scene) nothing has made it yet.
    GameController::Instance();
    // Asked once per enabling: with a herb still missing nothing happens until the component is
    // enabled again.
    const CollectableSystem* system = CollectableSystem::Instance();
    const bool done = system && system->AreCollectablesDone();
    Log::Print(std::string("Collectibles: ") + (done ? "True" : "False"), &Object());
    if (done) EnableTrueEnding();
}

void CheckPickupsAndGiveArtemisia::EnableTrueEnding() {
    // Set before the lookups below, so it holds even when the hero, the controller or the mirror
    // is missing.
    _ArtemisiaGiven = true;
    if (PlayerCharacter* hero = PlayerCharacter::Find(GetWorld()))
        if (vg::Animator* animator = hero->Animator()) animator->SetTrigger("TakeArtemisia");
    if (GameController* controller = GameController::Instance())
        controller->UnlockAchievement(Achievement::Absinthium);
    if (InteractiveHighlight* mirror = MirrorHighlight.Get())
        if (vg::SpriteRenderer* renderer = mirror->SpriteRenderer(); renderer && HighlightMaterial)
            renderer->SetMaterial(HighlightMaterial);
}

void EnableCheckPickupsScript::Update() {
    if (_CheckerActive) return;
    const PotionAltar* altar = Altar.Get();
    if (!altar || !altar->BasicPotionIngredients()) return;
    if (vg::SceneObject* check = CheckPickups.Get()) check->SetActive(true);
    // Latched even when no object is linked: after its first yes the altar is not asked again.
    _CheckerActive = true;
}

struct CheckPickupsAndGiveArtemisiaDescription {
    static void Describe(vg::TypeBuilder<CheckPickupsAndGiveArtemisia>& t) {
        using C = CheckPickupsAndGiveArtemisia;
        t.Field("MirrorHighlight", &C::MirrorHighlight);
        t.Field("HighlightMaterial", &C::HighlightMaterial);
        // Registered without the member's underscore, unlike _CheckerActive below.
        t.Field("TrueEndingChosen", &C::_TrueEndingChosen);
        t.Method("EnableTrueEnding", &C::EnableTrueEnding);
    }
};

struct EnableCheckPickupsScriptDescription {
    static void Describe(vg::TypeBuilder<EnableCheckPickupsScript>& t) {
        using E = EnableCheckPickupsScript;
        t.Field("CheckPickups", &E::CheckPickups);
        t.Field("Altar", &E::Altar);
        t.Field("_CheckerActive", &E::_CheckerActive);
    }
};

VG_COMPONENT(CheckPickupsAndGiveArtemisia, vg::Component) {
    CheckPickupsAndGiveArtemisiaDescription::Describe(t);
}
VG_COMPONENT(EnableCheckPickupsScript, vg::Component) {
    EnableCheckPickupsScriptDescription::Describe(t);
}

}  // namespace veldgrim
