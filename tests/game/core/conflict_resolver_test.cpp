/*
 * Checks how the cloud's copy of a player's progress is merged into the device's copy. Merge works
 * on the records, while Resolve takes their serialized texts and returns the merged text. The
 * device comes first in both calls, and swapping the arguments would change the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.hpp"
#include "game/core/conflict_resolver.hpp"
#include "game/core/string_serialization_api.hpp"

namespace veldgrim {
namespace {

using Api = StringSerializationAPI;

TEST(GameCloudMerge, TheDeviceWinsAndTheCloudOnlyAdds) {
    UserProgress local;
    local.LastVisitedScene = 5;
    local.SetLastScene(5);
    local.Collectables = {{2}, {7}};
    local.Achievements[0] = local.Achievements[3] = true;
    local.GameRuns = 9;
    local.PopUpDisplayedTimes = 1;
    local.PlayerId = "g1";
    local.TimePlayed = 100;
    local.IsRated = false;
    local.IsRatingDeclined = true;

    UserProgress cloud;
    cloud.LastVisitedScene = 11;
    cloud.SetLastScene(12);
    cloud.Collectables = {{7}, {9}, {2}, {4}};
    cloud.Achievements[3] = cloud.Achievements[14] = true;
    cloud.GameRuns = 40;
    cloud.PopUpDisplayedTimes = 3;
    cloud.PlayerId = "other";
    cloud.TimePlayed = 5000;
    cloud.IsRated = true;

    // Starts from the device's record, so the fields not touched below must keep its values: 9
    // runs, 100 of play time, id g1 and the declined flag.
    UserProgress expected = local;
    expected.SetLastScene(12);
    // 7 and 2 are already on the device, so only 9 and 4 are appended, in the cloud's order.
    expected.Collectables = {{2}, {7}, {9}, {4}};
    expected.Achievements[14] = true;
    expected.IsRated = true;
    EXPECT_EQ(ConflictResolver::Merge(local, cloud), expected);

    vg::log::Capture log;
    EXPECT_EQ(ConflictResolver::Resolve(Api::Serialize(local), Api::Serialize(cloud)),
              Api::Serialize(expected));
    EXPECT_TRUE(log.Contains(vg::log::Level::Warning, "Resolving conflict!"));
}

TEST(GameCloudMerge, EachCloudCollectableIsAddedOnceAfterTheDevicesOwn) {
    struct Case {
        const char* name;
        std::vector<int> local, cloud, merged;
    };
    const Case cases[] = {
        {"the cloud adds what the device lacks", {2, 7}, {7, 9, 2, 4}, {2, 7, 9, 4}},
        {"a cloud item repeated in the cloud list", {2}, {9, 9, 2, 4, 4, 9}, {2, 9, 4}},
        {"nothing on the device", {}, {5, 5, 1}, {5, 1}},
        {"nothing in the cloud", {3, 1}, {}, {3, 1}},
        // The device's own list is kept as it is, in its order.
        {"a repeat on the device", {1, 1}, {1, 2}, {1, 1, 2}},
    };
    const auto items = [](const std::vector<int>& ids) {
        std::vector<Collectable> list;
        for (int id : ids)
            list.push_back({id});
        return list;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProgress local, cloud;
        local.Collectables = items(c.local);
        cloud.Collectables = items(c.cloud);
        EXPECT_EQ(ConflictResolver::Merge(local, cloud).Collectables, items(c.merged));
    }
}

TEST(GameCloudMerge, OlderSavesWithFewerFlagsMergeIntoEveryAchievement) {
    const std::string local = "{\"Achievements\":[true]}";
    const std::string cloud = "{\"Achievements\":[false,false,true]}";
    const auto merged = Api::Deserialize<UserProgress>(ConflictResolver::Resolve(local, cloud));
    ASSERT_TRUE(merged.has_value());
    // The two lists hold one and three flags, but the merged one has all 15: flag 0 comes from the
    // device, flag 2 from the cloud, and the rest are false.
    std::vector<bool> flags(15, false);
    flags[0] = flags[2] = true;
    EXPECT_EQ(merged->Achievements, flags);
}

TEST(GameCloudMerge, AnUnreadableSideFailsTheMerge) {
    vg::log::Capture log;
    // A wrong type in the cloud text throws, and so does a device text that is valid JSON but
    // holds no record. Missing fields alone are accepted, as the test above shows.
    EXPECT_THROW(ConflictResolver::Resolve("{}", "{\"TimePlayed\":\"long\"}"), SaveFormatError);
    EXPECT_THROW(ConflictResolver::Resolve("null", "{}"), SaveFormatError);
}

}  // namespace
}  // namespace veldgrim
