/*
 * Supplies UserProgress values whose fields must match their stored texts exactly, because tests
 * compare them in both directions; a changed field needs the same change in its fixture.
 */
#pragma once
// The records behind the texts in tests/fixtures/saves, and a reader for those texts.
#include <fstream>
#include <sstream>
#include <string>

#include "game/core/user_progress.hpp"

namespace veldgrim::test {

// Binary mode keeps line ends as stored, so comparisons are byte for byte. A file that can't be
// opened gives an empty string, not an error.
inline std::string ReadSaveFixture(const std::string& name) {
    std::ifstream in(std::string(VELDGRIM_TEST_DIR) + "/fixtures/saves/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// user_progress_full.json
inline UserProgress FullProgress() {
    UserProgress progress;
    progress.LastVisitedScene = 7;
    progress.Collectables = {{3}, {12}, {5}};
    progress.Achievements[static_cast<int>(Achievement::Magic)] = true;
    progress.Achievements[static_cast<int>(Achievement::Diver)] = true;
    progress.Achievements[static_cast<int>(Achievement::TrueEnd)] = true;
    progress.IsRatingDeclined = true;
    progress.PopUpDisplayedTimes = 2;
    progress.GameRuns = 41;
    // The NUL is added as a separate string because a literal converted to std::string ends at its
    // first NUL. The later split before "d" keeps that letter from being taken as a further hex
    // digit of \xB3.
    progress.PlayerId = "Id \"7\"\\\a\b\f\n\r\t" + std::string(1, '\0') +
                        "/\xC5\x81\xC3\xB3"
                        "d\xC5\xBA-\xE4\xB8\xAD-\xF0\x9F\x8E\xAE";  // Łódź 中 🎮
    progress.TimePlayed = 3725.5;
    progress.SetLastScene(9);
    return progress;
}

// progress_12345.json
inline UserProgress Progress12345() {
    UserProgress progress;
    progress.LastVisitedScene = 3;
    progress.Collectables = {{1}};
    progress.GameRuns = 2;
    progress.PlayerId = "12345";
    progress.TimePlayed = 12.0;
    progress.SetLastScene(3);
    return progress;
}

}  // namespace veldgrim::test
