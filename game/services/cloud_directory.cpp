/*
 * Turns player ids and snapshot names into paths and keeps JSON, raw contents and PNG files there.
 * Every path starts from PlayerDir or SnapshotBase, which pass names through EncodeFileName. A
 * snapshot is up to three files sharing one base path, and the metadata file alone decides whether
 * it exists: reading, listing and deleting all look for it first. The only state in memory is the
 * root path, so each call goes back to the disk. Failures come back as an empty optional or false,
 * with the reason in `error` when the caller passed one.
 */
#include "game/services/cloud_directory.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/render/surface.hpp"

namespace veldgrim {
namespace fs = std::filesystem;
namespace {

constexpr const char* kMetadataSuffix = ".meta.json";
constexpr const char* kContentsSuffix = ".data";
constexpr const char* kCoverSuffix = ".png";

// Appends to the whole name instead of replacing an extension, so "achievements.json" with ".tmp"
// gives "achievements.json.tmp" in the same folder.
fs::path WithSuffix(const fs::path& base, const char* suffix) {
    return fs::path(base.string() + suffix);
}

// None means the file could not be opened; an empty file gives an empty string, which callers
// treat as having been read.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Through a temporary file and a rename, so a reader never sees half a file.
bool WriteFile(const fs::path& file, const std::string& bytes, std::string* error) {
    std::error_code ec;
    // The error code is not looked at here: if the folder could not be made, opening the temporary
    // file fails and the flush below reports it.
    fs::create_directories(file.parent_path(), ec);
    const fs::path temporary = WithSuffix(file, ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        // Flushing inside the block brings out write errors before the rename, and the end of the
        // block closes the stream, so the old file is replaced only by a fully written one.
        if (!out.flush()) {
            if (error) *error = "cannot write " + temporary.string();
            return false;
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        if (error) *error = "cannot replace " + file.string() + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

// Bytes that are not valid UTF-8 are written as the replacement character; with the library's
// default handler, dump would throw instead.
std::string Dump(const nlohmann::json& value) {
    return value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

std::string EncodeFileName(std::string_view name) {
    // A lone "%" cannot collide with another name, because a real '%' is encoded as "%25".
    if (name.empty()) return "%";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : name) {
        // Without the cast a byte above 127 could be negative, which is undefined for isalnum and
        // would index outside kHex. The two bytes C3 A9 become "%C3%A9".
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string CloudDirectory::CheckName(std::string_view what, const std::string& name) {
    // The size counts bytes, and each can grow to three when encoded: 80 bytes give at most 240,
    // and the longest suffix, ".meta.json" plus ".tmp", brings that to 254, just under the 255
    // that common file systems allow.
    if (name.size() > kMaxNameLength)
        return std::string(what) + " is longer than " + std::to_string(kMaxNameLength) +
               " characters";
    return {};
}

fs::path CloudDirectory::PlayerDir(const std::string& player) const {
    return root_ / "players" / EncodeFileName(player);
}

fs::path CloudDirectory::SnapshotBase(const std::string& player, const std::string& name) const {
    return PlayerDir(player) / "snapshots" / EncodeFileName(name);
}

std::optional<StoredSnapshot> CloudDirectory::ReadSnapshot(const std::string& player,
                                                           const std::string& name,
                                                           std::string* error) const {
    const fs::path base = SnapshotBase(player, name);
    const fs::path metaFile = WithSuffix(base, kMetadataSuffix);
    std::error_code ec;
    // No metadata means no snapshot, so `error` stays untouched; callers rely on that to tell a
    // missing snapshot from an unreadable one.
    if (!fs::exists(metaFile, ec)) return std::nullopt;
    const auto metaText = ReadFile(metaFile);
    const auto contents = ReadFile(WithSuffix(base, kContentsSuffix));
    if (!metaText || !contents) {
        if (error) *error = "cannot read the snapshot files at " + base.string();
        return std::nullopt;
    }
    StoredSnapshot snapshot;
    // Malformed JSON, a missing key and a value of the wrong type all throw types derived from
    // json::exception, so one handler covers them.
    try {
        const nlohmann::json meta = nlohmann::json::parse(*metaText);
        SnapshotMetadata& m = snapshot.metadata;
        // The name comes from the argument; the one stored in the file serves ListSnapshots.
        m.uniqueName = name;
        m.description = meta.at("description").get<std::string>();
        m.playedTimeMillis = meta.at("playedTimeMillis").get<long long>();
        m.progressValue = meta.at("progressValue").get<long long>();
        m.created = meta.at("created").get<long long>();
        m.version = meta.at("version").get<long long>();
        // Only the path of the cover is handed out; the image itself is not loaded here.
        if (fs::exists(WithSuffix(base, kCoverSuffix), ec))
            m.coverImage = WithSuffix(base, kCoverSuffix);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = metaFile.string() + ": " + e.what();
        return std::nullopt;
    }
    snapshot.contents = *contents;
    return snapshot;
}

bool CloudDirectory::WriteSnapshot(const std::string& player, const StoredSnapshot& snapshot,
                                   const vg::Surface* cover, std::string* error) {
    const SnapshotMetadata& m = snapshot.metadata;
    const fs::path base = SnapshotBase(player, m.uniqueName);
    if (!WriteFile(WithSuffix(base, kContentsSuffix), snapshot.contents, error)) return false;
    // Without a new cover the existing PNG stays in place, so a commit that brings none keeps the
    // earlier picture.
    if (cover && !cover->Empty()) {
        std::string pngError;
        const fs::path temporary = WithSuffix(base, ".png.tmp");
        std::error_code ec;
        if (!cover->SavePng(temporary, &pngError)) {
            if (error) *error = "cannot write the cover " + temporary.string() + ": " + pngError;
            return false;
        }
        fs::rename(temporary, WithSuffix(base, kCoverSuffix), ec);
        if (ec) {
            if (error) *error = "cannot replace the cover: " + ec.message();
            return false;
        }
    }
    // The cover is not mentioned in the JSON, since ReadSnapshot finds it by looking for the PNG
    // file.
    const nlohmann::json meta = {{"uniqueName", m.uniqueName},
                                 {"description", m.description},
                                 {"playedTimeMillis", m.playedTimeMillis},
                                 {"progressValue", m.progressValue},
                                 {"created", m.created},
                                 {"version", m.version}};
    // A new snapshot comes into being with this write; if an earlier step failed, ReadSnapshot and
    // ListSnapshots still find nothing under its name.
    return WriteFile(WithSuffix(base, kMetadataSuffix), Dump(meta), error);
}

std::optional<std::vector<SnapshotMetadata>> CloudDirectory::ListSnapshots(
    const std::string& player, std::string* error) const {
    std::vector<SnapshotMetadata> list;
    const fs::path folder = PlayerDir(player) / "snapshots";
    std::error_code ec;
    // A player who never saved has no folder, which is an empty list and not an error.
    if (!fs::is_directory(folder, ec)) return list;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        const std::string suffix = kMetadataSuffix;
        // This also passes over temporary files left behind, as "x.meta.json.tmp" does not end in
        // the suffix.
        if (file.size() <= suffix.size() || !file.ends_with(suffix)) continue;
        // The unique name is kept in the metadata; the file name only encodes it.
        const auto metaText = ReadFile(entry.path());
        std::string name;
        try {
            name = nlohmann::json::parse(metaText.value_or("")).at("uniqueName").get<std::string>();
        } catch (const nlohmann::json::exception& e) {
            // One bad metadata file fails the whole listing, so a caller never takes a partial
            // list for a complete one.
            if (error) *error = entry.path().string() + ": " + e.what();
            return std::nullopt;
        }
        std::string readError;
        auto snapshot = ReadSnapshot(player, name, &readError);
        // `readError` is empty when the stored name encodes to a file that does not exist, for
        // instance after a metadata file was renamed by hand; the entry's own path is reported
        // then.
        if (!snapshot) {
            if (error)
                *error = readError.empty() ? entry.path().string() + ": unreadable" : readError;
            return std::nullopt;
        }
        list.push_back(std::move(snapshot->metadata));
    }
    // If the folder could not be opened, the iterator starts at its end and the loop is skipped,
    // so the error is checked only here.
    if (ec) {
        if (error) *error = "cannot list " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    std::sort(list.begin(), list.end(), [](const SnapshotMetadata& a, const SnapshotMetadata& b) {
        return a.created < b.created;
    });
    return list;
}

bool CloudDirectory::DeleteSnapshot(const std::string& player, const std::string& name,
                                    std::string* error) {
    const fs::path base = SnapshotBase(player, name);
    std::error_code ec;
    if (!fs::exists(WithSuffix(base, kMetadataSuffix), ec)) {
        if (error) *error = "no snapshot \"" + name + "\"";
        return false;
    }
    // The metadata first: without it the rest no longer counts as a snapshot.
    for (const char* suffix : {kMetadataSuffix, kContentsSuffix, kCoverSuffix}) {
        // Removing a file that does not exist sets no error, so a snapshot without a cover is
        // deleted normally.
        fs::remove(WithSuffix(base, suffix), ec);
        if (ec) {
            if (error)
                *error = "cannot delete " + WithSuffix(base, suffix).string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

// One more than the highest number in use, not the count: 1, 2 and 5 give 6, and no snapshots give
// 1. Deleting the newest frees its number for the next one, which does not disturb the order of
// those left.
long long CloudDirectory::NextCreated(const std::string& player) const {
    long long next = 1;
    if (const auto list = ListSnapshots(player, nullptr))
        for (const SnapshotMetadata& m : *list)
            next = std::max(next, m.created + 1);
    return next;
}

std::optional<std::vector<std::string>> CloudDirectory::ReadUnlocked(const std::string& player,
                                                                     std::string* error) const {
    const fs::path file = PlayerDir(player) / "achievements.json";
    std::error_code ec;
    // No file yet means nothing unlocked; this is what lets AddUnlockedAchievement create the
    // first list.
    if (!fs::exists(file, ec)) return std::vector<std::string>{};
    const auto text = ReadFile(file);
    try {
        if (text)
            return nlohmann::json::parse(*text).at("unlocked").get<std::vector<std::string>>();
        if (error) *error = "cannot read " + file.string();
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = file.string() + ": " + e.what();
    }
    return std::nullopt;
}

std::vector<std::string> CloudDirectory::UnlockedAchievements(const std::string& player) const {
    return ReadUnlocked(player, nullptr).value_or(std::vector<std::string>{});
}

bool CloudDirectory::AddUnlockedAchievement(const std::string& player, const std::string& id,
                                            std::string* error) {
    // A list that cannot be read is left as it is: writing over it would lose every achievement
    // it holds.
    std::optional<std::vector<std::string>> unlocked = ReadUnlocked(player, error);
    if (!unlocked) return false;
    // Unlocking twice succeeds without writing, so an id is added to the list only once.
    if (std::find(unlocked->begin(), unlocked->end(), id) != unlocked->end()) return true;
    unlocked->push_back(id);
    return WriteFile(PlayerDir(player) / "achievements.json",
                     Dump(nlohmann::json{{"unlocked", *unlocked}}), error);
}

}  // namespace veldgrim
