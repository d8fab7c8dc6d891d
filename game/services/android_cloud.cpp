/*
 * Saves and loads one named snapshot through callbacks that may run after the calling method has
 * returned. A save opens the snapshot, writes the bytes, takes a screenshot and commits; a load
 * opens it, reads it and raises an event. Their lifetimes are guarded differently: the save chain
 * works on copies and weakly held services, while the load callback uses this object and so checks
 * alive_ first.
 */
#include "game/services/android_cloud.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/render/surface.hpp"
#include "game/services/game_services.hpp"

namespace veldgrim {

// The cast drops the fraction: 12.3456 seconds become 12345 milliseconds. Zero, negative and
// non-finite values give 0, including a time so large that the multiplication overflows to
// infinity.
long long PlayedTimeMillis(double seconds) {
    const double millis = seconds * 1000.0;
    if (!std::isfinite(millis) || millis <= 0) return 0;
    // Converting a double beyond the range of long long is undefined, so the value is capped just
    // below that limit of about 9.22e18.
    if (millis >= 9.0e18) return static_cast<long long>(9.0e18);
    return static_cast<long long>(millis);
}

AndroidCloud::AndroidCloud(std::shared_ptr<GameServices> services)
    : services_(std::move(services)) {}

// A load answer that arrives later finds the flag false or already freed, and returns without
// touching this object.
AndroidCloud::~AndroidCloud() { *alive_ = false; }

void AndroidCloud::Save(const std::string& data, double timePlayed) {
    SaveSnapshot(std::string(SnapshotName), data, timePlayed);
}

void AndroidCloud::Load() { OpenSnapshot(std::string(SnapshotName)); }

void AndroidCloud::SaveSnapshot(const std::string& name, const std::string& gameData,
                                double timePlayed) {
    // The chain only talks to the services and the log, so it may outlive this object. It holds
    // the services weakly: its steps wait inside them, and services gone end the chain.
    std::weak_ptr<GameServices> weak = services_;
    services_->Open(
        name, true, ConflictPolicy::LongestPlaytime,
        [weak, gameData, timePlayed](const OpenResult& opened) {
            if (!opened.success) {
                vg::log::Error("Saving snapshot failed: " + opened.message);
                return;
            }
            vg::log::Info("Snapshot retrieved. Saving data...");
            std::shared_ptr<Snapshot> snapshot = opened.snapshot;
            // The data is written before the screenshot is requested, but the commit waits for the
            // screenshot's answer.
            snapshot->WriteBytes(gameData);
            if (auto services = weak.lock())
                services->TakeScreenshot(
                    kCoverSize, [weak, snapshot, timePlayed](std::shared_ptr<vg::Surface> cover) {
                        // Locked again because the services may have gone while the screenshot was
                        // pending; then nothing is committed.
                        auto later = weak.lock();
                        if (!later) return;
                        SnapshotMetadataChange change;
                        change.description = std::string(SnapshotName);
                        // The snapshots are opened with the LongestPlaytime policy, so this value
                        // matters when versions conflict.
                        change.playedTimeMillis = PlayedTimeMillis(timePlayed);
                        change.progressValue = 1;
                        change.cover = std::move(cover);
                        later->CommitAndClose(snapshot, change, [](const CommitResult& committed) {
                            if (committed.success)
                                vg::log::Info("Save successful!");
                            else
                                vg::log::Error("Commiting snapshot failed: " + committed.message);
                        });
                    });
        });
}

void AndroidCloud::OpenSnapshot(const std::string& name) {
    std::weak_ptr<bool> alive = alive_;
    services_->Open(name, false, ConflictPolicy::LongestPlaytime,
                    [this, alive](const OpenResult& opened) {
                        if (auto a = alive.lock(); !a || !*a) return;
                        if (!opened.success) {
                            vg::log::Error("Opening snapshot failed: " + opened.message);
                            // Raised for a failed open of any kind, not just for a snapshot that
                            // does not exist.
                            OnGameStateNotFound.Invoke();
                            return;
                        }
                        vg::log::Info("Snapshot retrieved. Loading data...");
                        OnGameLoaded.Invoke(opened.snapshot->ReadFully());
                    });
}

}  // namespace veldgrim
