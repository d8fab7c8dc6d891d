/*
 * Checks the achievement configuration in services.json and the encoding that turns names into
 * file names. The configuration is read once as shipped and then from a scratch file that is
 * rewritten for each broken variant, where the error text has to point to the fault. The name test
 * compares strings and needs no directory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/services/cloud_directory.hpp"
#include "game/services/services_data.hpp"
#include "tests/game/services/services_world.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;

TEST(ServicesData, TheShippedConfigurationHasAnIdForEveryAchievementInOrder) {
    std::string error;
    const auto data = ServicesData::Read(fs::path(VELDGRIM_DATA_DIR) / "services.json", &error);
    ASSERT_TRUE(data.has_value()) << error;
    EXPECT_FALSE(data->packageId.empty());
    ASSERT_EQ(data->achievements.size(), kAchievementCount);
    std::set<std::string> ids;
    for (std::size_t i = 0; i < kAchievementCount; ++i) {
        EXPECT_EQ(data->achievements[i].name, EnumNames<Achievement>::kNames[i]);
        EXPECT_TRUE(AchievementIds::IsWellFormed(data->achievements[i].id));
        // The lookup by enum value has to agree with the position in the file, so reordering
        // either one alone breaks this.
        EXPECT_EQ(AchievementIds::Of(static_cast<Achievement>(i), VELDGRIM_DATA_DIR),
                  data->achievements[i].id);
        ids.insert(data->achievements[i].id);
    }
    EXPECT_EQ(ids.size(), kAchievementCount) << "no id is used twice";
}

TEST(ServicesData, ABrokenConfigurationNamesTheFileAndThePlace) {
    // Builds a valid entry for each achievement. Ids end in two digits: i = 8 gives "09" and i = 9
    // gives "10".
    std::string entries;
    for (std::size_t i = 0; i < kAchievementCount; ++i) {
        entries += std::string(i ? "," : "") + "{\"name\":\"" +
                   std::string(EnumNames<Achievement>::kNames[i]) + "\",\"id\":\"CgkI8Vgr1m-EAIQA" +
                   (i < 9 ? "0" : "") + std::to_string(i + 1) + "\",\"title\":\"t\"}";
    }
    const std::string good = "{\"packageId\":\"p\",\"achievements\":[" + entries + "]}";
    // Changes the first occurrence only, so replacing the title affects achievement 0. The text to
    // replace has to occur in the valid document, otherwise std::string::replace throws.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        std::string text;
        const char* expected;  // after "<file>: "
    };
    // A null expectation marks the one text that has to load. The numbers in the paths count from
    // zero, so the id ending in 03 is reported as /achievements/2/id.
    const Case cases[] = {
        {good, nullptr},
        {"{\"packageId\":\"p\"", "unexpected end of input"},
        {"{\"achievements\":[]}", "missing \"packageId\""},
        {replaced("\"packageId\":\"p\"", "\"packageId\":\"\""),
         "/packageId: the package id is empty"},
        {replaced("\"packageId\":\"p\"", "\"packageId\":\"p\",\"packageId\":\"q\""), "packageId"},
        {"{\"packageId\":\"p\",\"achievements\":[]}", "/achievements: expected 15 achievements"},
        {replaced("\"name\":\"Soldier\"", "\"name\":\"Evasion\""),
         "/achievements/1/name: expected \"Soldier\""},
        {replaced("CgkI8Vgr1m-EAIQA03", "CgkI8Vgr1m_EAIQA03"), "/achievements/2/id: "},
        {replaced("CgkI8Vgr1m-EAIQA04", "CgkI8Vgr1m-EAIQA4"), "/achievements/3/id: "},
        {replaced("\"title\":\"t\"", "\"title\":5"), "/achievements/0/title: expected a string"},
    };
    test::ScratchDir dir("services-data");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        const fs::path file = dir.Path() / "services.json";
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before Read opens the file.
        std::ofstream(file, std::ios::trunc) << c.text;
        std::string error;
        const auto data = ServicesData::Read(file, &error);
        EXPECT_EQ(data.has_value(), c.expected == nullptr) << error;
        if (c.expected) {
            // rfind with position 0 matches only at the start, so the message has to begin with
            // the file's path.
            EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << error;
            EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        }
    }
    std::string error;
    EXPECT_FALSE(ServicesData::Read(dir.Path() / "absent.json", &error));
    EXPECT_NE(error.find("absent.json: cannot be read"), std::string::npos);
}

TEST(CloudDirectoryNames, EveryNameBecomesOneHarmlessFileNameOfItsOwn) {
    struct Case {
        const char* name;
        const char* encoded;
    };
    // The empty name becomes a lone "%", which no other name can produce because a real percent
    // sign turns into "%25". "ü" is two bytes in UTF-8 and so gives two escapes.
    const Case cases[] = {
        {"g1", "g1"},
        {"Player_7-x", "Player_7-x"},
        {"", "%"},
        {".", "%2E"},
        {"..", "%2E%2E"},
        {"../up", "%2E%2E%2Fup"},
        {"a/b\\c", "a%2Fb%5Cc"},
        {"%41", "%2541"},
        {"ü", "%C3%BC"},
    };
    std::set<std::string> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncodeFileName(c.name), c.encoded);
        EXPECT_TRUE(seen.insert(EncodeFileName(c.name)).second) << "distinct names stay distinct";
    }
    // An empty result means that the name is accepted; 80 characters are the longest allowed.
    EXPECT_EQ(CloudDirectory::CheckName("id", std::string(80, 'x')), "");
    EXPECT_NE(CloudDirectory::CheckName("id", std::string(81, 'x')), "");
}

}  // namespace
}  // namespace veldgrim
