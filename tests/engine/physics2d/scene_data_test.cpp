/*
 * Loads scenes from JSON fixtures and checks that their colliders behave as placed. The first test
 * moves the player between single fixed steps and reads a shared event log by object name. The
 * second loads a malformed scene and inspects the error text and the collider count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "physics_test_support.hpp"

using namespace vg;
using namespace vg::test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

TEST(Physics2DSceneData, CollidersFromSceneDataTouchAsPlaced) {
    World world;
    ASSERT_TRUE(
        world.Scenes().LoadSceneFile(VELDGRIM_TEST_DIR "/fixtures/physics/trigger_zone.json"));
    // Drops anything recorded before the first step, so the lists below start with it.
    PhysicsEvents().clear();
    RunFixedSteps(world, 1);
    EXPECT_THAT(EventsOf("feet"), ElementsAre("CollisionEnter(Ramp)"))
        << "the turned ramp reaches the feet that start on it";

    world.Find("Player")->GetTransform().SetLocalPosition({10, 1, 0});
    RunFixedSteps(world, 1);
    EXPECT_THAT(EventsOf("zone"), IsEmpty()) << "the zone's box sits 3 units right of its object";
    // The log is not cleared between steps, so the enter from the first step still precedes the
    // exit.
    EXPECT_THAT(EventsOf("ramp"),
                ElementsAre("CollisionEnter(PlayerCol)", "CollisionExit(PlayerCol)"));

    world.Find("Player")->GetTransform().SetLocalPosition({13, 1, 0});
    RunFixedSteps(world, 1);
    EXPECT_THAT(EventsOf("zone"), ElementsAre("TriggerEnter(PlayerCol)"));
    EXPECT_EQ(EventsOf("feet").back(), "TriggerEnter(CheckPoint)");
}

TEST(Physics2DSceneData, WrongFieldKindFailsNamingFileAndPlace) {
    World world;
    log::Capture capture;
    std::string error;
    EXPECT_FALSE(world.Scenes().LoadSceneFile(
        VELDGRIM_TEST_DIR "/fixtures/physics/broken/radius_kind.json", -1, &error));
    EXPECT_THAT(error, HasSubstr("radius_kind.json"));
    EXPECT_THAT(error, HasSubstr("/objects/0/components/0/Radius"));
    // A failed load must not leave half a scene's colliders behind.
    EXPECT_EQ(PhysicsWorld2D::Of(world).ColliderCount(), 0u);
}

}  // namespace
