#pragma once
// The crypt played by taps and drags, a step at a time, for its scene test and the chapter run.
#include <glm/vec2.hpp>

#include "tests/playthrough/chapter_run.hpp"

namespace veldgrim::test {

constexpr int kCrypt = 32;

// Where a player taps: on the creature or prop, in world units.
namespace crypt_at {
inline constexpr glm::vec2 kBroom{-7.1f, -1.5f};
inline constexpr glm::vec2 kRat{-5.0f, -2.0f};
inline constexpr glm::vec2 kCat{-2.4f, -1.3f};
inline constexpr glm::vec2 kMeat{-2.2f, -2.2f};
inline constexpr glm::vec2 kDog{0.2f, -1.5f};
inline constexpr glm::vec2 kMask{2.2f, 0.2f};
inline constexpr glm::vec2 kSword{2.75f, -1.4f};
inline constexpr glm::vec2 kDrowned{5.6f, -0.4f};
inline constexpr glm::vec2 kOtherDrowned{7.3f, -0.4f};
inline constexpr glm::vec2 kTrapdoor{4.0f, -0.8f};
}  // namespace crypt_at

// Each returns whether its step took effect.
bool SpearTheRat(ChapterRun& run);   // takes the broom and drags it onto the rat
bool ShowTheCat(ChapterRun& run);    // the cat runs off with the rat, the meat is taken
bool FeedTheDog(ChapterRun& run);    // drags the meat onto the dog: its way opens
bool UnmaskAndArm(ChapterRun& run);  // the mask falls, the sword is taken
bool CutDown(ChapterRun& run, glm::vec2 drowned);  // drags the sword onto a drowned man

}  // namespace veldgrim::test
