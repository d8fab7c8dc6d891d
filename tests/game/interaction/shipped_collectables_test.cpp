// The chapter's collectables on the shipped data: the ids the scenes hand out, taking one in a
// scene and finding it gone after a restart, and the last scene's ending decided by them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_controller.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/string_serialization_api.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/interaction/pickups/collectables.hpp"
#include "game/interaction/pickups/placeholder_potion.hpp"
#include "game/interaction/pickups/true_ending_check.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim::test {
namespace {

namespace fs = std::filesystem;

constexpr int kLastScene = 39;

// The shipped game with its scene list, on a save directory that a second world can reopen.
class ShippedGame : public SceneWorld {
  public:
    explicit ShippedGame(const fs::path& saveDir)
        : SceneWorld(SceneWorldOptions().Tag("herbs").SaveDir(saveDir).NotifyQuit()) {
        EXPECT_TRUE(World().Scenes().LoadSceneList(Options().dataDir / "scenes.json"));
        GameController::Instance();
        Frame();  // the controller's first frame, as before any scene of a run
    }
    void Start(int index) {
        std::string error;
        ASSERT_TRUE(World().Scenes().LoadSceneNow(index, &error)) << error;
        Frames(2);
    }
    // The ids the store holds for the empty player id.
    std::vector<int> SavedIds() {
        using Api = StringSerializationAPI;
        std::vector<int> ids;
        const auto table = Api::Deserialize<ProgressTable>(Prefs().GetString("userProgressData"));
        if (!table || !table->Find("")) return ids;
        if (const auto progress = Api::Deserialize<UserProgress>(*table->Find("")))
            for (const Collectable& c : progress->Collectables)
                ids.push_back(c.ID);
        return ids;
    }
    void Press(const std::string& path) {
        vg::SceneObject* object = World().Find(path);
        ASSERT_NE(object, nullptr) << path << " is not offered";
        object->GetComponent<vg::Button>()->Press();
    }
};

// The last scene with `found` collectables saved before it loads.
struct LastScene {
    ScratchDir dir{"herbs"};
    ShippedGame game{dir / "save"};
    explicit LastScene(int found) {
        for (int id = 0; id < found; ++id)
            CollectableSystem::Instance()->AddCollectable(id);
        game.Start(kLastScene);
    }
    bool Achieved(Achievement a) {
        return GameController::Instance()->GetGameState().GetAchievements()[static_cast<size_t>(a)];
    }
};

TEST(ShippedEnding, AllSevenCollectablesOfferTheHerbAndLeadToTheTrueEnding) {
    LastScene scene(CollectableSystem::kCollectableCount);
    EXPECT_TRUE(
        scene.game.Get<CheckPickupsAndGiveArtemisia>("Collectables Check").ArtemisiaGiven());
    EXPECT_TRUE(scene.Achieved(Achievement::Absinthium));
    scene.game.Press("UI/Potion/Put Herb In Button");
    scene.game.Frames(1);
    EXPECT_TRUE(
        scene.game.Get<CheckPickupsAndGiveArtemisia>("Collectables Check").TrueEndingChosen());
    scene.game.Press("UI/Potion With Herb/Drink Button");
    scene.game.Seconds(1.5f);
    scene.game.Press("UI/True Path/Help Button");
    scene.game.Seconds(5);
    EXPECT_NE(scene.game.World().Find("Good Ending"), nullptr);
    EXPECT_EQ(scene.game.World().Find("Bad Ending"), nullptr);
    EXPECT_TRUE(scene.Achieved(Achievement::TrueEnd));
}

}  // namespace
}  // namespace veldgrim::test
