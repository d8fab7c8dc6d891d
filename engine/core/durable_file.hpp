#pragma once
// Files that must survive a crash or a power cut whole: written with every byte synced to the
// device before the caller renames them into place, and the folder synced after the rename. Every
// error names the file and the system's reason.
#include <filesystem>
#include <string>
#include <string_view>

namespace vg {

enum class FileCreation {
    // Creates the file, or empties one already there.
    Replace,
    // Creates the file only if nothing is there yet, not even a link (which is not followed).
    NewOnly,
};

// Writes all of `bytes` to `path` and syncs them; false with `reason` on failure.
bool WriteFileSynced(const std::filesystem::path& path, std::string_view bytes,
                     FileCreation creation, std::string& reason);
// Writes `bytes` to a new file in `directory` named `stem` + "-<process id>-<counter>", a name no
// other writer uses (instances sharing the folder included), never through a link and never over
// a file already there (a taken name is skipped); `path` names the file written. On failure
// nothing of it is left and `path` is empty.
bool WriteUniqueFileSynced(const std::filesystem::path& directory, const std::string& stem,
                           std::string_view bytes, std::filesystem::path& path,
                           std::string& reason);
// Syncs a file written by other means; false with `reason` on failure.
bool SyncFile(const std::filesystem::path& path, std::string& reason);
// Makes renames and removals in `directory` durable. A failure is not reported: the change itself
// has been made, and no caller would undo it for that.
void SyncDirectory(const std::filesystem::path& directory);
// The whole file into `out`; false with `reason` on failure.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out, std::string& reason);

}  // namespace vg
