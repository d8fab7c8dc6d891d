#pragma once
// Stored texts read into the records the game plays with. Beyond the plain reader these insist on
// a record (a stored null is as unusable as a broken text), pad the achievement flags of an
// older save, so every achievement index is inside the array, and read a null player id as the
// empty one (with a warning), so the progress can be saved again.
#include <string_view>

#include "game/core/local_settings.hpp"
#include "game/core/user_progress.hpp"

namespace veldgrim {

// Both throw SaveFormatError when the text is not a record of that type.
LocalSettings ReadLocalSettings(std::string_view text);
UserProgress ReadUserProgress(std::string_view text);

}  // namespace veldgrim
