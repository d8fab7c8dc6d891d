/*
 * Passes start-up on to the device storage and to the cloud storage if one is installed, and
 * guards the cloud calls against its absence.
 */
#include "game/core/storage_controller.hpp"

#include "engine/core/log.hpp"

namespace veldgrim {

void StorageController::Initialize() {
    internalStorage_.Initialize();
    // A cloud storage installed after this call is not initialized by it.
    if (cloudStorage_) cloudStorage_->Initialize();
}

void StorageController::Initialize(vg::Preferences& store) {
    internalStorage_.Initialize(store);
    // The given store reaches the device storage only.
    if (cloudStorage_) cloudStorage_->Initialize();
}

void StorageController::CloudStorageSave(const std::string& data, double timePlayed) {
    if (!cloudStorage_) {
        vg::log::Warning("No cloud storage (no game services): the progress stays on the device");
        return;
    }
    cloudStorage_->Save(data, timePlayed);
}

void StorageController::CloudStorageLoad() {
    if (!cloudStorage_) {
        vg::log::Warning("No cloud storage (no game services): nothing to load from the cloud");
        return;
    }
    cloudStorage_->Load();
}

}  // namespace veldgrim
