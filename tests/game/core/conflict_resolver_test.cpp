/*
 * Checks how a local and a cloud progress record become one, both as records and as the saved
 * texts the game passes around. Merge works on two records; Resolve reads two texts, merges them
 * and returns text, so it can also fail on unreadable input.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "game/core/conflict_resolver.hpp"
#include "game/core/string_serialization_api.hpp"

namespace veldgrim {
namespace {

using Api = StringSerializationAPI;

// Nearly every field differs between the sides, so a value taken from the wrong one shows up.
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

    UserProgress expected = local;
    // The last scene becomes 12, the higher one, while the last visited scene stays 5.
    // Collectables keep the local order, and the cloud's new ones, 9 and 4, follow in cloud order.
    expected.SetLastScene(12);
    expected.Collectables = {{2}, {7}, {9}, {4}};
    expected.Achievements[14] = true;
    expected.IsRated = true;
    EXPECT_EQ(ConflictResolver::Merge(local, cloud), expected);

    vg::log::Capture log;
    EXPECT_EQ(ConflictResolver::Resolve(Api::Serialize(local), Api::Serialize(cloud)),
              Api::Serialize(expected));
    EXPECT_TRUE(log.Contains(vg::log::Level::Warning, "Resolving conflict!"));
}

TEST(GameCloudMerge, OlderSavesWithFewerFlagsMergeIntoEveryAchievement) {
    const std::string local = "{\"Achievements\":[true]}";
    const std::string cloud = "{\"Achievements\":[false,false,true]}";
    const auto merged = Api::Deserialize<UserProgress>(ConflictResolver::Resolve(local, cloud));
    ASSERT_TRUE(merged.has_value());
    // Lists of one and three flags come out as the full fifteen, with flag 0 from the device and
    // flag 2 from the cloud.
    std::vector<bool> flags(15, false);
    flags[0] = flags[2] = true;
    EXPECT_EQ(merged->Achievements, flags);
}

// A wrongly typed field and a bare null both throw, whichever side they are on.
TEST(GameCloudMerge, AnUnreadableSideFailsTheMerge) {
    vg::log::Capture log;
    EXPECT_THROW(ConflictResolver::Resolve("{}", "{\"TimePlayed\":\"long\"}"), SaveFormatError);
    EXPECT_THROW(ConflictResolver::Resolve("null", "{}"), SaveFormatError);
}

}  // namespace
}  // namespace veldgrim
