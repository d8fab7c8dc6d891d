/*
 * Ties each achievement's number to its name. The names stand in the order of the values, so one
 * number indexes both the names and the progress flags, and the count and the engine's names are
 * taken from the same list.
 */
#pragma once
// The achievements: each value indexes UserProgress::Achievements and the store's achievement ids.
#include <array>
#include <cstddef>
#include <string_view>

#include "game/core/enum_names.hpp"

namespace veldgrim {

// Flags are found by position, so a value inserted in the middle would shift the meaning of the
// flags after it.
enum class Achievement : int {
    Magic = 0,
    Soldier = 1,
    Evasion = 2,
    Astronomer = 3,
    Cannoneer = 4,
    Diver = 5,
    Tower = 6,
    Stonemason = 7,
    Angel = 8,
    Organist = 9,
    Snake = 10,
    Absinthium = 11,
    FakeEnd = 12,
    TrueEnd = 13,
    Behemoth = 14,
};

template <>
struct EnumNames<Achievement> {
    static constexpr std::array<std::string_view, 15> kNames = {
        "Magic", "Soldier",    "Evasion",    "Astronomer", "Cannoneer",
        "Diver", "Tower",      "Stonemason", "Angel",      "Organist",
        "Snake", "Absinthium", "FakeEnd",    "TrueEnd",    "Behemoth",
    };
};

inline constexpr std::size_t kAchievementCount = EnumNames<Achievement>::kNames.size();

}  // namespace veldgrim

VELDGRIM_ENGINE_ENUM_NAMES(veldgrim::Achievement);
