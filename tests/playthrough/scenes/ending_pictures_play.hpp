#pragma once
// The scenes after the last one: the ending's picture with its closing lines, and the menu after
// the end that opens on the credits. Played by the chapter's two endings and by their scene tests.
#include <string>

#include "tests/playthrough/chapter_run.hpp"

namespace veldgrim::test {

inline constexpr int kTrueEndingPicture = 40;
inline constexpr int kFalseEndingPicture = 41;
inline constexpr int kAfterEndMenu = 42;

// From the picture's start: its lines and music, then its Credits button into the menu after the
// end. `shot` names the screenshot.
void PlayEndingPicture(ChapterRun& run, int index, const std::string& shot);
// From the menu after the end: the credits are open over a menu with no Continue, and their back
// button brings the menu's buttons back.
void PlayCreditsAfterEnd(ChapterRun& run);

}  // namespace veldgrim::test
