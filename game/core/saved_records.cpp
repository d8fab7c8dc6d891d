/*
 * Reads stored texts into records through one shared template, then brings progress into a form
 * the game can index and save again.
 */
#include "game/core/saved_records.hpp"

#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "game/core/string_serialization_api.hpp"

namespace veldgrim {
namespace {

// T has to provide kSaveName, which becomes the error's path when the text holds null. The
// exception means callers get a real record or none, without an empty optional to check.
template <class T>
T ReadRecord(std::string_view text) {
    std::optional<T> record = StringSerializationAPI::Deserialize<T>(text);
    if (!record) throw SaveFormatError(std::string(T::kSaveName), "the text holds null");
    return std::move(*record);
}

}  // namespace

LocalSettings ReadLocalSettings(std::string_view text) { return ReadRecord<LocalSettings>(text); }

UserProgress ReadUserProgress(std::string_view text) {
    UserProgress progress = ReadRecord<UserProgress>(text);
    progress.PadAchievements();
    if (!progress.PlayerId) {
        // Progress without any id could never be stored again: every later save would be dropped.
        progress.PlayerId = std::string();
        vg::log::Warning(
            "The saved progress has no player id (PlayerId is null); repaired it to the empty id "
            "of the unclaimed progress, under which it is saved from now on");
    }
    return progress;
}

}  // namespace veldgrim
