#pragma once
// The cloud copy of the progress in the game services' saved games: one snapshot, uploaded at
// every scene load and downloaded once after the sign-in. Each upload is its own chain of
// answers (open, screenshot, commit); chains may overlap, and the store keeps the version with
// the longest play time.
#include <memory>
#include <string>
#include <string_view>

#include "game/core/cloud_storage.hpp"

namespace veldgrim {

class GameServices;

class AndroidCloud : public CloudStorage {
  public:
    // The snapshot's name and its description.
    static constexpr std::string_view SnapshotName = "VeldgrimGameData";
    // The cover's longer side, in pixels.
    static constexpr int kCoverSize = 512;

    explicit AndroidCloud(std::shared_ptr<GameServices> services);
    ~AndroidCloud() override;
    AndroidCloud(const AndroidCloud&) = delete;
    AndroidCloud& operator=(const AndroidCloud&) = delete;

    void Initialize() override {}
    void Save(const std::string& data, double timePlayed) override;
    // Raises OnGameLoaded with the snapshot's text, or OnGameStateNotFound.
    void Load() override;

  private:
    void SaveSnapshot(const std::string& name, const std::string& gameData, double timePlayed);
    void OpenSnapshot(const std::string& name);

    std::shared_ptr<GameServices> services_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Seconds of play as the whole milliseconds the store keeps; 0 for a time that is not a number.
long long PlayedTimeMillis(double seconds);

}  // namespace veldgrim
