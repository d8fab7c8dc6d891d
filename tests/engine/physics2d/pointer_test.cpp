/*
 * Checks which pointer callbacks reach which collider as a pointer hovers, presses and releases.
 * PointerScene loads a scene file into a World; its Move, Press and Release turn a world point
 * into pixels, feed the input and run one frame. Tests that need several inputs in one frame feed
 * the input directly and step once. The callbacks gather in a shared log, which PointerCalls reads
 * back for one label in call order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene_manager.hpp"
#include "engine/render/camera.hpp"
#include "physics_test_support.hpp"

using namespace vg;
using namespace vg::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The fixture's camera: 1280×720 screen, orthographic size 5 at the origin → 72 pixels a unit.
glm::vec2 Screen(glm::vec2 world) { return {640 + 72 * world.x, 360 - 72 * world.y}; }

// Pointer calls only: the fixture's overlapping triggers also report their contacts.
std::vector<std::string> PointerCalls(const std::string& label) {
    std::vector<std::string> out;
    // Contact entries carry the other object's name in brackets and pointer entries do not, so the
    // bracket tells them apart.
    for (const std::string& e : EventsOf(label))
        if (e.find('(') == std::string::npos) out.push_back(e);
    return out;
}

struct PointerScene {
    World world;
    PointerScene() {
        // EXPECT is used because a fatal ASSERT returns from its function, which a constructor
        // does not allow.
        EXPECT_TRUE(
            world.Scenes().LoadSceneFile(VELDGRIM_TEST_DIR "/fixtures/physics/pointer_scene.json"));
        // The log is shared by all tests, so entries left by an earlier test or by loading must
        // not count here.
        PhysicsEvents().clear();
    }
    void Move(glm::vec2 w) {
        world.GetInput().PointerMove(Screen(w));
        world.Step(kFrame);
    }
    void Press(glm::vec2 w) {
        world.GetInput().PointerDown(Screen(w));
        world.Step(kFrame);
    }
    void Release(glm::vec2 w) {
        world.GetInput().PointerUp(Screen(w));
        world.Step(kFrame);
    }
};

TEST(Physics2DPointer, PressAndReleaseOnTheSameColliderClick) {
    PointerScene s;
    // The first frame gives Enter and Over, the second Over and Down, the third Over, Up and
    // Click: hovering is handled before buttons within a frame.
    s.Move({1.8f, 0});
    s.Press({1.8f, 0});
    s.Release({1.8f, 0});
    EXPECT_THAT(PointerCalls("lever"),
                ElementsAre("Enter", "Over", "Over", "Down", "Over", "Up", "Click"));
}

TEST(Physics2DPointer, ReleaseElsewhereGoesToThePressedColliderWithoutAClick) {
    PointerScene s;
    s.Press({1.8f, 0});
    // This move and the release fall into the same frame. The lever gets Exit and then Up, because
    // the release belongs to the collider that was pressed; the door is merely hovered.
    s.world.GetInput().PointerMove(Screen({-2, 0}));
    s.Release({-2, 0});
    s.Move({-2, 0.6f});       // still inside the turned square
    s.Move({-2.45f, 0.45f});  // inside its unturned outline only
    EXPECT_THAT(PointerCalls("lever"), ElementsAre("Enter", "Over", "Down", "Exit", "Up"));
    EXPECT_THAT(PointerCalls("door"), ElementsAre("Enter", "Over", "Over", "Exit"));
}

// A press and a release fed within one frame each go where they happened.
TEST(Physics2DPointer, APressAndAReleaseInOneFrameGoByTheirOwnPositions) {
    PointerScene s;
    s.Move({-2, 0});  // resting on the door
    s.world.GetInput().PointerDown(Screen({1.8f, 0}));
    s.world.GetInput().PointerUp(Screen({1.8f, 0}));
    s.world.Step(kFrame);
    EXPECT_THAT(PointerCalls("lever"), ElementsAre("Enter", "Over", "Down", "Up", "Click"));
    EXPECT_THAT(PointerCalls("door"), ElementsAre("Enter", "Over", "Exit"));

    PhysicsEvents().clear();
    // Hovering follows the last position of the frame, so the lever gets Exit first. The press
    // still lands on it by its own position, and the release off it brings Up without Click.
    s.world.GetInput().PointerDown(Screen({1.8f, 0}));
    s.world.GetInput().PointerUp(Screen({-2, 0}));
    s.world.Step(kFrame);
    EXPECT_THAT(PointerCalls("lever"), ElementsAre("Exit", "Down", "Up")) << "no click off it";
    EXPECT_THAT(PointerCalls("door"), ElementsAre("Enter", "Over"));
}

TEST(Physics2DPointer, NearestColliderTakesThePointerAndIgnoreRaycastIsSkipped) {
    PointerScene s;
    s.Press({2.3f, 0});  // lever and sign overlap here; the sign is nearer, the veil ignored
    s.Release({2.3f, 0});
    EXPECT_THAT(PointerCalls("sign"), ElementsAre("Enter", "Over", "Down", "Over", "Up", "Click"));
    EXPECT_THAT(PointerCalls("lever"), IsEmpty());
    EXPECT_THAT(PointerCalls("veil"), IsEmpty());
}

TEST(Physics2DPointer, PointerOverAWidgetReachesNoColliderButThePressedOneStillGetsItsUp) {
    PointerScene s;
    bool overWidget = false;
    // The callback reads the flag by reference, so changing the variable takes effect from the
    // next frame.
    PhysicsWorld2D::Of(s.world).SetPointerBlocked([&](PointerMoment) { return overWidget; });
    s.Press({1.8f, 0});
    // The blocked move ends the hover with Exit. The release still sends the owed Up, but no
    // Click, and the press and release after it send nothing.
    overWidget = true;
    s.Move({1.8f, 0});
    s.Release({1.8f, 0});
    s.Press({1.8f, 0});
    s.Release({1.8f, 0});
    EXPECT_THAT(PointerCalls("lever"), ElementsAre("Enter", "Over", "Down", "Exit", "Up"));
    overWidget = false;
    s.Move({1.8f, 0});
    EXPECT_EQ(PointerCalls("lever").back(), "Over");
}

TEST(Physics2DPointer, DisabledComponentsAndCollidersIgnoreThePointer) {
    PointerScene s;
    SceneObject* lever = s.world.Find("Lever");
    // Only the log is off; the collider is still hovered behind it. That is why Exit arrives below
    // without an Enter in the list.
    lever->GetComponent<ContactLog>()->SetEnabled(false);
    s.Press({1.8f, 0});
    s.Release({1.8f, 0});
    EXPECT_THAT(PointerCalls("lever"), IsEmpty());

    lever->GetComponent<ContactLog>()->SetEnabled(true);
    lever->GetComponent<Collider2D>()->SetEnabled(false);
    s.Press({1.8f, 0});
    EXPECT_THAT(PointerCalls("lever"), ElementsAre("Exit"))
        << "it was hovered while its log was off";
}

TEST(Physics2DPointer, ThePointGoesThroughTheMainCameraAsItMovesAndZooms) {
    PointerScene s;
    SceneObject* cameraObject = s.world.Find("Main Camera");
    // Screen keeps using the fixture's 72 pixels a unit, so 1.8 units become 129.6 pixels, which
    // at 144 pixels a unit is 0.9 units right of the camera.
    cameraObject->GetTransform().SetLocalPosition({-10, 0, -10});
    cameraObject->GetComponent<Camera>()->OrthographicSize = 2.5f;  // 144 pixels a unit
    // World (2, 0) is now 12 units right of the camera's centre: off screen. The screen point
    // that used to show the lever shows (-10 + 1.8 / 2, 0) now.
    s.Press({1.8f, 0});
    EXPECT_THAT(PointerCalls("lever"), IsEmpty());
    SceneObject& near = AddBoxObject(s.world, "Near", {-9.1f, 0}, {0.2f, 0.2f});
    near.AddComponent<ContactLog>()->Label = "near";
    // The press hit nothing, so the new object under the pointer gets no Up and no Click from this
    // release.
    s.Release({1.8f, 0});
    EXPECT_THAT(PointerCalls("near"), ElementsAre("Enter", "Over"));

    cameraObject->SetTag("Untagged");  // no main camera: nothing is under the pointer
    s.Move({1.8f, 0});
    EXPECT_THAT(PointerCalls("near"), ElementsAre("Enter", "Over", "Exit"));
}

}  // namespace
