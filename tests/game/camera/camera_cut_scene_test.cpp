/*
 * Drives the camera switchers by direct calls and by the hero's position. The first three tests
 * build their scenes in code and call Switch twice, to see the view go to the second set-up and
 * then back to the first; no frame runs there, so the effect must come from the call itself. The
 * last test loads a scene, moves the hero from edge to edge and lets frames carry the new edge to
 * the operator, which picks the camera's point.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/box_collider2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "game/camera/cam_movement_operator.hpp"
#include "game/camera/camera_forced_movement.hpp"
#include "game/camera/camera_switch.hpp"
#include "game/camera/camera_switch_controller.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/camera/camera_test_world.hpp"

namespace veldgrim {
namespace {

using test::CameraTestWorld;

TEST(CameraCutSceneTest, TwoCamerasSwapAndTheCanvasFollowsTheActiveOne) {
    CameraTestWorld w;
    vg::SceneObject& first = w.World().CreateObject("Camera 1");
    vg::SceneObject& second = w.World().CreateObject("Camera 2");
    first.AddComponent<vg::Camera>();
    auto* secondCamera = second.AddComponent<vg::Camera>();
    // The scene starts on the first camera, so the first Switch has to turn this one on.
    second.SetActive(false);
    vg::SceneObject& ui = w.World().CreateObject("UI");
    auto* canvas = ui.AddComponent<vg::Canvas>();
    auto* cut = w.World().CreateObject("Fade", &ui).AddComponent<CameraSwitch>();
    cut->Camera1.Reset(&first);
    cut->Camera2.Reset(&second);
    cut->Canva.Reset(canvas);
    cut->Switch();
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_TRUE(second.ActiveSelf());
    // The canvas needs the camera that is now on; left on the first, it would depend on a
    // switched-off object.
    EXPECT_EQ(canvas->WorldCamera.Get(), secondCamera);
    EXPECT_FALSE(cut->IsFirstCameraActive());
    cut->Switch();
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
}

TEST(CameraCutSceneTest, OneCameraMovesAndTheSetUpsSwitchTheirColliders) {
    CameraTestWorld w;
    vg::SceneObject& camera = w.World().CreateObject("Camera");
    vg::SceneObject& a = w.World().CreateObject("First Room Colliders");
    vg::SceneObject& b = w.World().CreateObject("Second Room Colliders");
    b.SetActive(false);
    auto* cut = w.World().CreateObject("Fade").AddComponent<CameraSwitch>();
    cut->UseOneCamera = true;
    cut->Camera1.Reset(&camera);
    // Whole vectors are compared after the move, so z must be given as well: the camera is to stay
    // at -10.
    cut->FirstPosition = {0.0f, 0.0f, -10.0f};
    cut->SecondPosition = {30.0f, 0.0f, -10.0f};
    cut->FirstColliders = {vg::Ref<vg::SceneObject>(&a)};
    cut->SecondColliders = {vg::Ref<vg::SceneObject>(&b)};
    cut->Switch();
    EXPECT_EQ(camera.GetTransform().Position(), cut->SecondPosition);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_TRUE(b.ActiveSelf());
    cut->Switch();
    EXPECT_EQ(camera.GetTransform().Position(), cut->FirstPosition);
    EXPECT_TRUE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());
}

TEST(CameraCutSceneTest, TheControllerJumpsBetweenItsTwoPoints) {
    CameraTestWorld w;
    vg::SceneObject& camera = w.World().CreateObject("Camera");
    vg::SceneObject& p1 = w.World().CreateObject("Pos 1");
    vg::SceneObject& p2 = w.World().CreateObject("Pos 2");
    p1.GetTransform().SetPosition({-5.0f, 0.0f, -10.0f});
    p2.GetTransform().SetPosition({5.0f, 0.0f, -10.0f});
    auto* cut = w.World().CreateObject("Fade").AddComponent<CameraSwitchController>();
    cut->Camera.Reset(&camera);
    cut->CamPos1.Reset(&p1);
    cut->CamPos2.Reset(&p2);
    // The camera is not put on either point beforehand. The first Switch still goes to CamPos2, so
    // the starting side does not come from the camera's position.
    cut->Switch();
    EXPECT_EQ(camera.GetTransform().Position(), p2.GetTransform().Position());
    cut->Switch();
    EXPECT_EQ(camera.GetTransform().Position(), p1.GetTransform().Position());
}

// The hero's edge holds the camera: the first edge at point 0, the second at point 2, which also
// switches the operator's collider off, once.
TEST(CameraCutSceneTest, TheHeroEdgeHoldsTheCameraOnItsPoint) {
    CameraTestWorld w;
    ASSERT_TRUE(w.Load("side_camera.json"));
    auto& glide = w.Get<CameraForcedMovement>("Room/Main Camera");
    auto& mover = w.Get<PathMover>("Player");
    vg::SceneObject& edgeA = w.World().CreateObject("Edge A");
    vg::SceneObject& edgeB = w.World().CreateObject("Edge B");
    auto* a = edgeA.AddComponent<Edge>();
    auto* b = edgeB.AddComponent<Edge>();
    vg::SceneObject& o = w.World().CreateObject("Operator");
    auto* collider = o.AddComponent<vg::BoxCollider2D>();
    auto* op = o.AddComponent<CamMovementOperator>();
    op->ForceCam.Reset(&glide);
    op->PlayerMover.Reset(&mover);
    // The starting point, 1, differs from the two edge points, so each of the three targets shows
    // which rule chose it.
    op->StartingCamPos = 1;
    op->TriggeringPlayerPositions = {vg::Ref<Edge>(a), vg::Ref<Edge>(b)};
    // Pairs with TriggeringPlayerPositions by index: edge A gives point 0, edge B point 2.
    op->CamPositions = {0, 2};
    op->ColliderToDisable.Reset(collider);
    mover.EnteredEdge.Reset(nullptr);
    w.Frames(1);
    EXPECT_EQ(glide.LastTarget(), 1) << "the starting point";
    mover.EnteredEdge.Reset(a);
    w.Frames(1);
    EXPECT_EQ(glide.LastTarget(), 0);
    EXPECT_TRUE(collider->Enabled());
    mover.EnteredEdge.Reset(b);
    w.Frames(1);
    EXPECT_EQ(glide.LastTarget(), 2);
    EXPECT_FALSE(collider->Enabled());
    // The hero is still on edge B here. If the operator switched the collider off on each frame
    // spent there, this would be undone in the next one.
    collider->SetEnabled(true);
    w.Frames(1);
    EXPECT_TRUE(collider->Enabled()) << "switched off once only";
}

}  // namespace
}  // namespace veldgrim
