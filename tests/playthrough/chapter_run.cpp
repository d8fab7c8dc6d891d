/*
 * Runs the game's world for tests one frame at a time, in fixed steps of 1/60 second. The
 * constructor fits a new world with preferences, English texts and the scene list, and Launch then
 * loads scene 0. Waits, taps, drags and renders all advance the game through the private Step,
 * which also gathers the names of audible clips. Frames stepped on the world directly therefore
 * add nothing to what TakeHeard returns.
 */
#include "tests/playthrough/chapter_run.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/string_serialization_api.hpp"
#include "game/flow/preloader_screen.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim::test {

namespace fs = std::filesystem;

ChapterRun::ChapterRun(fs::path saveDir) : saveDir_(std::move(saveDir)) {
    prefs_ = std::make_shared<vg::Preferences>(saveDir_);
    // Set before Load, so that an error reported while the store is being read already fails the
    // test.
    prefs_->onError = [](const std::string& message) { ADD_FAILURE() << message; };
    prefs_->Load();
    vg::WorldConfig config;
    config.dataDir = VELDGRIM_DATA_DIR;
    config.deterministicLoads = true;
    world_ = std::make_unique<vg::World>(config);
    world_->SetService(prefs_);
    world_->App().SetHeadless(true);
    world_->App().SetScreenSize({1280, 720});
    auto localization = std::make_shared<vg::Localization>();
    localization->LoadTables(config.dataDir / "text");
    localization->SetLanguage("English");
    world_->SetService(localization);
    // The fatal ASSERT macros cannot be used in a constructor, so a failure here is recorded and
    // construction goes on.
    EXPECT_TRUE(world_->Scenes().LoadSceneList(config.dataDir / "scenes.json"));
}

ChapterRun::~ChapterRun() {
    // The quit notice has to go out while the world still exists; prefs_ is held here too, so the
    // store outlives the world.
    world_->NotifyQuit();
    world_.reset();
}

void ChapterRun::Launch() {
    std::string error;
    // A failed ASSERT leaves only Launch; the calling test carries on unless it checks for the
    // failure itself.
    ASSERT_TRUE(world_->Scenes().LoadSceneNow(0, &error)) << error;
}

void ChapterRun::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Step();
}

void ChapterRun::Step() {
    world_->Step(kChapterFrame);
    const vg::AudioSystem& audio = vg::AudioSystem::Of(*world_);
    // Nothing is gathered from a paused or silent frame, but a clip still playing in a later
    // audible frame is picked up then.
    if (audio.IsPaused() || audio.Volume() <= 0.0f) return;
    for (const vg::AudioSource* source : world_->FindObjectsOfType<vg::AudioSource>()) {
        if (!source->Enabled() || source->Mute || source->Volume <= 0.0f) continue;
        // A source counts only once its playback position has moved past zero; merely being set to
        // play is not enough.
        if (source->Clip && source->Clip->Length() > 0.0 && source->IsPlaying() &&
            source->Time() > 0.0f)
            heard_.insert(source->Clip->Name());
        // One-shots are looked at apart from the source's own clip and need no playback position.
        // The set keeps a repeated name once.
        for (const vg::AudioClipPtr& clip : source->OneShotClips())
            if (clip->Length() > 0.0) heard_.insert(clip->Name());
    }
}

// Leaves an empty set behind, so a second call with no frame in between returns nothing.
std::set<std::string> ChapterRun::TakeHeard() { return std::exchange(heard_, {}); }

int ChapterRun::ActiveIndex() const { return world_->Scenes().ActiveSceneIndex(); }

bool ChapterRun::Loading() const {
    return SceneLoader::Instance() && SceneLoader::Instance()->IsLoading();
}

bool ChapterRun::WaitForSceneAfter(int from, float seconds) {
    // The default 30 seconds comes to about 1800 frames.
    const int limit = static_cast<int>(seconds / kChapterFrame);
    // A missing cover, or one without a canvas group, counts as gone.
    const auto uncovered = [] {
        const PreloaderScreen* cover = PreloaderScreen::Instance();
        return !cover || !cover->CanvasGroup || cover->CanvasGroup->Alpha <= 0.0f;
    };
    // All three must hold in the same frame, since the index can change while the cover is still
    // up. The test comes before the first step, so no frame runs if they hold already.
    return FramesUntil([&] { return ActiveIndex() != from && !Loading() && uncovered(); }, limit);
}

vg::SceneObject* ChapterRun::Find(const std::string& path) {
    if (vg::SceneObject* active = world_->Find(path)) return active;
    // The fallback also reaches inactive objects, but it compares the whole string with the bare
    // name, so a path with parents in it does not match here by its last part.
    for (vg::SceneObject* object : world_->AllObjects())
        if (object->Name() == path && !object->IsTemplate()) return object;
    return nullptr;
}

vg::SceneObject& ChapterRun::Object(const std::string& path) {
    vg::SceneObject* object = Find(path);
    if (!object) throw std::runtime_error("no object " + path);
    return *object;
}

vg::SceneObject* ChapterRun::Hero() {
    // Returns in the first pass: the first mover found is the hero, and with none the result is
    // null.
    for (PathMover* mover : world_->FindObjectsOfType<PathMover>())
        return &mover->Object();
    return nullptr;
}

void ChapterRun::Tap(glm::vec2 screen) {
    world_->GetInput().PointerDown(screen);
    // A frame between press and release lets the game see the button held; without it both would
    // fall into the same step.
    Frames(1);
    world_->GetInput().PointerUp(screen);
    Frames(1);
}

glm::vec2 ChapterRun::ScreenOf(glm::vec2 point) const {
    const vg::Camera* camera = vg::Camera::Main(*world_);
    if (!camera) throw std::runtime_error("no main camera");
    // The point is taken on the plane z = 0, and the depth of the result is dropped.
    const glm::vec3 screen = camera->WorldToScreenPoint({point, 0.0f});
    return {screen.x, screen.y};
}

void ChapterRun::TapWorld(glm::vec2 point) { Tap(ScreenOf(point)); }

glm::vec2 ChapterRun::WidgetCentre(const std::string& path) {
    const vg::ScreenRectF bounds = Get<vg::RectTransform>(path).ScreenBounds();
    return {bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f};
}

void ChapterRun::TapWidget(const std::string& path) { Tap(WidgetCentre(path)); }

void ChapterRun::Drag(glm::vec2 from, glm::vec2 to, float seconds) {
    vg::Input& input = world_->GetInput();
    input.PointerDown(from);
    Frames(1);
    // At least one move is made: a drag of 0 seconds jumps straight to the end point in a single
    // frame.
    const int steps = std::max(1, static_cast<int>(seconds / kChapterFrame));
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps the pointer stands at 0.25, 0.5, 0.75 and 1 of the way, so it has reached
        // the end before the release.
        input.PointerMove(from + (to - from) * (static_cast<float>(i) / steps));
        Frames(1);
    }
    input.PointerUp(to);
    Frames(1);
}

std::shared_ptr<vg::Surface> ChapterRun::Render(glm::ivec2 size) {
    vg::Application& app = world_->App();
    // Kept to be put back below. Each render moves the game on by two frames, one at each size.
    const glm::ivec2 screen = app.ScreenSize();
    app.SetScreenSize(size);
    Frames(1);  // the interface lays itself out for the new size
    auto frame = std::make_shared<vg::Surface>(vg::Renderer::Of(*world_).Render());
    app.SetScreenSize(screen);
    Frames(1);
    return frame;
}

std::optional<UserProgress> ChapterRun::SavedProgress() const {
    const auto table =
        StringSerializationAPI::Deserialize<ProgressTable>(prefs_->GetString("userProgressData"));
    // The saved data is nested: the preference holds a serialized table, and its entry is in turn
    // a serialized progress. A missing entry or a failed parse at either level gives no progress.
    if (!table || !table->Find("")) return std::nullopt;
    auto progress = StringSerializationAPI::Deserialize<UserProgress>(*table->Find(""));
    if (!progress) return std::nullopt;
    return *progress;
}

}  // namespace veldgrim::test
