#pragma once
// Saves on the device, in the engine's preferences store: the settings text under one key, the
// table of every player's progress text under another, and the id of the player saved last.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/preferences.hpp"
#include "game/core/progress_table.hpp"

namespace veldgrim {

class InternalStorage {
  public:
    static constexpr std::string_view kSettingsName = "gameSettingsData";
    static constexpr std::string_view kUserProgressName = "userProgressData";
    static constexpr std::string_view kPlayerName = "lastPlayerId";

    // Authored inside the game controller's template; the store is given by Initialize.
    InternalStorage() = default;
    // `store` outlives this object (the engine owns it for the whole run).
    explicit InternalStorage(vg::Preferences& store) : store_(&store) {}

    // Reads the progress table and the last player id from the store. A table that cannot be
    // read is logged and copied to a backup key before the table starts empty, so the next save
    // does not destroy the only copy of the other players' progress.
    void Initialize();
    void Initialize(vg::Preferences& store) {
        store_ = &store;
        Initialize();
    }

    // The settings text, or the empty string when none was saved.
    std::string LoadSettings() const;
    void SaveSettings(const std::string& data);

    // Stores `data` as the progress of `playerId` (the empty id is the unclaimed progress) and
    // rewrites the whole table in the store. Without a player id nothing changes.
    void SaveProgress(const std::string& data, const std::optional<std::string>& playerId);
    // The progress text of `playerId`, or of the player saved last when there is no id; the empty
    // string when that player has none.
    std::string LoadProgress(const std::optional<std::string>& playerId) const;

    // A stored text that could not be read: copies it to "<key>.unreadable" (or the first free
    // "<key>.unreadable-N"; nothing new when a backup already holds the same text) before the
    // next save replaces it, and logs the error. `what` names the text in the log line.
    void KeepUnreadableSettings(const std::string& text, const std::string& reason);
    void KeepUnreadableProgress(const std::string& text, const std::string& what,
                                const std::string& reason);

    // Writes the store to disk now; false when that failed (the store reports why).
    bool ForceSave();

    const std::string& LastPlayerId() const { return lastPlayerId_; }
    const ProgressTable& UsersProgress() const { return usersProgress_; }

    // The members authored in the game controller's template, for the type registry.
    template <class Visit>
    static void DescribeAuthored(Visit&& visit) {
        visit("_LastPlayerId", &InternalStorage::lastPlayerId_);
    }

  private:
    std::string SerializeProgress() const;
    static ProgressTable DeserializeProgress(const std::string& text);
    void KeepUnreadable(const std::string& key, const std::string& text, const std::string& what,
                        const std::string& reason, const std::string& consequence);
    // The store, or null with an error logged when Initialize has not given one yet.
    vg::Preferences* Store(std::string_view operation) const;

    vg::Preferences* store_ = nullptr;
    std::string lastPlayerId_;
    ProgressTable usersProgress_;
};

}  // namespace veldgrim
