/*
 * Keeps every player's progress as text in one in-memory table and mirrors it, with the settings
 * text, into the preferences store. Initialize must come first: it fills the table that
 * LoadProgress searches and SaveProgress rewrites whole. Saving changes only the store's entries;
 * ForceSave then writes them to disk. Each operation fetches the store through one checked
 * accessor, so a call made too early logs an error and does nothing more.
 */
#include "game/core/internal_storage.hpp"

#include "engine/core/log.hpp"
#include "game/core/string_serialization_api.hpp"

namespace veldgrim {
namespace {

const std::string kSettingsKey(InternalStorage::kSettingsName);
const std::string kUserProgressKey(InternalStorage::kUserProgressName);
const std::string kPlayerKey(InternalStorage::kPlayerName);

}  // namespace

vg::Preferences* InternalStorage::Store(std::string_view operation) const {
    if (!store_)
        vg::log::Error("Device storage: " + std::string(operation) +
                       " before the storage was given its preferences store");
    return store_;
}

void InternalStorage::Initialize() {
    // Cleared before any early return, so a second Initialize never shows entries from the
    // previous store.
    usersProgress_.Clear();
    vg::Preferences* store = Store("Initialize");
    if (!store || !store->Has(kUserProgressKey)) return;
    const std::string text = store->GetString(kUserProgressKey);
    try {
        usersProgress_ = DeserializeProgress(text);
    } catch (const SaveFormatError& error) {
        KeepUnreadable(kUserProgressKey, text, "Saved progress (" + kUserProgressKey + ")",
                       error.what(), "started with no saved progress");
        // Leaves the table empty and the last player id as it was, since the stored id would name
        // an entry that could not be read.
        return;
    }
    if (store->Has(kPlayerKey)) lastPlayerId_ = store->GetString(kPlayerKey);
}

void InternalStorage::KeepUnreadableSettings(const std::string& text, const std::string& reason) {
    KeepUnreadable(kSettingsKey, text, "Saved settings (" + kSettingsKey + ")", reason,
                   "the settings in play stay as they were");
}

void InternalStorage::KeepUnreadableProgress(const std::string& text, const std::string& what,
                                             const std::string& reason) {
    KeepUnreadable(kUserProgressKey, text, what, reason, "the progress in play stays as it was");
}

void InternalStorage::KeepUnreadable(const std::string& key, const std::string& text,
                                     const std::string& what, const std::string& reason,
                                     const std::string& consequence) {
    vg::Preferences* store = Store("keeping an unreadable text");
    if (!store) return;
    std::string backupKey = key + ".unreadable";
    // Stops at the first key that is free or already holds this very text, so repeated launches
    // with the same bad text add no new backups. If ".unreadable" and ".unreadable-2" hold other
    // texts, the result is ".unreadable-3".
    for (int n = 2; store->Has(backupKey) && store->GetString(backupKey) != text; ++n)
        backupKey = key + ".unreadable-" + std::to_string(n);
    store->SetString(backupKey, text);
    vg::log::Error(what + " could not be read: " + reason + "; kept it under " + backupKey +
                   " and " + consequence);
}

std::string InternalStorage::LoadSettings() const {
    vg::Preferences* store = Store("LoadSettings");
    return store ? store->GetString(kSettingsKey) : std::string();
}

void InternalStorage::SaveSettings(const std::string& data) {
    if (vg::Preferences* store = Store("SaveSettings")) store->SetString(kSettingsKey, data);
}

void InternalStorage::SaveProgress(const std::string& data,
                                   const std::optional<std::string>& playerId) {
    // Returns before asking for the store, so a progress without an id is skipped without an
    // error.
    if (!playerId) return;
    vg::Preferences* store = Store("SaveProgress");
    if (!store) return;
    // The table is updated first because the text stored below is built from all of it; the other
    // players' entries go out again unchanged.
    usersProgress_.Set(*playerId, data);
    lastPlayerId_ = *playerId;
    store->SetString(kUserProgressKey, SerializeProgress());
    // Written along with the table, so that after a restart LoadProgress without an id finds the
    // progress just saved.
    store->SetString(kPlayerKey, lastPlayerId_);
}

std::string InternalStorage::LoadProgress(const std::optional<std::string>& playerId) const {
    if (!playerId) vg::log::Warning("Last player Id was " + lastPlayerId_);
    // Both choices are existing strings, so the reference binds without a copy. An id that is
    // present but empty is looked up as such and does not fall back to the last player.
    const std::string& id = playerId ? *playerId : lastPlayerId_;
    if (const std::string* progress = usersProgress_.Find(id)) {
        vg::log::Info("Player with Id - " + id + " progress was loaded...");
        return *progress;
    }
    vg::log::Info("Couldn't find save for player...");
    return {};
}

bool InternalStorage::ForceSave() {
    vg::Preferences* store = Store("ForceSave");
    // A missing store and a failed write both give false; only the first is logged here.
    return store && store->Save();
}

std::string InternalStorage::SerializeProgress() const {
    return StringSerializationAPI::Serialize(usersProgress_);
}

ProgressTable InternalStorage::DeserializeProgress(const std::string& text) {
    // A result without a value becomes an empty table; a SaveFormatError passes through to
    // Initialize, which makes the backup.
    return StringSerializationAPI::Deserialize<ProgressTable>(text).value_or(ProgressTable());
}

}  // namespace veldgrim
