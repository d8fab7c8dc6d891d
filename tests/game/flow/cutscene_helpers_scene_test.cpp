/*
 * Runs the small components that support cutscenes inside a started flow scene: a fading caption,
 * a one-time walk, a finish area tied to a handle, and the reparenting of the hero. Each test
 * builds its objects by hand, lets frames pass and reads back the visible result. Timing is
 * counted in frames at 60 per second, so the expected numbers follow from the delays set on the
 * components, with a small tolerance where a step may land on a neighbouring frame.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/cutscene_helpers.hpp"
#include "game/flow/finish_props.hpp"
#include "game/flow/finish_script.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/flow/flow_world.hpp"

namespace veldgrim {
namespace {

using test::FlowWorld;

TEST(CutsceneHelpersSceneTest, ACaptionFadesInAfterItsDelayAndOutBeforeTheEnd) {
    FlowWorld run;
    run.Start(2);
    FinishScript& finish = run.Get<FinishScript>("Exit");
    // Together with FadeOutTime 1 this puts the start of the fade-out 2 s after the finish, which
    // is 120 frames.
    finish.TimeToFadeOut = 3;
    vg::SceneObject& caption = run.World().CreateObject("Caption");
    auto* text = caption.AddComponent<vg::Text>();
    // A colour other than white, so the check after the first frame shows that the component
    // replaces the whole colour and not just alpha.
    text->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto* fade = caption.AddComponent<AnimatedTextForCutscenes>();
    fade->Delay = 0.5f;
    fade->FadeOutTime = 1.0f;
    fade->FadeInSpeed = 0.25f;  // four steps of 0.075 s
    fade->FadeOutSpeed = 0.25f;
    fade->Finish.Reset(&finish);

    run.Frames(1);
    EXPECT_EQ(text->Color, glm::vec4(1, 1, 1, 0)) << "white and transparent from the start";
    // The fade starts at 0.5 s and shows its first step 0.075 s later.
    const int toFirstStep = run.FramesUntil([&] { return text->Color.a > 0; });
    // 0.5 s of delay plus one step of 0.075 s is 0.575 s, or 34.5 frames.
    EXPECT_NEAR(toFirstStep, 34, 2);
    EXPECT_FLOAT_EQ(text->Color.a, 0.25f);
    const int toOpaque = run.FramesUntil([&] { return text->Color.a >= 1; });
    // From 0.25 two more steps lead over 0.5 to 0.75, 0.15 s or 9 frames, and full opacity follows
    // without another wait.
    EXPECT_NEAR(toOpaque, 9, 2);  // 0.5 and 0.75 shown, then opaque at once

    finish.Finished = true;
    run.Frames(60 * 2 - 5);  // the finish has run for just under TimeToFadeOut − FadeOutTime
    EXPECT_FLOAT_EQ(text->Color.a, 1.0f);
    const int toFading = run.FramesUntil([&] { return text->Color.a < 1; });
    // Five frames are left until the fade starts, and its first step takes 4.5 more.
    EXPECT_NEAR(toFading, 10, 2);
    EXPECT_FLOAT_EQ(text->Color.a, 0.75f);
    // The three remaining steps take 0.225 s, or 13.5 frames, so 15 are enough to reach zero.
    run.Frames(15);
    EXPECT_EQ(text->Color, glm::vec4(1, 1, 1, 0));
}

TEST(CutsceneHelpersSceneTest, ACutsceneWalkerWalksToItsPointOnce) {
    FlowWorld run;
    run.Start(2);
    vg::World& world = run.World();
    vg::SceneObject* hero = world.Find("Player");
    auto* walk = hero->AddComponent<CutsceneMover>();
    walk->GoTo.Reset(world.Find("Finish Point"));
    run.Frames(120);
    EXPECT_NEAR(hero->GetTransform().Position().x, 6.0f, 0.05f);
    // Moved elsewhere, it does not go back.
    hero->GetComponent<PathMover>()->GoToPosition({2, 0, 0});
    // Two seconds are enough to reach the new point; a walker that kept steering to its own target
    // would be pulled back towards x = 6.
    run.Frames(120);
    EXPECT_NEAR(hero->GetTransform().Position().x, 2.0f, 0.05f);
}

TEST(CutsceneHelpersSceneTest, TheFinishAreaOpensExactlyWhileItsHandleIsGone) {
    FlowWorld run;
    run.Start(2);
    vg::World& world = run.World();
    vg::SceneObject& area = world.CreateObject("Finish Area");
    auto* box = area.AddComponent<vg::BoxCollider2D>();
    vg::SceneObject& handle = world.CreateObject("Handle");
    area.AddComponent<FinishHitBoxActivator>()->Handle.Reset(&handle);
    run.Frames(1);
    EXPECT_FALSE(box->Enabled());
    // The handle can be gone in two ways, inactive or destroyed. Reactivating it in between shows
    // that the area follows the handle continuously and does not latch open.
    handle.SetActive(false);
    run.Frames(1);
    EXPECT_TRUE(box->Enabled());
    handle.SetActive(true);
    run.Frames(1);
    EXPECT_FALSE(box->Enabled());
    world.Destroy(handle);
    run.Frames(2);
    EXPECT_TRUE(box->Enabled()) << "a removed handle counts as gone";
}

TEST(CutsceneHelpersSceneTest, TheLastSceneHandsTheHeroBetweenContainersInPlace) {
    FlowWorld run;
    run.Start(2);
    vg::World& world = run.World();
    vg::SceneObject& container = world.CreateObject("FinishContainer");
    // Placed away from the origin on purpose of the check: a reparenting that kept local
    // coordinates would shift the hero by (3, 2), so an unchanged world position proves that they
    // were converted.
    container.GetTransform().SetPosition({3, 2, 0});
    vg::SceneObject& fish = world.CreateObject("ScaryFishContainer");
    fish.AddComponent<vg::Animator>();
    vg::SceneObject& events = world.CreateObject("Events");
    // The script is given no references, so the containers it works with are created beforehand,
    // and a frame runs before its methods are called.
    auto* script = events.AddComponent<FinishObjectScript>();
    vg::SceneObject* hero = world.Find("Player");
    run.Frames(1);
    const glm::vec3 where = hero->GetTransform().Position();

    script->HappenAgain();
    EXPECT_EQ(hero->GetTransform().Parent(), &container);
    EXPECT_EQ(hero->GetTransform().Position(), where);
    // Takes the hero out of the container again, leaving it without a parent and still at the same
    // world position.
    script->Happen();
    EXPECT_EQ(hero->GetTransform().Parent(), nullptr);
    EXPECT_EQ(hero->GetTransform().Position(), where);
}

}  // namespace
}  // namespace veldgrim
