#include "tests/game/puzzles/puzzle_world.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/scene_manager.hpp"
#include "engine/render/camera.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/string_serialization_api.hpp"

namespace veldgrim::test {

namespace fs = std::filesystem;

fs::path PuzzleFixture(const std::string& name) {
    return fs::path(VELDGRIM_TEST_DIR) / "fixtures" / "puzzles" / name;
}

fs::path GameScene(const std::string& name) {
    return fs::path(VELDGRIM_DATA_DIR) / "scenes" / name;
}

std::optional<UserProgress> SavedProgress(const vg::Preferences& prefs) {
    const auto table =
        StringSerializationAPI::Deserialize<ProgressTable>(prefs.GetString("userProgressData"));
    if (!table || !table->Find("")) return std::nullopt;
    auto progress = StringSerializationAPI::Deserialize<UserProgress>(*table->Find(""));
    if (!progress) return std::nullopt;
    return *progress;
}

PuzzleWorld::PuzzleWorld() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    saveDir_ = fs::temp_directory_path() /
               ("veldgrim-puzzles-" + std::to_string(::getpid()) + "-" +
                (test ? std::string(test->test_suite_name()) + "." + test->name() : "run"));
    fs::remove_all(saveDir_);
    prefs_ = std::make_shared<vg::Preferences>(saveDir_);
    prefs_->onError = [](const std::string& message) { ADD_FAILURE() << message; };
    vg::WorldConfig config;
    config.dataDir = VELDGRIM_DATA_DIR;
    world_ = std::make_unique<vg::World>(config);
    world_->SetService(prefs_);
    world_->App().SetScreenSize({1280, 720});
}

PuzzleWorld::~PuzzleWorld() {
    world_->NotifyQuit();
    world_.reset();
    std::error_code ec;
    fs::remove_all(saveDir_, ec);
}

void PuzzleWorld::Load(const fs::path& file, std::vector<std::string> scenes, int index) {
    if (scenes.empty()) scenes.push_back(file.string());
    world_->Scenes().SetSceneList(std::move(scenes));
    world_->Step(kFrame);
    std::string error;
    ASSERT_TRUE(world_->Scenes().LoadSceneFile(file, index, &error)) << error;
}

void PuzzleWorld::Frames(int count) {
    for (int i = 0; i < count; ++i)
        world_->Step(kFrame);
}

vg::SceneObject& PuzzleWorld::Object(const std::string& path) {
    vg::SceneObject* o = world_->Find(path);
    // Inactive objects too, by name.
    if (!o)
        for (vg::SceneObject* candidate : world_->AllObjects())
            if (candidate->Name() == path && !candidate->IsTemplate()) o = candidate;
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
}

glm::vec2 PuzzleWorld::ScreenOf(glm::vec2 point) const {
    const vg::Camera* camera = vg::Camera::Main(*world_);
    if (!camera) throw std::runtime_error("no main camera");
    const glm::vec3 screen = camera->WorldToScreenPoint({point, 0.0f});
    return {screen.x, screen.y};
}

void PuzzleWorld::Press(glm::vec2 screen) {
    world_->GetInput().PointerDown(screen);
    Frames(1);
}

void PuzzleWorld::Release(glm::vec2 screen) {
    world_->GetInput().PointerUp(screen);
    Frames(1);
}

void PuzzleWorld::TapWorld(glm::vec2 point) {
    const glm::vec2 screen = ScreenOf(point);
    Press(screen);
    Release(screen);
}

}  // namespace veldgrim::test
