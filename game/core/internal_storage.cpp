#include "game/core/internal_storage.hpp"

#include "engine/core/log.hpp"
#include "game/core/string_serialization_api.hpp"

namespace veldgrim {
namespace {

const std::string kSettingsKey(InternalStorage::kSettingsName);
const std::string kUserProgressKey(InternalStorage::kUserProgressName);
const std::string kPlayerKey(InternalStorage::kPlayerName);

}  // namespace

void InternalStorage::Initialize() {
    usersProgress_.Clear();
    if (!store_->Has(kUserProgressKey)) return;
    const std::string text = store_->GetString(kUserProgressKey);
    try {
        usersProgress_ = DeserializeProgress(text);
    } catch (const SaveFormatError& error) {
        KeepUnreadableProgress(text, error.what());
        return;
    }
    if (store_->Has(kPlayerKey)) lastPlayerId_ = store_->GetString(kPlayerKey);
}

void InternalStorage::KeepUnreadableProgress(const std::string& text, const std::string& reason) {
    std::string backupKey = kUserProgressKey + ".unreadable";
    for (int n = 2; store_->Has(backupKey); ++n)
        backupKey = kUserProgressKey + ".unreadable-" + std::to_string(n);
    store_->SetString(backupKey, text);
    vg::log::Error("Saved progress (" + kUserProgressKey + ") could not be read: " + reason +
                   "; kept it under " + backupKey + " and started with no saved progress");
}

std::string InternalStorage::LoadSettings() const { return store_->GetString(kSettingsKey); }

void InternalStorage::SaveSettings(const std::string& data) {
    store_->SetString(kSettingsKey, data);
}

void InternalStorage::SaveProgress(const std::string& data,
                                   const std::optional<std::string>& playerId) {
    if (!playerId) return;
    usersProgress_.Set(*playerId, data);
    lastPlayerId_ = *playerId;
    store_->SetString(kUserProgressKey, SerializeProgress());
    store_->SetString(kPlayerKey, lastPlayerId_);
}

std::string InternalStorage::LoadProgress(const std::optional<std::string>& playerId) const {
    if (!playerId) vg::log::Warning("Last player Id was " + lastPlayerId_);
    const std::string& id = playerId ? *playerId : lastPlayerId_;
    if (const std::string* progress = usersProgress_.Find(id)) {
        vg::log::Info("Player with Id - " + id + " progress was loaded...");
        return *progress;
    }
    vg::log::Info("Couldn't find save for player...");
    return {};
}

bool InternalStorage::ForceSave() { return store_->Save(); }

std::string InternalStorage::SerializeProgress() const {
    return StringSerializationAPI::Serialize(usersProgress_);
}

ProgressTable InternalStorage::DeserializeProgress(const std::string& text) {
    return StringSerializationAPI::Deserialize<ProgressTable>(text).value_or(ProgressTable());
}

}  // namespace veldgrim
