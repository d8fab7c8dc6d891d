/*
 * Keeps the list of scene files and swaps the loaded scenes for another one: at once, at the end
 * of the frame, or from a parse on another thread. Routes that take an index check it first, and a
 * document that parses ends up in Activate, which unloads the old scenes only after the new one is
 * built. Two frame hooks drive the delayed routes: the start hook moves background loads forward,
 * the end hook carries out the pending LoadScene request. Scenes and objects are touched only by
 * the thread that runs the frame.
 */
#include "engine/core/scene_manager.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_io.hpp"
#include "engine/core/world.hpp"

namespace vg {

SceneManager::SceneManager(World& world) : world_(world) {
    hookStart_ = world_.AddHook(Phase::FrameStart, [this] { OnFrameStart(); });
    hookEnd_ = world_.AddHook(Phase::FrameEnd, [this] { OnFrameEnd(); });
}

// Waits for parses still running. The future is no longer valid once OnFrameStart has taken its
// result, hence the check.
SceneManager::~SceneManager() {
    for (auto& op : pendingAsync_)
        if (op->parse.valid()) op->parse.wait();
}

bool SceneManager::LoadSceneList(const std::filesystem::path& file) {
    try {
        Json doc = SceneIO::ReadFile(file, file.string());
        if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
            throw LoadError(file.string() + ": /scenes: expected an array of scene files");
        // Filled aside and moved into list_ at the end, so a bad entry halfway leaves the previous
        // list in force.
        std::vector<std::string> list;
        for (size_t i = 0; i < doc["scenes"].size(); ++i) {
            const Json& entry = doc["scenes"][i];
            const std::string place = file.string() + ": /scenes/" + std::to_string(i);
            if (!entry.is_string())
                throw LoadError(place + ": expected string, got " + JsonKindName(entry));
            // Read as given, an absolute path or "../" would load a file from anywhere.
            if (!world_.GetResources().Resolve(entry.get<std::string>()))
                throw LoadError(place + ": \"" + entry.get<std::string>() +
                                "\" leaves the data directory");
            list.push_back(entry.get<std::string>());
        }
        list_ = std::move(list);
        return true;
    } catch (const LoadError& e) {
        log::Error(e.what());
        return false;
    }
}

Scene* SceneManager::ActiveScene() const { return world_.ActiveScene(); }

int SceneManager::ActiveSceneIndex() const {
    Scene* s = world_.ActiveScene();
    return s ? s->buildIndex : -1;
}

bool SceneManager::CheckIndex(int index, std::string* error) const {
    if (index >= 0 && index < SceneCount()) return true;
    // With three scenes, index 3 reports "outside the scene list (0..2)".
    std::string message =
        "Scene index " + std::to_string(index) + " is outside the scene list (" +
        (list_.empty() ? std::string("empty") : "0.." + std::to_string(SceneCount() - 1)) + ")";
    log::Error(message);
    if (error) *error = message;
    return false;
}

// The index must have passed CheckIndex. An entry that Resolve turns down, possible with
// SetSceneList, is used as a plain path.
std::filesystem::path SceneManager::FileOf(int index) const {
    auto file = world_.GetResources().Resolve(list_[static_cast<size_t>(index)]);
    return file ? *file : std::filesystem::path(list_[static_cast<size_t>(index)]);
}

bool SceneManager::Activate(const Json& doc, const std::string& file, int buildIndex,
                            std::string* error) {
    Scene* old = world_.ActiveScene();
    std::string oldName = old ? old->name : "";
    Scene& scene = world_.CreateScene("", file, buildIndex);
    scene.name = std::filesystem::path(file).stem().string();
    try {
        SceneIO::BuildScene(world_, doc, file, scene);
    } catch (const LoadError& e) {
        log::Error(e.what());
        if (error) *error = e.what();
        return false;
    }
    // The new scene is complete: now the old ones go.
    std::vector<Scene*> unload;
    // Collected first, because UnloadScene erases from the list this loop walks.
    for (const auto& s : world_.LoadedScenes())
        if (!s->persistent && s.get() != &scene) unload.push_back(s.get());
    for (Scene* s : unload)
        world_.UnloadScene(*s);
    // Set before activation, so that parentless objects created in Awake or OnEnable join the new
    // scene.
    world_.SetActiveScene(scene);
    // A copy, since the start-up code run by Activate may add or remove roots.
    const std::vector<SceneObject*> roots = scene.roots;
    world_.Activate(roots);
    // Listeners run after Awake and OnEnable but before the queued Start calls. The old scene is
    // gone by now, so the change event passes null for it.
    sceneLoaded.Invoke(scene);
    activeSceneChanged.Invoke(nullptr, scene);
    return true;
}

bool SceneManager::LoadSceneFile(const std::filesystem::path& file, int buildIndex,
                                 std::string* error) {
    try {
        Json doc = SceneIO::ReadFile(file, file.string());
        return Activate(doc, file.string(), buildIndex, error);
    } catch (const LoadError& e) {
        log::Error(e.what());
        if (error) *error = e.what();
        return false;
    }
}

bool SceneManager::LoadSceneNow(int index, std::string* error) {
    if (!CheckIndex(index, error)) return false;
    return LoadSceneFile(FileOf(index), index, error);
}

// Only notes the index; a second valid call before the frame ends replaces the first.
void SceneManager::LoadScene(int index) {
    if (!CheckIndex(index, nullptr)) return;
    pendingLoad_ = index;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(int index) {
    auto op = std::make_shared<AsyncSceneLoad>();
    op->index = index;
    std::string error;
    if (!CheckIndex(index, &error)) {
        op->failed = true;
        op->isDone = true;
        op->error = error;
        return op;
    }
    std::filesystem::path file = FileOf(index);
    // The task holds its own copy of the path and returns a LoadError as text, so the error can be
    // logged and stored on the op by the frame thread.
    op->parse = std::async(std::launch::async, [file]() -> std::pair<Json, std::string> {
        try {
            return {SceneIO::ReadFile(file, file.string()), ""};
        } catch (const LoadError& e) {
            return {Json(), e.what()};
        }
    });
    pendingAsync_.push_back(op);
    return op;
}

void SceneManager::OnFrameStart() {
    if (pendingAsync_.empty()) return;
    // A copy, because finished loads leave pendingAsync_ inside the loop and callbacks may start
    // new ones.
    auto pending = pendingAsync_;
    for (auto& op : pending) {
        if (!op->parsed) {
            // With deterministicLoads the readiness test is skipped and get() blocks, so the frame
            // in which a load advances does not depend on how fast the parse ran.
            bool ready = world_.Config().deterministicLoads ||
                         op->parse.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            if (!ready) continue;
            op->parsed = op->parse.get();
            op->progress = 0.9f;
            if (!op->parsed->second.empty()) {
                log::Error(op->parsed->second);
                op->failed = true;
                op->error = op->parsed->second;
                op->isDone = true;
                std::erase(pendingAsync_, op);
                op->completed.Invoke();
                continue;
            }
            continue;  // activation no sooner than the frame after the 0.9 report
        }
        // A held load stays in the list and is looked at again each frame.
        if (!op->allowSceneActivation) continue;
        std::string error;
        std::string file = FileOf(op->index).string();
        std::erase(pendingAsync_, op);
        if (!Activate(op->parsed->first, file, op->index, &error)) {
            op->failed = true;
            op->error = error;
        }
        // A failed activation also ends at 1.0 with isDone set; only `failed` and `error` tell it
        // apart.
        op->progress = 1.0f;
        op->isDone = true;
        op->completed.Invoke();
    }
}

void SceneManager::OnFrameEnd() {
    if (!pendingLoad_) return;
    int index = *pendingLoad_;
    // Cleared before loading, so a LoadScene call made by the new scene's start-up code survives
    // for the next frame end.
    pendingLoad_.reset();
    LoadSceneNow(index);
}

}  // namespace vg
