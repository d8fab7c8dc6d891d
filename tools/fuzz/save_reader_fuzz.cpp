// libFuzzer target for the save reader. Any input must either read or fail with SaveFormatError;
// whatever reads must write a text that reads back to the same text (the writer's output is a
// fixed point after one round).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/game_state.hpp"
#include "game/core/local_settings.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/string_serialization_api.hpp"
#include "game/core/user_progress.hpp"

namespace {

using veldgrim::SaveFormatError;
using veldgrim::StringSerializationAPI;

template <class T>
void ReadWriteRead(std::string_view text) {
    std::optional<T> value;
    try {
        value = StringSerializationAPI::Deserialize<T>(text);
    } catch (const SaveFormatError&) {
        return;
    }
    if (!value) return;
    // Writing what was read can fail only on values the reader never produces.
    const std::string written = StringSerializationAPI::Serialize(*value);
    const std::optional<T> reread = StringSerializationAPI::Deserialize<T>(written);
    if (!reread || StringSerializationAPI::Serialize(*reread) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadWriteRead<veldgrim::LocalSettings>(text);
    ReadWriteRead<veldgrim::UserProgress>(text);
    ReadWriteRead<veldgrim::GameState>(text);
    ReadWriteRead<veldgrim::ProgressTable>(text);
    return 0;
}
