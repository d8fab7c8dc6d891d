#pragma once
// The shipped game run in-process, headless at a fixed frame time, from the main menu on: the
// real scene list, templates and data, a preferences store in a save directory that outlives the
// run (so a second run on it is a restart), taps in screen pixels or at world points, and frames
// rendered on demand at any screen size.
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/preferences.hpp"
#include "engine/core/world.hpp"
#include "engine/render/surface.hpp"
#include "game/core/user_progress.hpp"

namespace veldgrim::test {

inline constexpr float kChapterFrame = 1.0f / 60.0f;

class ChapterRun {
  public:
    explicit ChapterRun(std::filesystem::path saveDir);
    ~ChapterRun();
    ChapterRun(const ChapterRun&) = delete;
    ChapterRun& operator=(const ChapterRun&) = delete;

    vg::World& World() { return *world_; }
    const std::filesystem::path& SaveDir() const { return saveDir_; }

    // Loads the main menu as the program does on launch.
    void Launch();
    void Frames(int count);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kChapterFrame + 0.5f)); }
    template <class Done>
    bool FramesUntil(Done done, int limit) {
        for (int n = 0; n < limit; ++n) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    int ActiveIndex() const;
    bool Loading() const;
    // Waits until the scene loader brought in a scene other than `from` and its cover is gone.
    bool WaitForSceneAfter(int from, float seconds = 30.0f);

    // Active objects by path, else any object by name.
    vg::SceneObject* Find(const std::string& path);
    vg::SceneObject& Object(const std::string& path);
    template <class T>
    T& Get(const std::string& path) {
        T* c = Object(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }
    // The object carrying the hero's path mover.
    vg::SceneObject* Hero();

    void Tap(glm::vec2 screen);
    void TapWorld(glm::vec2 point);
    void TapWidget(const std::string& path);
    void Drag(glm::vec2 from, glm::vec2 to, float seconds);
    glm::vec2 ScreenOf(glm::vec2 world) const;
    glm::vec2 WidgetCentre(const std::string& path);

    // A frame of the world as it stands, drawn at `size`; the screen size is restored after.
    std::shared_ptr<vg::Surface> Render(glm::ivec2 size);

    // The progress saved for the empty player id, as the store holds it.
    std::optional<UserProgress> SavedProgress() const;

    // The clips heard since the last call: every clip an enabled, unmuted source played
    // audibly in some frame, while the listener was neither paused nor silent.
    std::set<std::string> TakeHeard();

  private:
    void Step();

    std::set<std::string> heard_;
    std::filesystem::path saveDir_;
    std::shared_ptr<vg::Preferences> prefs_;
    std::unique_ptr<vg::World> world_;
};

}  // namespace veldgrim::test
