/*
 * Checks item handling, item use, footsteps, idle variants and death in worlds loaded from
 * hero.json. The tests call the handlers on the hero's components directly, then read back
 * animator parameters, transforms and public fields. Order matters inside a test: an item is set
 * as held before the hold and put handlers run, and frames are advanced where a timer or a fade
 * has to be noticed. Each scene test builds its own world, so nothing set on the hero in one
 * carries into the next.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"
#include "game/walking/hero/chlopek_is_die.hpp"
#include "game/walking/hero/chlopek_sounds.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/idle_anims_script.hpp"
#include "tests/game/walking/hero/walk_scene.hpp"

namespace veldgrim::test {

// Stands in for the real level restart, so a death can be counted without a scene reload. The
// tests find it on Body without adding it, so the loaded scene has to supply it.
class RestartCounter : public vg::Component, public LevelRestart {
  public:
    int restarts = 0;
    void RestartLevel() override { ++restarts; }
};

namespace {
vg::Animator& HeroAnimator(WalkScene& scene) {
    return *scene.Object("Body").GetComponent<vg::Animator>();
}
}  // namespace

TEST(HeroSceneTest, UsageAndDeathComponentsAreRegisteredUnderTheirOwnNames) {
    EXPECT_NE(vg::Registry::Global().Find("ChłopekUseItemWithAnimation"), nullptr);
    EXPECT_NE(vg::Registry::Global().Find("ChłopekIsDie"), nullptr);
    // The registered names keep the Polish letter although the C++ classes are spelled in plain
    // ASCII, so a lookup by the class spelling has to miss.
    EXPECT_EQ(vg::Registry::Global().Find("ChlopekUseItemWithAnimation"), nullptr);
}

TEST(HeroSceneTest, PickUpTriggerFollowsTheItemsHeightAboveTheFeet) {
    // The values pin the lower boundary: at 1.9 the low pick-up is chosen, and 2.0 itself already
    // belongs to the middle one.
    const std::pair<float, const char*> cases[] = {
        {1.9f, "PickLowBig"}, {2.0f, "PickMedBig"}, {4.0f, "PickHighBig"}};
    for (const auto& [height, trigger] : cases) {
        SCOPED_TRACE(trigger);
        // A new world for each height, because a trigger raised by an earlier case could still be
        // set and break the check that exactly one is.
        WalkScene scene("hero.json");
        vg::SceneObject& crate = scene.Object("Crate");
        crate.GetTransform().SetPosition({2, height, 0});
        scene.Hero().SetHeldItem(&crate);
        EXPECT_TRUE(scene.Hero().HasHoldableItem());
        for (const char* any : {"PickLowBig", "PickMedBig", "PickHighBig"})
            EXPECT_EQ(HeroAnimator(scene).GetBool(any), std::string(any) == trigger) << any;
    }
}

TEST(HeroSceneTest, HeldItemKeepsWorldScaleOneUnderAMirroredHeroAndGetsItsRotationBack) {
    WalkScene scene("hero.json");
    vg::SceneObject& crate = scene.Object("Crate");
    // Taken before the item is held, as the reference for the rotation it must have once put down.
    const glm::quat before = crate.GetTransform().Rotation();
    scene.Hero().SetHeldItem(&crate);
    // Parents the crate to the hand. The world scale must come out as +1 on x, so the mirroring of
    // the hero above it has to be cancelled.
    scene.Object("Body").GetComponent<ChlopekUseItemWithAnimation>()->OnHoldItemAnim();
    EXPECT_EQ(crate.GetTransform().Parent(), &scene.Object("Hand"));
    glm::vec3 scale = crate.GetTransform().LossyScale();
    EXPECT_NEAR(scale.x, 1.0f, 1e-5f);
    EXPECT_NEAR(scale.y, 1.0f, 1e-5f);
    glm::vec3 hand = scene.Object("Hand").GetTransform().Position();
    EXPECT_NEAR(glm::length(crate.GetTransform().Position() - hand), 0.0f, 1e-5f);

    // Putting down takes two steps: this call raises the put trigger, and OnPutItemAnim then
    // detaches the crate and clears the held item.
    scene.Hero().LeaveHeldItem(&scene.Object("Key"));
    EXPECT_TRUE(HeroAnimator(scene).GetBool("PutLow"));
    scene.Hero().OnPutItemAnim();
    EXPECT_EQ(crate.GetTransform().Parent(), nullptr);
    EXPECT_FALSE(scene.Hero().HasHoldableItem());
    // The dot product of two unit quaternions is 1 when they are equal; a leftover half turn would
    // give 0.
    EXPECT_NEAR(glm::dot(crate.GetTransform().Rotation(), before), 1.0f, 1e-5f);
}

TEST(HeroSceneTest, AnimatedUsageAppliesTheReactionInOrderAndReportsTheClip) {
    WalkScene scene("hero.json");
    std::vector<std::string> taken;
    // Replaces the inventory link with a recorder, so the test sees which name is handed over
    // without needing an inventory.
    WalkingLinks::Of(scene.World()).AddInventoryItem = [&](const std::string& name) {
        taken.push_back(name);
    };
    auto& usage = *scene.Object("Body").GetComponent<ChlopekUseItemWithAnimation>();
    std::vector<std::string> clips;
    usage.AnimatedUsageEv.AddListener([&](std::string clip) { clips.push_back(clip); });
    vg::SceneObject& key = scene.Object("Key");
    // One object is both used and taken, which shows that its animator is still told "Used"
    // although the same call hides it.
    usage.ItemToUse.Reset(&key);
    usage.ItemToTake.Reset(&key);
    usage.SoundToPlay.Reset(&scene.Object("Ding"));
    // AnimatedUsage reports the clip being played, so a known one has to be running before the
    // call.
    HeroAnimator(scene).Play("PickLow");
    scene.Frames(1);

    usage.AnimatedUsage();
    EXPECT_TRUE(key.GetComponent<vg::Animator>()->GetBool("Used"));
    EXPECT_EQ(taken, std::vector<std::string>{"Key"});
    EXPECT_FALSE(key.ActiveSelf()) << "the taken item is hidden when nothing else is";
    EXPECT_TRUE(usage.ItemToUse) << "the used item stays set";
    EXPECT_FALSE(usage.ItemToTake);
    EXPECT_FALSE(usage.ItemToDestroy);
    EXPECT_FALSE(usage.SoundToPlay);
    EXPECT_TRUE(scene.Object("Ding").GetComponent<vg::AudioSource>()->IsPlaying());
    EXPECT_EQ(clips, std::vector<std::string>{"PickLow"});
}

TEST(HeroSceneTest, FootstepPlaysOnlyOnASurfaceWithClips) {
    WalkScene scene("hero.json");
    auto& sounds = *scene.Object("Body").GetComponent<ChlopekSounds>();
    auto& audio = *scene.Object("Body").GetComponent<vg::AudioSource>();
    sounds.OnStep();
    EXPECT_EQ(audio.OneShotsPlaying(), 1u) << "grass has a clip";

    const std::pair<glm::vec3, const char*> silent[] = {
        {{6, 0, 0}, "mud: a definition without clips"}, {{4.5f, 0, 0}, "mud again"}};
    for (const auto& [where, what] : silent) {
        SCOPED_TRACE(what);
        // One-shots are counted while they sound, so without this wait the grass step would still
        // be counted and hide a correct silence.
        scene.Frames(60);  // the first step has ended
        scene.Object("Player").GetTransform().SetPosition(where);
        sounds.OnStep();
        EXPECT_EQ(audio.OneShotsPlaying(), 0u);
    }
    scene.Frames(60);
    scene.Object("Player").GetTransform().SetPosition({1, 0, 0});
    // Differs from the mud cases: there a definition exists but holds no clips, here no definition
    // is left to find.
    sounds.StepDefinitions.clear();
    sounds.OnStep();
    EXPECT_EQ(audio.OneShotsPlaying(), 0u) << "no definition for the surface";
}

TEST(HeroSceneTest, IdleVariantsRunOneTwoZero) {
    WalkScene scene("hero.json");
    auto& idle = *scene.Object("Body").GetComponent<IdleAnimsScript>();
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        idle.MyIdleAnimsAdd();
        seen.push_back(HeroAnimator(scene).GetInteger("IdleAnimInt"));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    // With the flag set the call must not advance the variant, so it stays at the 1 reached by the
    // fourth call.
    idle.animsNotActive = true;
    idle.MyIdleAnimsAdd();
    EXPECT_EQ(idle.MyIdleAnim, 1);
}

TEST(HeroSceneTest, FidgetComesAfterTheIdleLoopsAndTheCountResetsLater) {
    WalkScene scene("hero.json");
    auto& idle = *scene.Object("Body").GetComponent<IdleAnimsScript>();
    // With a limit of 2, the first call leaves NoIdleAnims set, the second reaches the limit and
    // clears it, and the third sets it again and returns the count to 0.
    idle.IdleTriggerCount = 2;
    idle.ResetTimer = 1;
    EXPECT_TRUE(HeroAnimator(scene).GetBool("NoIdleAnims"));
    idle.AddIdleCount();
    EXPECT_TRUE(HeroAnimator(scene).GetBool("NoIdleAnims"));
    idle.AddIdleCount();
    EXPECT_FALSE(HeroAnimator(scene).GetBool("NoIdleAnims")) << "a fidget may play";
    idle.AddIdleCount();
    EXPECT_TRUE(HeroAnimator(scene).GetBool("NoIdleAnims")) << "one fidget, then plain idle";
    EXPECT_EQ(idle.IdleCount(), 0);
    idle.AddIdleCount();
    // 70 frames of 1/60 s are about 1.17 s, just past the reset time of 1 s.
    scene.Frames(70);
    EXPECT_EQ(idle.IdleCount(), 0) << "the reset timer cleared the count";
}

TEST(HeroSceneTest, DeathBeforeACheckpointRestartsTheLevel) {
    WalkScene scene("hero.json");
    auto& death = *scene.Object("Body").GetComponent<ChlopekIsDie>();
    // Starts a walk first, so that Stopped() below proves that dying ends it.
    scene.Hero().GoToPosition({6, 0, 0});
    death.ChlopekDie();
    EXPECT_EQ(scene.Object("Body").GetComponent<RestartCounter>()->restarts, 1);
    EXPECT_TRUE(death.achievementFail);
    EXPECT_TRUE(scene.Hero().Stopped());
    EXPECT_FALSE(scene.Hero().Enabled());
    EXPECT_FALSE(death.FadingOut);
}

TEST(HeroSceneTest, DeathAfterACheckpointFadesMovesHeroAndCameraAndGivesTheInputBack) {
    WalkScene scene("hero.json");
    auto& death = *scene.Object("Body").GetComponent<ChlopekIsDie>();
    auto& black = *scene.Object("Black").GetComponent<vg::Graphic>();
    death.CheckedPoint = true;
    death.ChlopekDie();
    death.RestartFromCheckPoint();  // a second restart while one runs changes nothing
    EXPECT_EQ(scene.Object("Body").GetComponent<RestartCounter>()->restarts, 0);
    EXPECT_TRUE(death.FadingOut);
    EXPECT_TRUE(scene.Object("UIScreen").GetComponent<vg::Animator>()->GetBool("Fade"));

    // The test sets the overlay's alpha itself to step through the fade. At 0.5 the hero must not
    // be moved yet; at 0.9 the screen counts as dark, and the move and the fade-in begin.
    black.Color.a = 0.5f;
    scene.Frames(2);
    EXPECT_TRUE(death.FadingOut) << "not dark enough yet";
    black.Color.a = 0.9f;
    scene.Frames(1);
    EXPECT_FALSE(death.FadingOut);
    EXPECT_TRUE(death.FadingIn());
    EXPECT_NEAR(scene.HeroPosition().x, 6.0f, 1e-5f);
    EXPECT_GT(scene.Object("Player").GetTransform().LocalScale().x, 0) << "faces right again";
    EXPECT_NEAR(scene.Object("Main Camera").GetTransform().Position().y, 2.0f, 1e-5f);
    // Input stays off through the fade-in and returns only when the overlay is fully clear.
    EXPECT_FALSE(scene.Hero().Enabled());

    black.Color.a = 0.0f;
    scene.Frames(1);
    EXPECT_FALSE(death.FadingIn());
    EXPECT_FALSE(death.RestartRunning());
    EXPECT_TRUE(scene.Hero().Enabled());
}

using veldgrim::test::RestartCounter;
// Registers the counter so that scene data can name it; the body is empty because nothing calls
// its methods by name.
VG_COMPONENT(RestartCounter, vg::Component) {}

}  // namespace veldgrim::test
