/*
 * Reads stored text into records through one template that turns an empty result into an error,
 * and pads a progress before handing it out.
 */
#include "game/core/saved_records.hpp"

#include <optional>
#include <string>

#include "game/core/string_serialization_api.hpp"

namespace veldgrim {
namespace {

template <class T>
T ReadRecord(std::string_view text) {
    std::optional<T> record = StringSerializationAPI::Deserialize<T>(text);
    // None stands for the JSON null alone, so the message can name the cause.
    if (!record) throw SaveFormatError(std::string(T::kSaveName), "the text holds null");
    return std::move(*record);
}

}  // namespace

LocalSettings ReadLocalSettings(std::string_view text) { return ReadRecord<LocalSettings>(text); }

UserProgress ReadUserProgress(std::string_view text) {
    UserProgress progress = ReadRecord<UserProgress>(text);
    progress.PadAchievements();
    return progress;
}

}  // namespace veldgrim
