#pragma once
// The game controller's way to its saves: the device storage, and the cloud storage once the game
// controller installs one (without game services there is none; the cloud calls then only log).
#include <memory>
#include <optional>
#include <string>

#include "engine/core/preferences.hpp"
#include "game/core/cloud_storage.hpp"
#include "game/core/internal_storage.hpp"

namespace veldgrim {

class StorageController {
  public:
    // Authored inside the game controller's template; the store is given by Initialize.
    StorageController() = default;
    explicit StorageController(vg::Preferences& store) : internalStorage_(store) {}

    void Initialize();
    void Initialize(vg::Preferences& store);

    void SaveSettings(const std::string& data) { internalStorage_.SaveSettings(data); }
    std::string LoadSettings() const { return internalStorage_.LoadSettings(); }

    void InternalStorageSave(const std::string& data, const std::optional<std::string>& playerId) {
        internalStorage_.SaveProgress(data, playerId);
    }
    std::string InternalStorageLoad(const std::optional<std::string>& playerId) const {
        return internalStorage_.LoadProgress(playerId);
    }

    void CloudStorageSave(const std::string& data, double timePlayed);
    void CloudStorageLoad();
    // Null while no cloud storage is installed.
    CloudStorage* Cloud() const { return cloudStorage_.get(); }
    void SetCloudStorage(std::unique_ptr<CloudStorage> cloud) { cloudStorage_ = std::move(cloud); }

    // Writes the preferences store to disk; the game controller calls it after every save and
    // when the application goes to the background.
    bool Flush() { return internalStorage_.ForceSave(); }

    InternalStorage& GetInternalStorage() { return internalStorage_; }
    const InternalStorage& GetInternalStorage() const { return internalStorage_; }

    // The members authored in the game controller's template, for the type registry.
    template <class Visit>
    static void DescribeAuthored(Visit&& visit) {
        visit("_InternalStorage", &StorageController::internalStorage_);
    }

  private:
    InternalStorage internalStorage_;
    std::unique_ptr<CloudStorage> cloudStorage_;
};

}  // namespace veldgrim
