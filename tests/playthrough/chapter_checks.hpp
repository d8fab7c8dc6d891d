#pragma once
// Checks shared by every scene played in the chapter's playthrough: what the store holds after a
// scene change, what was heard, what a player must recognise on screen, and the taps that take
// items and herbs. Each scene of the chain has a player (`RegisterScenePlayer`) that plays it from
// its start to the next scene; the playthrough calls them in scene order.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "tests/playthrough/chapter_run.hpp"

namespace vg {
class SceneObject;
}

namespace veldgrim {
class Inventory;
}

namespace veldgrim::test {

inline const glm::ivec2 kWide{1280, 720};   // 16:9
inline const glm::ivec2 kWider{1440, 720};  // 2:1

// Where the run leaves its screenshots: kept after the run, for people to look at.
std::filesystem::path ShotsDir();

// A box on the screen, in pixels from the top left.
struct Region {
    int x0, y0, x1, y1;
};
// The screen box of what the object draws: its widgets' bounds, else its sprites' bounds through
// the main camera.
Region RegionOf(ChapterRun& run, vg::SceneObject& object);

// The scene drawn at 16:9 and 2:1, saved as <name>_<w>x<h>.png in `ShotsDir()`. Each thing
// listed (an object path, or "hero") must show on screen: drawn with and without it, the frames
// differ where it stands.
void ExpectRecognisable(ChapterRun& run, const std::string& name,
                        const std::vector<std::string>& things);

std::vector<bool> NoAchievements();

// What the store holds right after a scene change.
void ExpectSaved(ChapterRun& run, int scene, const std::vector<bool>& achievements,
                 const std::set<int>& collectables = {});

// What the player heard in the scene just played: its music and the sounds of what he did, and
// never the settings' samples, which only sound when their level is moved.
void ExpectHeard(ChapterRun& run, const std::vector<std::string>& sounds);

Inventory& Items(ChapterRun& run);
// The screen centre of the item's icon in the bar.
glm::vec2 IconOf(ChapterRun& run, const std::string& item);
// Loads the scene at once, away from the chapter's order, and lets it start (two frames); the
// loader's error, or empty when it loaded.
std::string LoadNow(ChapterRun& run, int index);
// The back key (Escape), pressed and released in one frame.
void PressBack(ChapterRun& run);
// A tap on an item lying in the scene; true once the hero holds it and its icon settled in the bar.
bool Take(ChapterRun& run, glm::vec2 at, const std::string& item);
// The item dragged from the bar onto a place in the scene; true once `done` holds, and then the
// hero's action settled.
bool DragOnto(ChapterRun& run, const std::string& item, glm::vec2 at,
              const std::function<bool()>& done);
// A tap on a herb; true once it is saved as found and gone from the scene.
bool Collect(ChapterRun& run, glm::vec2 at, int id);

// What the playthrough expects the store to hold after the next scene change; a scene's player
// adds the achievements it unlocks and the herbs it collects.
struct ChapterProgress {
    std::vector<bool> achievements = NoAchievements();
    std::set<int> herbs;
};

// Plays the scene at its index from its start until the loader brought in the next scene
// (use ASSERT_* inside; the playthrough stops at the first fatal failure).
using ScenePlayer = void (*)(ChapterRun& run, ChapterProgress& progress);

// Registers the player of one scene index; call it from a namespace-scope initialiser:
//     const bool registered = RegisterScenePlayer(6, &PlayGuardPost);
bool RegisterScenePlayer(int index, ScenePlayer player);
// The player registered for the index, or nullptr (a placeholder scene).
ScenePlayer ScenePlayerFor(int index);

}  // namespace veldgrim::test
