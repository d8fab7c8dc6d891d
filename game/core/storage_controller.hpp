#pragma once
// The game controller's way to its saves. This is the device half; the cloud half (a cloud
// storage created on first use, CloudStorageSave(data, timePlayed), CloudStorageLoad() and the
// cloud step of Initialize) joins it with the cloud save.
#include <optional>
#include <string>

#include "engine/core/preferences.hpp"
#include "game/core/internal_storage.hpp"

namespace veldgrim {

class StorageController {
  public:
    explicit StorageController(vg::Preferences& store) : internalStorage_(store) {}

    void Initialize() { internalStorage_.Initialize(); }

    void SaveSettings(const std::string& data) { internalStorage_.SaveSettings(data); }
    std::string LoadSettings() const { return internalStorage_.LoadSettings(); }

    void InternalStorageSave(const std::string& data, const std::optional<std::string>& playerId) {
        internalStorage_.SaveProgress(data, playerId);
    }
    std::string InternalStorageLoad(const std::optional<std::string>& playerId) const {
        return internalStorage_.LoadProgress(playerId);
    }

    // Writes the preferences store to disk; the game controller calls it when the application
    // goes to the background.
    bool Flush() { return internalStorage_.ForceSave(); }

    const InternalStorage& GetInternalStorage() const { return internalStorage_; }

  private:
    InternalStorage internalStorage_;
};

}  // namespace veldgrim
