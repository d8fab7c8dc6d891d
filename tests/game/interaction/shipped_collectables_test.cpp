// The chapter's collectables on the shipped data: the ids the scenes hand out, taking one in a
// scene and finding it gone after a restart, and the last scene's ending decided by them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_controller.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/string_serialization_api.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/interaction/pickups/collectables.hpp"
#include "game/interaction/pickups/true_ending_check.hpp"
#include "game/ui/artemisia_map_indicator.hpp"
#include "game/ui/map_scene_logic.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/support/last_scene_potion.hpp"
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
        // Start() names scenes by their index, so the list has to be loaded before its first call.
        EXPECT_TRUE(World().Scenes().LoadSceneList(Options().dataDir / "scenes.json"));
    }
    void Start(int index) {
        std::string error;
        // A fatal failure leaves only this helper; the calling test carries on with whatever scene
        // is there.
        ASSERT_TRUE(World().Scenes().LoadSceneNow(index, &error)) << error;
        Frames(2);
    }
    // The ids the store holds for the empty player id.
    std::vector<int> SavedIds() {
        using Api = StringSerializationAPI;
        std::vector<int> ids;
        // The data is nested: the preference holds a table, and the table's entry for the player
        // is itself a serialized string that holds the progress. If the table, the entry or the
        // progress cannot be read, the result is an empty list. Ids come back in stored order with
        // duplicates kept, so callers can compare the whole vector.
        const auto table = Api::Deserialize<ProgressTable>(Prefs().GetString("userProgressData"));
        if (!table || !table->Find("")) return ids;
        if (const auto progress = Api::Deserialize<UserProgress>(*table->Find("")))
            for (const Collectable& c : progress->Collectables)
                ids.push_back(c.ID);
        return ids;
    }
    void Press(const std::string& path) {
        vg::SceneObject* object = World().Find(path);
        // Find returns null for a button that is not on offer, so the fatal check has to come
        // before the pointer is used. The press goes straight to the component, without a pointer
        // tap.
        ASSERT_NE(object, nullptr) << path << " is not offered";
        object->GetComponent<vg::Button>()->Press();
    }
};

// The last scene with `found` collectables saved before it loads.
struct LastScene {
    // The member order matters: the game is built on this directory, and on destruction the game
    // goes first, so the directory outlives it.
    ScratchDir dir{"herbs"};
    ShippedGame game{dir / "save"};
    // The menu has to start first, because the collectable system exists only from then on, and
    // the ids have to be added before the last scene loads. They run from 0 to found - 1, so with
    // 6 found, ids 0 to 5 are held and id 6 is missing.
    explicit LastScene(int found) {
        game.Start(0);
        for (int id = 0; id < found; ++id)
            CollectableSystem::Instance()->AddCollectable(id);
        game.Start(kLastScene);
    }
    bool Achieved(Achievement a) {
        return GameController::Instance()->GetGameState().GetAchievements()[static_cast<size_t>(a)];
    }
};

// Every index of the scene list, menu first: one system from the menu on, and each collectable id
// handed out once in the whole chapter, findable on a fresh save and collected by its own binding.
// A missing or doubled id would make the true ending impossible.
TEST(ShippedCollectables, EachIdOfTheChapterLiesOnceAndItsBindingCollectsIt) {
    ScratchDir dir("herbs");
    ShippedGame game(dir / "save");
    game.Start(0);
    // Kept as a plain pointer to compare with after each load; the singleton must stay the same
    // object through all scenes.
    CollectableSystem* const system = CollectableSystem::Instance();
    ASSERT_NE(system, nullptr) << "the game controller brings the system";
    std::map<int, std::string> foundIn;
    const auto& list = game.World().Scenes().SceneList();
    // Index 0 is loaded a second time here, which also checks that coming back to the menu leaves
    // a single system.
    for (int index = 0; index < static_cast<int>(list.size()); ++index) {
        const std::string where = std::to_string(index) + " (" + list[index] + ")";
        SCOPED_TRACE("scene " + where);
        game.Start(index);
        EXPECT_EQ(game.World().FindObjectsOfType<CollectableSystem>().size(), 1u);
        EXPECT_EQ(CollectableSystem::Instance(), system) << "the first system survives";
        EXPECT_NE(game.World().Find(CollectableSystem::kObjectName), nullptr);
        for (vg::SceneObject* object : game.World().AllObjects()) {
            auto* item = object->GetComponent<CollectableItem>();
            // Templates and items with ShowMe set are left out, so only the remaining items have
            // to carry a unique id.
            if (!item || object->IsTemplate() || item->ShowMe) continue;
            const int id = item->ID;
            SCOPED_TRACE(object->Path() + " with id " + std::to_string(id));
            EXPECT_GE(id, 0);
            EXPECT_LT(id, CollectableSystem::kCollectableCount);
            // On a repeated id emplace leaves the map alone and returns the earlier entry, so the
            // message below can name the scene that claimed the id first.
            const auto [first, fresh] = foundIn.emplace(id, where);
            EXPECT_TRUE(fresh) << "the id lies in scene " << first->second << " too";
            EXPECT_TRUE(object->ActiveInHierarchy()) << "hidden on a fresh save";
            EXPECT_NE(object->GetComponent<ClickableItem>(), nullptr) << "cannot be tapped";
            auto* pickup = object->GetComponent<BasicPickupItemScript>();
            ASSERT_NE(pickup, nullptr) << "nothing takes it";
            // Checked before the binding runs, so the check after it proves that the binding did
            // the collecting. Progress carries over between the scenes, so a doubled id would fail
            // here as well.
            EXPECT_FALSE(system->IsCollectableExists(id));
            pickup->InvokeMethodAfterUse.Invoke(*object);
            EXPECT_TRUE(system->IsCollectableExists(id)) << "taking it does not collect it";
        }
    }
    // The loop above only sees ids that occur somewhere; this one finds those that no scene holds.
    for (int id = 0; id < CollectableSystem::kCollectableCount; ++id)
        EXPECT_EQ(foundIn.count(id), 1u) << "no scene holds " << id;
}

// The map opened in a game scene marks the herbs found so far, and nothing else.
TEST(ShippedCollectables, TheMapMarksExactlyTheHerbsFound) {
    ScratchDir dir("herbs");
    ShippedGame game(dir / "save");
    game.Start(0);
    // Two ids that are not neighbours, so unmarked places lie before, between and after them, and
    // a shifted index would show.
    const std::set<int> found = {1, 4};
    for (int id : found)
        CollectableSystem::Instance()->AddCollectable(id);
    game.Start(1);
    MapSceneLogic* map = MapSceneLogic::Instance();
    ASSERT_NE(map, nullptr) << "the scene's interface makes the map";
    const auto& marks = map->_MapIndicator->_ArtemisiaEnabled;
    // The loop below indexes the marks by id, so their number has to match before it starts.
    ASSERT_EQ(marks.size(), static_cast<size_t>(CollectableSystem::kCollectableCount));
    map->ShowMap();
    for (int id = 0; id < CollectableSystem::kCollectableCount; ++id) {
        ASSERT_TRUE(marks[static_cast<size_t>(id)]) << "mark " << id << " is not wired";
        EXPECT_EQ(marks[static_cast<size_t>(id)]->Enabled(), found.count(id) == 1) << "mark " << id;
    }
}

struct HerbCase {
    const char* label;
    int scene;
    int id;
    glm::vec2 tap;  // what a player taps to take it
};

void PrintTo(const HerbCase& c, std::ostream* os) { *os << c.label; }

class ShippedHerb : public testing::TestWithParam<HerbCase> {};

// The hero walks to the herb and takes it: it is saved at once, flashes the indicator, leaves the
// scene, and after a restart the scene comes without it.
TEST_P(ShippedHerb, TakenIsSavedAndStaysGoneAfterARestart) {
    // The object's name in the scene is built from the id, as in "Herb 5" for id 5.
    const HerbCase& herb = GetParam();
    const std::string name = "Herb " + std::to_string(herb.id);
    ScratchDir dir("herbs");
    {
        // The block destroys the first world before the second one opens the same save directory,
        // so the restarted game can only know what was written there.
        ShippedGame game(dir / "save");
        game.Start(herb.scene);
        vg::SceneObject* lying = game.World().Find(name);
        ASSERT_NE(lying, nullptr) << "shown on a fresh save";
        // Read now, because the herb has left the scene by the time the hero's position is
        // compared with it.
        const float herbX = lying->GetTransform().Position().x;
        game.TapWorld(herb.tap);
        // The whole list is compared, so a second id or a doubled one would keep this false. The
        // limit of 60 * 15 is 900 frames, and reaching it counts as never taken.
        const auto saved = [&] { return game.SavedIds() == std::vector<int>{herb.id}; };
        ASSERT_LT(game.FramesUntil(saved, 60 * 15), 60 * 15) << "never taken";
        EXPECT_NEAR(game.Get<PathMover>("Player").GetTransform().Position().x, herbX, 1.0f)
            << "taken from afar";
        // Checked right after the save is seen, before the extra second in which the herb leaves
        // the scene.
        EXPECT_TRUE(game.Get<vg::Image>("UI/ArtemisiaIndicator").Enabled());
        game.Seconds(1);
        EXPECT_EQ(game.World().Find(name), nullptr) << "still lying there";
    }
    ShippedGame restarted(dir / "save");
    restarted.Start(0);  // the menu reads the saved progress
    restarted.Start(herb.scene);
    EXPECT_EQ(restarted.World().Find(name), nullptr);
    EXPECT_EQ(restarted.SavedIds(), std::vector<int>{herb.id});
}

// These walks cover ids 0, 1, 4, 5 and 6; ids 2 and 3 are checked only by the test that visits
// every scene.
INSTANTIATE_TEST_SUITE_P(Chapter, ShippedHerb,
                         testing::Values(HerbCase{"WalkFirst", 1, 0, {2.7f, 0.4f}},
                                         HerbCase{"WalkSecond", 1, 1, {6.2f, 3.4f}},
                                         HerbCase{"Tower", 3, 4, {-3.8f, 0.4f}},
                                         HerbCase{"Crates", 4, 5, {-0.5f, 0.4f}},
                                         HerbCase{"River", 5, 6, {-5.7f, 0.4f}}),
                         [](const testing::TestParamInfo<HerbCase>& c) {
                             // The label becomes part of the test's name, so it must be unique and
                             // made of letters, digits and underscores only.
                             return std::string(c.param.label);
                         });

TEST(ShippedEnding, AllSevenCollectablesOfferTheHerbAndLeadToTheTrueEnding) {
    const vg::log::Capture log;
    LastScene scene(CollectableSystem::kCollectableCount);
    EXPECT_EQ(scene.game.World().Find("Collectables Check"), nullptr)
        << "the check wakes only when the potion is brewed";
    ASSERT_TRUE(BrewAtTheAltar(scene.game, false));
    auto& check = scene.game.Get<CheckPickupsAndGiveArtemisia>("Collectables Check");
    EXPECT_TRUE(check.ArtemisiaGiven());
    EXPECT_TRUE(scene.Achieved(Achievement::Absinthium));
    const vg::MaterialPtr glow =
        scene.game.Get<vg::SpriteRenderer>("Mirror Glass").SharedMaterial();
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->Name(), "SpriteHighlightSingle (Instance)") << "the mirror glows";
    ASSERT_TRUE(Inventory::Get()->InInventory(kHerb)) << "the herb handed to the hero";
    EXPECT_FALSE(check.TrueEndingChosen()) << "not before the herb is in";
    ASSERT_TRUE(LayOnTheAltar(scene.game, kHerb));
    scene.game.Seconds(1);
    EXPECT_TRUE(check.TrueEndingChosen());
    ASSERT_TRUE(DrinkFromTheChalice(scene.game));
    scene.game.Seconds(1.5f);
    scene.game.Press("UI/True Path/Help Button");
    scene.game.Seconds(5);
    EXPECT_NE(scene.game.World().Find("Good Ending"), nullptr);
    EXPECT_EQ(scene.game.World().Find("Bad Ending"), nullptr);
    EXPECT_TRUE(scene.Achieved(Achievement::TrueEnd));
    for (const auto& line : log.Lines())
        EXPECT_NE(line.level, vg::log::Level::Error) << line.text;
}

// The last scene as the first of a run (the map's travel, `--scene`): nothing made the game
// controller before it, and the herbs saved by an earlier run still count.
TEST(ShippedEnding, TheLastSceneStartedDirectlyStillOffersTheHerb) {
    ScratchDir dir("herbs");
    {
        ShippedGame earlier(dir / "save");
        earlier.Start(0);
        for (int id = 0; id < CollectableSystem::kCollectableCount; ++id)
            CollectableSystem::Instance()->AddCollectable(id);
    }
    ShippedGame game(dir / "save");
    ASSERT_TRUE(game.World().FindObjectsOfType<GameController>(true).empty())
        << "no game running yet";
    game.Start(kLastScene);
    ASSERT_TRUE(BrewAtTheAltar(game, false));
    EXPECT_TRUE(game.Get<CheckPickupsAndGiveArtemisia>("Collectables Check").ArtemisiaGiven());
    EXPECT_TRUE(Inventory::Get()->InInventory(kHerb));
}

TEST(ShippedEnding, SixCollectablesLeaveOnlyThePlainPotionAndTheFakeEnding) {
    LastScene scene(CollectableSystem::kCollectableCount - 1);
    ASSERT_TRUE(BrewAtTheAltar(scene.game, false));
    auto& check = scene.game.Get<CheckPickupsAndGiveArtemisia>("Collectables Check");
    EXPECT_FALSE(check.ArtemisiaGiven());
    EXPECT_FALSE(Inventory::Get()->InInventory(kHerb)) << "no herb to lay in";
    EXPECT_FALSE(scene.Achieved(Achievement::Absinthium));
    EXPECT_FALSE(check.TrueEndingChosen());
    ASSERT_TRUE(DrinkFromTheChalice(scene.game)) << "the plain potion's chalice";
    scene.game.Seconds(5);
    EXPECT_NE(scene.game.World().Find("Bad Ending"), nullptr);
    EXPECT_EQ(scene.game.World().Find("Good Ending"), nullptr);
    EXPECT_TRUE(scene.Achieved(Achievement::FakeEnd));
    EXPECT_FALSE(scene.Achieved(Achievement::TrueEnd));
}

}  // namespace
}  // namespace veldgrim::test
