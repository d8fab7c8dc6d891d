/*
 * Builds a world from the options, with its preferences store and screen size, and drives it frame
 * by frame for a test. Scenes are loaded from fixture files, pointer events are each followed by
 * one step, and waiting is done by stepping until a condition holds. Lookups go through the
 * virtual Find, so a derived world changes Object and Get by overriding it alone.
 */
#include "tests/support/scene_world.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene_manager.hpp"
#include "engine/render/camera.hpp"

namespace veldgrim::test {

namespace fs = std::filesystem;

fs::path FixturePath(const std::string& folder, const std::string& name) {
    const fs::path dir = fs::path(VELDGRIM_TEST_DIR) / "fixtures" / folder;
    return name.empty() ? dir : dir / name;
}

SceneWorld::SceneWorld(SceneWorldOptions options) : options_(std::move(options)) {
    if (options_.preferences) {
        // The scratch directory has to exist before SaveDir is asked below, since SaveDir prefers
        // it over the option.
        if (options_.saveDir.empty()) scratch_ = std::make_unique<ScratchDir>(options_.tag);
        prefs_ = std::make_shared<vg::Preferences>(SaveDir());
        if (options_.storeErrorsFail)
            prefs_->onError = [](const std::string& message) { ADD_FAILURE() << message; };
        // The error handler is already in place here, so it can catch errors of the load. A
        // scratch store starts empty and has nothing to read.
        if (!scratch_) prefs_->Load();
    }
    vg::WorldConfig config;
    config.dataDir = options_.dataDir;
    config.deterministicLoads = options_.deterministicLoads;
    world_ = std::make_unique<vg::World>(config);
    if (prefs_) world_->SetService(prefs_);
    if (options_.screen) world_->App().SetScreenSize(*options_.screen);
}

SceneWorld::~SceneWorld() {
    // Quitting comes before saving, so that preferences stored in answer to the quit still reach
    // the kept directory. The world goes while the store and its directory are still there.
    if (options_.notifyQuit) world_->NotifyQuit();
    if (prefs_ && !scratch_) prefs_->Save();
    world_.reset();
}

vg::Preferences& SceneWorld::Prefs() {
    if (!prefs_) throw std::runtime_error("this world has no preferences store");
    return *prefs_;
}

const fs::path& SceneWorld::SaveDir() const {
    if (scratch_) return scratch_->Path();
    if (options_.saveDir.empty()) throw std::runtime_error("this world has no save directory");
    return options_.saveDir;
}

fs::path SceneWorld::Fixture(const fs::path& file) const {
    return file.is_absolute() ? file : FixturePath(options_.fixtures) / file;
}

void SceneWorld::Load(const fs::path& file, int buildIndex) {
    std::string error;
    // A failed assertion leaves only this method; the test itself runs on unless it checks for
    // fatal failures.
    ASSERT_TRUE(TryLoad(file, buildIndex, &error)) << Fixture(file) << ": " << error;
}

bool SceneWorld::TryLoad(const fs::path& file, int buildIndex, std::string* error) {
    return world_->Scenes().LoadSceneFile(Fixture(file), buildIndex, error);
}

void SceneWorld::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        world_->Step(dt);
}

void SceneWorld::Seconds(float seconds) {
    // Adding a half before the cut rounds to nearest: at 60 frames a second, 0.03 seconds is 1.8
    // frames and steps 2, while 0.02 is 1.2 and steps 1.
    Frames(static_cast<int>(seconds / options_.frame + 0.5f));
}

int SceneWorld::FramesUntil(const std::function<bool()>& done, int limit) {
    int n = 0;
    // The condition is asked before the first step, so one that already holds costs no frame and
    // returns 0.
    while (!done() && n < limit) {
        world_->Step(options_.frame);
        ++n;
    }
    return n;
}

bool SceneWorld::StepUntil(const std::function<bool()>& done, int limit) {
    FramesUntil(done, limit);
    // Asked once more because a count equal to the limit does not tell whether the condition held
    // after the last frame. It must therefore bear being called again.
    return done();
}

void SceneWorld::Press(glm::vec2 screen) {
    world_->GetInput().PointerDown(screen);
    Frame();
}

void SceneWorld::Move(glm::vec2 screen) {
    world_->GetInput().PointerMove(screen);
    Frame();
}

void SceneWorld::Release(glm::vec2 screen) {
    world_->GetInput().PointerUp(screen);
    Frame();
}

glm::vec2 SceneWorld::ScreenOf(glm::vec2 worldPoint) {
    const vg::Camera* camera = vg::Camera::Main(*world_);
    if (!camera) throw std::runtime_error("no main camera");
    // The scene point is taken to lie at z = 0.
    return glm::vec2(camera->WorldToScreenPoint({worldPoint, 0.0f}));
}

vg::SceneObject* SceneWorld::Find(const std::string& path) { return world_->Find(path); }

vg::SceneObject& SceneWorld::Object(const std::string& path) {
    vg::SceneObject* object = Find(path);
    if (!object) throw std::runtime_error("no object " + path);
    return *object;
}

vg::SceneObject* SceneWorld::FindAlsoInactive(const std::string& name, bool templates) {
    // Asks the world directly and not the virtual Find, so an override of Find can call this
    // without recursing.
    if (vg::SceneObject* active = world_->Find(name)) return active;
    vg::SceneObject* found = nullptr;
    for (vg::SceneObject* object : world_->AllObjects())
        if (object->Name() == name && (templates || !object->IsTemplate())) {
            found = object;
            // With templates allowed the first match wins; without them the loop runs on and the
            // last match is returned.
            if (templates) break;
        }
    return found;
}

}  // namespace veldgrim::test
