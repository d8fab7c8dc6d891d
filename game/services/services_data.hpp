#pragma once
// The game-services configuration shipped in data/services.json: the achievement ids issued by the
// services' console (in the order of the Achievement enumeration, with the titles the console
// shows) and the store's package id of the game.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/core/achievement.hpp"

namespace veldgrim {

struct ConsoleAchievement {
    std::string name;  // the enumeration's name, for checking the order
    std::string id;    // 18 letters, digits and hyphens
    std::string title;
};

struct ServicesData {
    std::string packageId;
    // The store page's address without the package id; the desktop's is a web address.
    std::string storePage = "market://details?id=";
    std::vector<ConsoleAchievement> achievements;  // one per Achievement, in its order

    // Reads and checks the file. On failure returns none and sets `error` to a message naming the
    // file and the JSON pointer of the bad value.
    static std::optional<ServicesData> Read(const std::filesystem::path& file, std::string* error);
    // The file "services.json" of a data directory, read once per directory and kept for the run;
    // null (the error logged once) when it is missing or broken.
    static const ServicesData* Of(const std::filesystem::path& dataDir);
};

// The services' id of each achievement: entry i is the id of achievement i.
class AchievementIds {
  public:
    static constexpr std::size_t kIdLength = 18;

    // The ids of the data directory's configuration; empty strings when it could not be read.
    static const std::array<std::string, kAchievementCount>& GooglePlayIds(
        const std::filesystem::path& dataDir);
    static const std::string& Of(Achievement achievement, const std::filesystem::path& dataDir);
    // True for an 18-character string of letters, digits and hyphens.
    static bool IsWellFormed(const std::string& id);
};

}  // namespace veldgrim
