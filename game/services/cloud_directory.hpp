#pragma once
// The files behind the local game services: one folder per player under the cloud directory,
// holding the player's unlocked achievements and saved-games snapshots. Player ids and snapshot
// names are encoded into single file-name components, so no id or name can reach a path outside
// the cloud directory; a name too long for one component is shortened and ends in a digest of
// the whole, so folders stay distinct.
//
// A snapshot is a manifest "<name>.meta.json" (its metadata, and the names of the contents file
// and the PNG cover of the same commit) and those two files. A commit writes its own files and
// syncs them before it renames its manifest into place, so a snapshot changes all at once, even
// when the program is killed half-way. Snapshots of earlier builds, whose manifest names no files,
// keep their contents in "<name>.data" and their cover in "<name>.png".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {
class Surface;
}  // namespace vg

namespace veldgrim {

// Letters, digits, '-' and '_' stay; every other byte becomes "%XX" (upper-case hex), so the
// result has no separator and no dot. The empty name becomes "%".
std::string EncodeFileName(std::string_view name);

// What the store keeps about a snapshot besides its contents.
struct SnapshotMetadata {
    std::string uniqueName;
    std::string description;
    long long playedTimeMillis = 0;
    long long progressValue = 0;
    long long created = 0;             // order of creation among the player's snapshots
    long long version = 0;             // raised by every commit
    std::filesystem::path coverImage;  // empty while no cover was committed
};

struct StoredSnapshot {
    SnapshotMetadata metadata;
    std::string contents;
};

class CloudDirectory {
  public:
    // The services refuse snapshot names longer than this.
    static constexpr std::size_t kMaxNameLength = 80;

    explicit CloudDirectory(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& Root() const { return root_; }

    // None when the player has no snapshot of that name; `error` is set when one exists but
    // cannot be read.
    std::optional<StoredSnapshot> ReadSnapshot(const std::string& player, const std::string& name,
                                               std::string* error) const;
    // Commits contents, metadata and (when given) the cover all at once: a commit that fails or is
    // cut short leaves the previous version whole. Errors name the file and the system's reason.
    bool WriteSnapshot(const std::string& player, const StoredSnapshot& snapshot,
                       const vg::Surface* cover, std::string* error);
    // In order of creation.
    std::optional<std::vector<SnapshotMetadata>> ListSnapshots(const std::string& player,
                                                               std::string* error) const;
    bool DeleteSnapshot(const std::string& player, const std::string& name, std::string* error);
    // The next creation number among the player's snapshots.
    long long NextCreated(const std::string& player) const;

    // None of them when the player's list cannot be read.
    std::vector<std::string> UnlockedAchievements(const std::string& player) const;
    // False with `error` naming the file when the list cannot be read; it is then left untouched.
    bool AddUnlockedAchievement(const std::string& player, const std::string& id,
                                std::string* error);

    // Empty when the name is usable, else why not.
    static std::string CheckName(std::string_view what, const std::string& name);

  private:
    // None, with `error`, when the list exists but cannot be read.
    std::optional<std::vector<std::string>> ReadUnlocked(const std::string& player,
                                                         std::string* error) const;
    std::filesystem::path PlayerDir(const std::string& player) const;
    std::filesystem::path SnapshotsDir(const std::string& player) const;
    // The snapshot's manifest without its suffix.
    std::filesystem::path SnapshotBase(const std::string& player, const std::string& name) const;

    std::filesystem::path root_;
};

}  // namespace veldgrim
