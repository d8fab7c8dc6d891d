/*
 * Sends the hero to points in and around a swimming area and checks where he ends up, then takes
 * the area away and expects no walk.
 */
#include <gtest/gtest.h>

#include "tests/game/walking/hero/walk_scene.hpp"

namespace veldgrim::test {

namespace {
struct FreeCase {
    const char* what;
    glm::vec2 tap;
    bool walks;
    glm::vec2 end;
};
}  // namespace

// The swimming area is the square from (0,0) to (4,4).
TEST(PathMoverSceneTest, FreeMovementWalksStraightInsideAndToTheRimFromOutside) {
    // The centre is (2, 2): from (8, 2) the ray runs along y = 2 and meets the rim at (4, 2).
    const FreeCase cases[] = {
        {"inside: straight to the point", {3, 1}, true, {3, 1}},
        {"outside: where the ray to the centre meets the rim", {8, 2}, true, {4, 2}},
        {"outside, below: the bottom edge", {2, -5}, true, {2, 0}},
    };
    for (const FreeCase& c : cases) {
        SCOPED_TRACE(c.what);
        WalkScene scene("free_movement.json");
        ASSERT_EQ(scene.Hero().GoToPosition({c.tap, 0.0f}), c.walks);
        EXPECT_EQ(scene.Hero().MoveBoolName, "Swim");
        scene.WalkToEnd();
        EXPECT_NEAR(scene.HeroPosition().x, c.end.x, 1e-3f);
        EXPECT_NEAR(scene.HeroPosition().y, c.end.y, 1e-3f);
        // Zero even for (8, 2), which lies 4 from the hero: the distance is measured to the
        // reachable point.
        EXPECT_EQ(scene.Hero().CalcDistance({c.tap, 0.0f}), 0.0f);
    }
}

TEST(PathMoverSceneTest, FreeMovementWithoutItsAreaDoesNotWalk) {
    WalkScene scene("free_movement.json");
    scene.Object("FreeMovementCollider").SetActive(false);
    EXPECT_FALSE(scene.Hero().GoToPosition({3, 1, 0}));
    EXPECT_TRUE(scene.Hero().Stopped());
}

}  // namespace veldgrim::test
