/*
 * Splits a use in two: Use notes the held item and starts the hero's poke, and the effect waits
 * until the hero's animation reports its clip through AnimatedUsageEv. Start subscribes to that
 * event and OnDestroy unsubscribes.
 */
#include "game/scenes/cow/cows_back.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/cow/cow_scene_objects.hpp"
#include "game/scenes/cow/krowa_scene_logic.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

namespace {
bool Holds(const char* item) {
    const Inventory* items = Inventory::Get();
    return items && items->HasItem(item);
}

// The hero's poke clips, by their animation names and by the names the clips carry.
bool IsPoke(const std::string& clip) {
    return clip == "MD_PokeHigh" || clip == "MD_PokeMed" || clip == "PokeHigh" || clip == "PokeMed";
}
}  // namespace

bool CowsBack::IsActive() const { return Holds(kSlime) || Holds(kLeaf); }

void CowsBack::Use() {
    // Decided now rather than at the event, because the held item may change while the clip plays.
    // Anything but slime is treated as the leaf.
    _WithSlime = Holds(kSlime);
    _Poking = true;
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) usage->ItemToUse.Reset(&Object());
    if (_WithSlime) {
        FireHeroTrigger("PokeHigh");
    } else {
        Log::Print("Krowa SM", &Object());
        FireHeroTrigger("PokeMed");
    }
}

void CowsBack::OnHeroUsage(const std::string& clip) {
    // Only the poke this back asked for; other uses of the hero pass by.
    if (!_Poking || !IsPoke(clip)) return;
    // Cleared before the effect, so one use gives one effect even if the clip is reported twice.
    _Poking = false;
    if (_WithSlime) {
        if (vg::SpriteRenderer* stain = Stain.Get()) stain->SetEnabled(true);
        if (Inventory* items = Inventory::Get()) items->RemoveItem(kSlime);
        AudioController::MakeSound(kSlimeSound);
        // Sets one of the two conditions for the trap; the other is the placed chain.
        if (KrowaSceneLogic* logic = KrowaSceneLogic::Instance.Get()) logic->StainCow();
    } else if (vg::Animator* cow = cow::AnimatorNamed(GetWorld(), cow::kCowAnimator)) {
        cow->Play("MD_COW_FinalKick", 0, 0.0f);
    }
}

void CowsBack::Start() {
    ChlopekUseItemWithAnimation* usage = HeroUsage();
    if (!usage) return;
    // Kept so that OnDestroy unsubscribes from the very object that Start subscribed to.
    _Usage.Reset(usage);
    // The listener tests this reference before calling, so an event that comes after the component
    // is gone does nothing.
    vg::Ref<CowsBack> self(this);
    _Listener = usage->AnimatedUsageEv.AddListener([self](std::string clip) {
        if (self) self->OnHeroUsage(clip);
    });
}

void CowsBack::OnDestroy() {
    // Empty when Start found no hero usage, in which case there is no listener to remove.
    if (ChlopekUseItemWithAnimation* usage = _Usage.Get())
        usage->AnimatedUsageEv.RemoveListener(_Listener);
}

struct CowsBackDescription {
    static void Describe(vg::TypeBuilder<CowsBack>& t) {
        t.Field("Stain", &CowsBack::Stain);
        t.Method("Use", &CowsBack::Use);
    }
};

VG_COMPONENT(CowsBack, UsableItem) { CowsBackDescription::Describe(t); }

}  // namespace veldgrim
