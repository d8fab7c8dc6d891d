// A scene that is the first of a run (started directly, not from the menu) and has no interface
// of its own to start the game: its herbs still show until they are found.
#include <gtest/gtest.h>

#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "game/interaction/pickups/collectables.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim::test {
namespace {

TEST(HerbsInFirstScene, TheCameraDemoStartedDirectlyShowsItsHerbs) {
    SceneWorld run(SceneWorldOptions().Tag("herbs-first"));
    ASSERT_TRUE(run.World().Scenes().LoadSceneList(run.Options().dataDir / "scenes.json"));
    ASSERT_EQ(run.World().Find("SceneSingleton<GameController>"), nullptr) << "no game running yet";
    ASSERT_TRUE(run.World().Scenes().LoadSceneNow(2));
    run.Frames(2);
    EXPECT_NE(run.World().Find("Artemisia West"), nullptr);
    EXPECT_NE(run.World().Find("Artemisia East"), nullptr);
    ASSERT_NE(CollectableSystem::Instance(), nullptr);
    EXPECT_FALSE(CollectableSystem::Instance()->IsCollectableExists(2));
}

}  // namespace
}  // namespace veldgrim::test
