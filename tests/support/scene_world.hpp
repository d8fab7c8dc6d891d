#pragma once
// The world every scene test runs on: a chosen data directory, optionally a preferences store in
// a scratch directory of its own, a screen size, fixture scenes read from tests/fixtures/<folder>,
// headless frames, and lookups that fail with the path they missed. Folder worlds derive from it
// and add their own input and helpers.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/preferences.hpp"
#include "engine/core/world.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim::test {

// Where a test's fixture files live: tests/fixtures/<folder>/<name>.
std::filesystem::path FixturePath(const std::string& folder, const std::string& name = {});

struct SceneWorldOptions {
    std::filesystem::path dataDir = VELDGRIM_DATA_DIR;
    // The folder under tests/fixtures that relative scene files are read from.
    std::string fixtures;
    // Unset: the world's own default screen.
    std::optional<glm::ivec2> screen = glm::ivec2(1280, 720);
    // A preferences store in a scratch directory named after `tag`, set as the world's service.
    bool preferences = true;
    std::string tag = "scene";
    // Set: the store of this directory instead of a scratch one, kept after the world. It is read
    // when the world is made and written when it ends, as the program does at start and exit.
    std::filesystem::path saveDir;
    // Store errors fail the test.
    bool storeErrorsFail = false;
    bool deterministicLoads = true;
    // Tell the world the game quits before it is destroyed, as the program does at exit.
    bool notifyQuit = false;
    float frame = 1.0f / 60.0f;

    SceneWorldOptions& Data(std::filesystem::path dir) { return Set(dataDir, std::move(dir)); }
    SceneWorldOptions& Fixtures(std::string folder) { return Set(fixtures, std::move(folder)); }
    SceneWorldOptions& Tag(std::string name) { return Set(tag, std::move(name)); }
    SceneWorldOptions& Screen(std::optional<glm::ivec2> size) { return Set(screen, size); }
    SceneWorldOptions& SaveDir(std::filesystem::path dir) { return Set(saveDir, std::move(dir)); }
    SceneWorldOptions& NoPreferences() { return Set(preferences, false); }
    SceneWorldOptions& StoreErrorsFail() { return Set(storeErrorsFail, true); }
    SceneWorldOptions& WindowLoads() { return Set(deterministicLoads, false); }
    SceneWorldOptions& NotifyQuit() { return Set(notifyQuit, true); }
    SceneWorldOptions& FrameTime(float dt) { return Set(frame, dt); }

  private:
    template <class T, class V>
    SceneWorldOptions& Set(T& field, V&& value) {
        field = std::forward<V>(value);
        return *this;
    }
};

class SceneWorld {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit SceneWorld(SceneWorldOptions options);
    virtual ~SceneWorld();
    SceneWorld(const SceneWorld&) = delete;
    SceneWorld& operator=(const SceneWorld&) = delete;

    vg::World& World() { return *world_; }
    // The store; throws when the world was made without one.
    vg::Preferences& Prefs();
    const std::filesystem::path& SaveDir() const;
    const SceneWorldOptions& Options() const { return options_; }

    // A relative file is one of the fixture folder; an absolute one is read as it stands.
    std::filesystem::path Fixture(const std::filesystem::path& file) const;
    // Loads a scene file as scene `buildIndex`; fails the test with the loader's error.
    void Load(const std::filesystem::path& file, int buildIndex = -1);
    bool TryLoad(const std::filesystem::path& file, int buildIndex = -1,
                 std::string* error = nullptr);

    void Frame() { world_->Step(options_.frame); }
    void Frame(float dt) { world_->Step(dt); }
    void Frames(int count) { Frames(count, options_.frame); }
    void Frames(int count, float dt);
    // As many frames as `seconds` make, rounded to the nearest frame.
    void Seconds(float seconds);
    // Steps until `done` holds or `limit` frames ran; the number of frames stepped.
    int FramesUntil(const std::function<bool()>& done, int limit = 600);
    // Steps until `done` holds or `limit` frames ran; whether it held.
    bool StepUntil(const std::function<bool()>& done, int limit = 600);

    // Pointer input in screen pixels (y down), one frame each.
    void Press(glm::vec2 screen);
    void Move(glm::vec2 screen);
    void Release(glm::vec2 screen);
    void TapScreen(glm::vec2 screen) {
        Press(screen);
        Release(screen);
    }
    // The screen point of a scene point through the main camera; throws without one.
    glm::vec2 ScreenOf(glm::vec2 worldPoint);
    // Press and release over a scene point.
    void TapWorld(glm::vec2 worldPoint) { TapScreen(ScreenOf(worldPoint)); }

    // The object at `path`, or nullptr; what counts as found is the folder world's choice.
    virtual vg::SceneObject* Find(const std::string& path);
    vg::SceneObject& Object(const std::string& path);
    template <class T>
    T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        if (!component) throw std::runtime_error("no such component on " + path);
        return *component;
    }

  protected:
    // Active objects first, then inactive ones by name (templates only when asked).
    vg::SceneObject* FindAlsoInactive(const std::string& name, bool templates);

  private:
    SceneWorldOptions options_;
    std::unique_ptr<ScratchDir> scratch_;
    std::shared_ptr<vg::Preferences> prefs_;
    std::unique_ptr<vg::World> world_;
};

}  // namespace veldgrim::test
