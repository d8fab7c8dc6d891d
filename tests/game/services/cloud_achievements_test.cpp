// A player's unlocked achievements in the cloud directory: a list that cannot be read is never
// written over, so the achievements in it are not lost to the next unlock.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/services/cloud_directory.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CloudAchievements, UnlocksAddUpAndABrokenListIsLeftUntouched) {
    test::ScratchDir dir("cloud-achievements");
    CloudDirectory cloud(dir.Path());
    std::string error;
    ASSERT_TRUE(cloud.AddUnlockedAchievement("g1", "Astronomer", &error)) << error;
    ASSERT_TRUE(cloud.AddUnlockedAchievement("g1", "Sailor", &error)) << error;
    ASSERT_TRUE(cloud.AddUnlockedAchievement("g1", "Astronomer", &error)) << error;
    EXPECT_EQ(cloud.UnlockedAchievements("g1"), (std::vector<std::string>{"Astronomer", "Sailor"}));

    const fs::path file = dir.Path() / "players" / "g1" / "achievements.json";
    const std::string broken = "{\"unlocked\": [\"Astronomer\", \"Sail";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << broken;
    EXPECT_FALSE(cloud.AddUnlockedAchievement("g1", "Diver", &error));
    EXPECT_NE(error.find(file.string() + ": "), std::string::npos) << error;
    EXPECT_EQ(Read(file), broken);
    EXPECT_TRUE(cloud.UnlockedAchievements("g1").empty());
}

}  // namespace
}  // namespace veldgrim
