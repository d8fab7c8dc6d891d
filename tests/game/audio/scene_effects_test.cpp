// Every scene of the list, started as the program starts it: each effect that the code of its
// parts plays by name resolves in that scene, to a source with a clip that is then heard. The
// in-game interface and the hero carry their own (the hint button's click, the carrying sounds).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_manager.hpp"
#include "game/audio/effect_names.hpp"
#include "game/interaction/interaction_button.hpp"
#include "game/interaction/lock_door.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/path_mover.hpp"
#include "game/walking/triggers/hero_trap.hpp"
#include "tests/game/flow/flow_world.hpp"

namespace veldgrim {
namespace {

// A playing source whose clip's name starts so ("Holdable" for any variant).
bool Playing(vg::World& world, std::string_view clip) {
    for (const vg::AudioSource* source : world.FindObjectsOfType<vg::AudioSource>())
        if (source->Clip && source->Clip->Name().starts_with(clip) && source->IsPlaying())
            return true;
    return false;
}

::testing::AssertionResult Resolves(vg::World& world, const std::string& effect) {
    vg::SceneObject* object = world.Find(effect);
    const vg::AudioSource* source = object ? object->GetComponent<vg::AudioSource>() : nullptr;
    if (!source || !source->Clip || source->Clip->Length() <= 0.0)
        return ::testing::AssertionFailure() << "no sound \"" << effect << "\" in the scene";
    return ::testing::AssertionSuccess();
}

TEST(SceneEffects, EveryEffectAScenesCodePlaysIsHeardInThatScene) {
    test::FlowWorld run{VELDGRIM_DATA_DIR};
    run.Start(0);
    const auto& list = run.World().Scenes().SceneList();
    for (int index = 0; index < static_cast<int>(list.size()); ++index) {
        SCOPED_TRACE("scene " + std::to_string(index) + " (" + list[index] + ")");
        run.Start(index);
        run.Frames(2);
        vg::World& world = run.World();
        for (InteractionButton* button : world.FindObjectsOfType<InteractionButton>()) {
            button->OnClick();
            EXPECT_TRUE(Playing(world, Effects::ClipNameFor(InteractionButton::kClickSound)))
                << "the hint button's click is silent";
        }
        for (auto* hero : world.FindObjectsOfType<ChlopekUseItemWithAnimation>()) {
            hero->OnHoldItemAnim();  // nothing in his hands: only the sound
            EXPECT_TRUE(Playing(world, "Holdable")) << "carrying is silent";
        }
        for (HeroTrap* trap : world.FindObjectsOfType<HeroTrap>(true)) {
            if (!trap->Effect.empty()) {
                EXPECT_TRUE(Resolves(world, trap->Effect));
            }
        }
        if (!world.FindObjectsOfType<LockDoor>(true).empty()) {
            EXPECT_TRUE(Resolves(world, LockDoor::kSound));
        }
        for (PathMover* mover : world.FindObjectsOfType<PathMover>(true)) {
            if (mover->IsWaterStage) {
                EXPECT_TRUE(Resolves(world, std::string(Effects::kSwirl)));
            }
        }
    }
}

}  // namespace
}  // namespace veldgrim
