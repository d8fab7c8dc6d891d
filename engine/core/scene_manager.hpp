#pragma once
// The scene list (data/scenes.json) and loading by index: at once, or in the background with
// activation held back at progress 0.9 until allowed.
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"

namespace vg {

class World;
struct Scene;

struct AsyncSceneLoad {
    int index = -1;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    bool failed = false;
    std::string error;
    Event<> completed;

  private:
    friend class SceneManager;
    std::future<std::pair<nlohmann::json, std::string>> parse;
    std::optional<std::pair<nlohmann::json, std::string>> parsed;
};

class SceneManager {
  public:
    explicit SceneManager(World& world);
    ~SceneManager();

    // Reads the list; false (and an error line) when missing or broken, or when an entry leaves
    // the data directory (absolute, or climbing out with "..").
    bool LoadSceneList(const std::filesystem::path& file);
    // A list from code (tests): entries that leave the data directory are taken as given.
    void SetSceneList(std::vector<std::string> files) { list_ = std::move(files); }
    int SceneCount() const { return static_cast<int>(list_.size()); }
    const std::vector<std::string>& SceneList() const { return list_; }

    Scene* ActiveScene() const;
    int ActiveSceneIndex() const;

    // Replaces the loaded scenes at the end of the current frame.
    void LoadScene(int index);
    // Replaces the loaded scenes now; false with `error` when the index or the file is bad (the
    // current scene then stays).
    bool LoadSceneNow(int index, std::string* error = nullptr);
    bool LoadSceneFile(const std::filesystem::path& file, int buildIndex = -1,
                       std::string* error = nullptr);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(int index);

    Event<Scene&> sceneLoaded;
    Event<Scene*, Scene&> activeSceneChanged;

  private:
    bool CheckIndex(int index, std::string* error) const;
    std::filesystem::path FileOf(int index) const;
    bool Activate(const nlohmann::json& doc, const std::string& file, int buildIndex,
                  std::string* error);
    void OnFrameStart();
    void OnFrameEnd();

    World& world_;
    std::vector<std::string> list_;
    std::vector<std::shared_ptr<AsyncSceneLoad>> pendingAsync_;
    std::optional<int> pendingLoad_;
    int hookStart_ = 0, hookEnd_ = 0;
};

}  // namespace vg
