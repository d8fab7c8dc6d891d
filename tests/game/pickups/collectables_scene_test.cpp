// Collectables kept in the saved progress, the delayed item giver and the one-step reactions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_controller.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/pickups/collectables.hpp"
#include "game/interaction/pickups/item_giver.hpp"
#include "game/interaction/pickups/single_use_reactions.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "tests/game/holdables/item_scene.hpp"

namespace veldgrim::test {

namespace {

constexpr const char* kProgressKey = "userProgressData";

// Reads the game state itself and not the system, in stored order and with repeats kept, so
// comparisons also catch duplicates and a changed order.
std::vector<int> StoredIds() {
    std::vector<int> ids;
    for (const Collectable& c : GameController::Instance()->GetGameState().GetCollectables())
        ids.push_back(c.ID);
    return ids;
}

TEST(Collectables, FoundInAnEarlierRunStayHiddenAndTheirTwinsShow) {
    std::string savedProgress;
    {
        // The inner scope ends the first run before the second begins; only the saved text
        // outlives it.
        ItemScene first{"pickups/herbs.json"};
        EXPECT_EQ(first.World().Find("Shown3"), nullptr) << "nothing found yet";
        EXPECT_FALSE(first.Get<vg::Image>("UI/ArtemisiaIndicator").Enabled());
        first.Get<CollectableItem>("Herb3").CollectItem();
        EXPECT_TRUE(first.Get<vg::Image>("UI/ArtemisiaIndicator").Enabled())
            << "the indicator flashes";
        first.Seconds(0.5f);
        EXPECT_NE(first.World().Find("Herb3"), nullptr) << "still shown while the hero takes it";
        // Together with the half second above this makes 0.9 seconds, so the herb must go
        // somewhere between 0.5 and 0.9.
        first.Seconds(0.4f);
        EXPECT_EQ(first.World().Find("Herb3"), nullptr);
        savedProgress = first.Prefs().GetString(kProgressKey);
        ASSERT_FALSE(savedProgress.empty()) << "collecting saves the game";
    }
    ItemScene later{"pickups/herbs.json", [&](ItemScene& scene) {
                        // The text must be in the new run's preferences before LoadGame is called,
                        // as nothing else carries the first run's find over.
                        scene.Prefs().SetString(kProgressKey, savedProgress);
                        GameController::Instance()->LoadGame();
                    }};
    EXPECT_EQ(StoredIds(), std::vector<int>{3});
    EXPECT_EQ(later.World().Find("Herb3"), nullptr);
    EXPECT_NE(later.World().Find("Shown3"), nullptr);
    // Herb 4 was never collected, so its pair shows the opposite state and proves that only the
    // saved id is affected.
    EXPECT_NE(later.World().Find("Herb4"), nullptr);
    EXPECT_EQ(later.World().Find("Shown4"), nullptr);
}

TEST(Collectables, WithoutASystemEveryCollectableIsHidden) {
    // The game controller brings the system along; this run goes without it.
    ItemScene scene{"pickups/herbs_without_system.json", [](ItemScene& run) {
                        // Called only for its effect: making the controller also makes the system
                        // that the next line destroys. The frame after that lets the destruction
                        // finish before the check.
                        GameController::Instance();
                        run.World().Destroy(run.Object("CollectableSystem"));
                        run.Frames(1);
                        ASSERT_EQ(CollectableSystem::Instance(), nullptr);
                    }};
    EXPECT_EQ(scene.World().Find("Herb"), nullptr);
}

TEST(Collectables, TheSeventhDistinctOneUnlocksAbsinthium) {
    ItemScene scene{"pickups/herbs.json"};
    CollectableSystem* system = CollectableSystem::Instance();
    ASSERT_NE(system, nullptr);
    // Ids 0 to 5 make six finds, one short of the full set, so the repeat of 5 below would tip a
    // plain count over to seven.
    for (int id = 0; id < 6; ++id)
        scene.Get<CollectableItem>("Herb" + std::to_string(id)).CollectItem();
    // One found twice counts once.
    system->AddCollectable(5);
    EXPECT_EQ(StoredIds().size(), 6u);
    EXPECT_FALSE(system->AreCollectablesDone());
    EXPECT_FALSE(scene.Unlocked(Achievement::Absinthium));

    scene.Get<CollectableItem>("Herb6").CollectItem();
    EXPECT_TRUE(system->AreCollectablesDone());
    EXPECT_TRUE(scene.Unlocked(Achievement::Absinthium));
    // Collecting a further object after the set is full must leave the stored list exactly as it
    // was.
    scene.Get<CollectableItem>("Again6").CollectItem();
    EXPECT_EQ(StoredIds(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    system->Clear();
    EXPECT_TRUE(StoredIds().empty());
    EXPECT_FALSE(system->AreCollectablesDone());
}

// The failing lists are picked to defeat simpler checks. Seven times 3 has seven entries, and 0 to
// 5 with 42 even has seven different ids, yet neither holds every herb. The passing list has eight
// entries in falling order, so neither an exact length nor sorting may be required.
TEST(Collectables, AllAreDoneOnlyWithEveryHerbsIdWhateverTheSaveHolds) {
    ItemScene scene{"pickups/herbs.json"};
    CollectableSystem* system = CollectableSystem::Instance();
    ASSERT_NE(system, nullptr);
    struct Case {
        const char* name;
        std::vector<int> ids;
        bool done;
    };
    const Case cases[] = {
        {"one herb seven times", {3, 3, 3, 3, 3, 3, 3}, false},
        {"six herbs and a repeat", {0, 1, 2, 3, 4, 5, 5}, false},
        {"six herbs and an id no herb has", {0, 1, 2, 3, 4, 5, 42}, false},
        {"six herbs and a negative id", {-1, 0, 1, 2, 3, 4, 5}, false},
        {"every herb, in any order, some twice", {6, 5, 4, 3, 3, 2, 1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Collectable> saved;
        for (int id : c.ids)
            saved.push_back({id});
        // Replaces the whole list directly, going round AddCollectable, so repeats and unknown ids
        // really reach the check and no row inherits ids from the one before.
        GameController::Instance()->GetGameState().SetCollectables(saved);
        EXPECT_EQ(system->AreCollectablesDone(), c.done);
    }
}

TEST(Collectables, OneSystemOutlivesTheScenesThatBringTheirOwn) {
    ItemScene scene{"pickups/herbs.json"};
    // The reference turns false once its object is destroyed, so it can be tested after the load,
    // where a plain pointer might dangle.
    vg::Ref<CollectableSystem> first(CollectableSystem::Instance());
    ASSERT_TRUE(first);
    std::string error;
    ASSERT_TRUE(scene.World().Scenes().LoadSceneFile(
        std::filesystem::path(VELDGRIM_TEST_DIR) / "fixtures/pickups/herbs.json", -1, &error))
        << error;
    scene.Frames(2);
    EXPECT_TRUE(first) << "the first system survives the load";
    EXPECT_EQ(CollectableSystem::Instance(), first.Get());
    // A count of one shows that the system brought by the second load is gone, not merely passed
    // over by Instance.
    EXPECT_EQ(scene.World().FindObjectsOfType<CollectableSystem>().size(), 1u);
    EXPECT_NE(scene.World().Find("Herb2"), nullptr) << "the new scene's collectables still show";
}

TEST(ItemGivers, GiveAfterTwoSecondsAndGoAFrameLater) {
    ItemScene scene{"pickups/givers.json"};
    Inventory& inventory = *Inventory::Get();
    vg::Ref<vg::SceneObject> giver(&scene.Object("Giver3"));
    int frames = 1;  // the scene's first frame ran
    // The limit of 300 frames ends the loop if the coins never come; the time check below then
    // fails instead of the test hanging.
    while (inventory.GetItemsQuantity("Coin") == 0 && frames < 300) {
        scene.Frames(1);
        ++frames;
    }
    const float seconds = frames * ItemScene::kFrame;
    // A margin of one and a half frames accepts giving one frame early or late, but not two.
    EXPECT_NEAR(seconds, 2.0f, 1.5f * ItemScene::kFrame);
    EXPECT_EQ(inventory.GetItemsQuantity("Coin"), 3);
    EXPECT_EQ(inventory.GetItemsQuantity("Bone"), 1) << "a quantity of 0 gives one";
    EXPECT_TRUE(giver) << "the giver stays for the frame it gave in";
    scene.Frames(1);
    EXPECT_FALSE(giver);
    EXPECT_EQ(inventory.GetItemsQuantity("Coin"), 3);
}

TEST(OneStepReactions, TakeEffectAtOnce) {
    ItemScene scene{"pickups/reactions.json"};
    Inventory& inventory = *Inventory::Get();
    // A null gives or opens means that the row expects nothing of that kind and skips the check;
    // goes tells whether the object is destroyed by the next frame.
    struct Case {
        const char* object;
        const char* gives;
        const char* opens;
        bool goes;
    };
    // The rows share one scene and run in order: the first opens SpittingBirdItem, which the
    // second then uses. Gold is a scene object where the second row opens it, but an inventory
    // item where the third gives it.
    const Case cases[] = {
        {"BirdOnBranch", nullptr, "SpittingBirdItem", false},
        {"SpittingBirdItem", nullptr, "Gold", false},
        {"GoldBag", "Gold", "Finish", true},
        {"Captain", "SwordHandle", nullptr, true},
        {"Masked", "SwordRazor", nullptr, true},
        {"Crumble", nullptr, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // Held by reference because Use may destroy the object, and the last check of the row has
        // to ask whether it still exists.
        vg::Ref<vg::SceneObject> object(&scene.Object(c.object));
        auto* reaction = object->GetComponent<UsableItem>();
        EXPECT_TRUE(reaction->IsActive());
        reaction->Use();
        scene.Frames(1);
        if (c.gives) {
            EXPECT_TRUE(inventory.InInventory(c.gives));
        }
        if (c.opens) {
            // An opened object needs both its click flag and its collider on, so each is checked.
            EXPECT_TRUE(scene.Get<ClickableItem>(c.opens).IsActive);
            EXPECT_TRUE(scene.Get<vg::Collider2D>(c.opens).Enabled());
        }
        EXPECT_EQ(!object, c.goes);
    }
}

TEST(OneStepReactions, TheHeadFallsOnlyToTheSelectedSword) {
    ItemScene scene{"pickups/reactions.json"};
    auto& head = scene.Get<DeadmanHeadItem>("Head");
    Inventory& inventory = *Inventory::Get();
    EXPECT_FALSE(head.IsActive());
    inventory.AddItem("Sword");
    scene.Frames(1);
    EXPECT_FALSE(head.IsActive()) << "held but not selected";
    // Takes the first held item to be the sword, which was the only one added here. No frame runs
    // before the next check, so IsActive must read the selection at the moment it is asked.
    inventory.Items.front().InvInput->SetSelect(true);
    EXPECT_TRUE(head.IsActive());
}

}  // namespace
}  // namespace veldgrim::test
