#include "game/services/cloud_directory.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/durable_file.hpp"
#include "engine/core/sha256.hpp"
#include "engine/render/surface.hpp"

namespace veldgrim {
namespace fs = std::filesystem;
namespace {

constexpr const char* kMetadataSuffix = ".meta.json";
// The files of snapshots committed by earlier builds: "<name>.data" and "<name>.png".
constexpr const char* kLegacyContentsSuffix = ".data";
constexpr const char* kLegacyCoverSuffix = ".png";
// The longest file name the usual file systems take, in bytes.
constexpr std::size_t kMaxFileName = 255;
// What a commit's own files add to their stem: ".<version>-<16 hex digits>.data".
constexpr std::size_t kCommitSuffixRoom = 1 + 20 + 1 + 16 + 5;
constexpr std::size_t kDigestDigits = 32;

// Appends to the whole name instead of replacing an extension, so "achievements.json" with ".tmp"
// gives "achievements.json.tmp" in the same folder.
fs::path WithSuffix(const fs::path& base, const char* suffix) {
    return fs::path(base.string() + suffix);
}

// Bytes that are not valid UTF-8 are written as the replacement character; with the library's
// default handler, dump would throw instead.
std::string Dump(const nlohmann::json& value) {
    return value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// 16 hex digits no other writer is likely to pick, for files that must not clash.
std::string UniqueToken() {
    static std::mt19937_64 random{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::uint64_t bits = random();
    std::string token;
    for (int i = 0; i < 16; ++i, bits >>= 4)
        token += kHex[bits & 15];
    return token;
}

// `encoded` itself while `room` more bytes still fit in one file name; else as much of it as fits
// with "~" and a digest of all of it, so that distinct names stay distinct. Encoded names have no
// "~", so a shortened name never equals one kept whole.
std::string BoundedFileName(const std::string& encoded, std::size_t room) {
    if (encoded.size() + room <= kMaxFileName) return encoded;
    std::size_t keep = kMaxFileName - room - 1 - kDigestDigits;
    // Not in the middle of a "%XX".
    if (keep >= 1 && encoded[keep - 1] == '%') {
        keep -= 1;
    } else if (keep >= 2 && encoded[keep - 2] == '%') {
        keep -= 2;
    }
    return encoded.substr(0, keep) + "~" + vg::Sha256Hex(encoded).substr(0, kDigestDigits);
}

std::optional<std::string> ReadFile(const fs::path& file, std::string* error) {
    std::string text;
    std::string reason;
    if (vg::ReadWholeFile(file, text, reason)) return text;
    if (error) *error = reason;
    return std::nullopt;
}

// Replaces `file` all at once: a reader sees the old bytes or the new ones, also after a crash.
bool ReplaceFile(const fs::path& file, const std::string& bytes, std::string* error) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        if (error) *error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    // A short name of its own, so that a file planted there or a second writer cannot interfere
    // and a long file name still leaves room for it.
    const fs::path temporary = file.parent_path() / (".tmp-" + UniqueToken());
    std::string reason;
    if (!vg::WriteFileSynced(temporary, bytes, vg::FileCreation::NewOnly, reason)) {
        if (error) *error = reason;
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        if (error) *error = "cannot replace " + file.string() + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    vg::SyncDirectory(file.parent_path());
    return true;
}

// A file name from a manifest: a plain name in the snapshots' folder, nothing that leads out.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The files a manifest names, relative to `folder`; the legacy ones for an earlier build's.
struct SnapshotFiles {
    fs::path contents;
    fs::path cover;  // may not exist
};

std::optional<SnapshotFiles> FilesOf(const nlohmann::json& meta, const fs::path& folder,
                                     const fs::path& base) {
    if (!meta.contains("contents"))
        return SnapshotFiles{WithSuffix(base, kLegacyContentsSuffix),
                             WithSuffix(base, kLegacyCoverSuffix)};
    SnapshotFiles files;
    const std::string contents = meta.at("contents").get<std::string>();
    if (!IsPlainFileName(contents)) return std::nullopt;
    files.contents = folder / contents;
    if (meta.contains("cover") && !meta.at("cover").is_null()) {
        const std::string cover = meta.at("cover").get<std::string>();
        if (!IsPlainFileName(cover)) return std::nullopt;
        files.cover = folder / cover;
    }
    return files;
}

// Removes what no manifest names any more; a failure only leaves a stray file behind.
void RemoveUnlisted(const std::vector<fs::path>& files, const std::vector<fs::path>& kept) {
    std::error_code ec;
    for (const fs::path& file : files)
        if (!file.empty() && std::find(kept.begin(), kept.end(), file) == kept.end())
            fs::remove(file, ec);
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
    return root_ / "players" / BoundedFileName(EncodeFileName(player), 0);
}

fs::path CloudDirectory::SnapshotsDir(const std::string& player) const {
    return PlayerDir(player) / "snapshots";
}

fs::path CloudDirectory::SnapshotBase(const std::string& player, const std::string& name) const {
    return SnapshotsDir(player) /
           BoundedFileName(EncodeFileName(name), std::strlen(kMetadataSuffix));
}

std::optional<StoredSnapshot> CloudDirectory::ReadSnapshot(const std::string& player,
                                                           const std::string& name,
                                                           std::string* error) const {
    const fs::path base = SnapshotBase(player, name);
    const fs::path metaFile = WithSuffix(base, kMetadataSuffix);
    std::error_code ec;
    const bool exists = fs::exists(metaFile, ec);
    if (ec) {
        if (error) *error = "cannot look for " + metaFile.string() + ": " + ec.message();
        return std::nullopt;
    }
    if (!exists) return std::nullopt;
    const auto metaText = ReadFile(metaFile, error);
    if (!metaText) return std::nullopt;
    StoredSnapshot snapshot;
    std::optional<SnapshotFiles> files;
    try {
        const nlohmann::json meta = nlohmann::json::parse(*metaText);
        SnapshotMetadata& m = snapshot.metadata;
        m.uniqueName = name;
        m.description = meta.at("description").get<std::string>();
        m.playedTimeMillis = meta.at("playedTimeMillis").get<long long>();
        m.progressValue = meta.at("progressValue").get<long long>();
        m.created = meta.at("created").get<long long>();
        m.version = meta.at("version").get<long long>();
        files = FilesOf(meta, SnapshotsDir(player), base);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = metaFile.string() + ": " + e.what();
        return std::nullopt;
    }
    if (!files) {
        if (error) *error = metaFile.string() + ": names a file outside the snapshots' folder";
        return std::nullopt;
    }
    const auto contents = ReadFile(files->contents, error);
    if (!contents) return std::nullopt;
    snapshot.contents = *contents;
    if (!files->cover.empty() && fs::exists(files->cover, ec))
        snapshot.metadata.coverImage = files->cover;
    return snapshot;
}

bool CloudDirectory::WriteSnapshot(const std::string& player, const StoredSnapshot& snapshot,
                                   const vg::Surface* cover, std::string* error) {
    const SnapshotMetadata& m = snapshot.metadata;
    const fs::path folder = SnapshotsDir(player);
    const fs::path base = SnapshotBase(player, m.uniqueName);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        if (error) *error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    // What the manifest names now goes once the new one is in place.
    std::vector<fs::path> previous = {WithSuffix(base, kLegacyContentsSuffix),
                                      WithSuffix(base, kLegacyCoverSuffix)};
    if (const auto oldMeta = ReadFile(WithSuffix(base, kMetadataSuffix), nullptr)) {
        try {
            if (const auto files = FilesOf(nlohmann::json::parse(*oldMeta), folder, base))
                previous.insert(previous.end(), {files->contents, files->cover});
        } catch (const nlohmann::json::exception&) {
            // An unreadable manifest is replaced; the files it named stay as strays.
        }
    }

    // This commit's own files first, every byte on the device; the manifest naming them is
    // renamed into place last, so a reader finds either the previous commit or this one whole.
    const std::string stem = BoundedFileName(EncodeFileName(m.uniqueName), kCommitSuffixRoom) +
                             "." + std::to_string(m.version) + "-" + UniqueToken();
    const fs::path contentsFile = folder / (stem + kLegacyContentsSuffix);
    fs::path coverFile;
    const auto fail = [&](const std::string& reason) {
        if (error) *error = reason;
        RemoveUnlisted({contentsFile, coverFile}, {});
        return false;
    };
    std::string reason;
    if (!vg::WriteFileSynced(contentsFile, snapshot.contents, vg::FileCreation::NewOnly, reason))
        return fail(reason);
    if (cover && !cover->Empty()) {
        coverFile = folder / (stem + kLegacyCoverSuffix);
        std::string pngError;
        errno = 0;
        if (!cover->SavePng(coverFile, &pngError)) {
            const int err = errno;
            return fail("cannot write the cover " + coverFile.string() + ": " + pngError +
                        (err ? std::string(" (") + std::strerror(err) + ")" : std::string()));
        }
        if (!vg::SyncFile(coverFile, reason)) return fail(reason);
    }
    const nlohmann::json meta = {
        {"uniqueName", m.uniqueName},
        {"description", m.description},
        {"playedTimeMillis", m.playedTimeMillis},
        {"progressValue", m.progressValue},
        {"created", m.created},
        {"version", m.version},
        {"contents", contentsFile.filename().string()},
        {"cover",
         coverFile.empty() ? nlohmann::json() : nlohmann::json(coverFile.filename().string())}};
    if (!ReplaceFile(WithSuffix(base, kMetadataSuffix), Dump(meta), &reason)) return fail(reason);
    RemoveUnlisted(previous, {contentsFile, coverFile});
    return true;
}

std::optional<std::vector<SnapshotMetadata>> CloudDirectory::ListSnapshots(
    const std::string& player, std::string* error) const {
    std::vector<SnapshotMetadata> list;
    const fs::path folder = SnapshotsDir(player);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return list;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        const std::string suffix = kMetadataSuffix;
        if (file.size() <= suffix.size() || !file.ends_with(suffix)) continue;
        // The unique name is kept in the metadata; the file name only encodes it.
        std::string readError;
        const auto metaText = ReadFile(entry.path(), &readError);
        if (!metaText) {
            if (error) *error = readError;
            return std::nullopt;
        }
        std::string name;
        try {
            name = nlohmann::json::parse(*metaText).at("uniqueName").get<std::string>();
        } catch (const nlohmann::json::exception& e) {
            if (error) *error = entry.path().string() + ": " + e.what();
            return std::nullopt;
        }
        auto snapshot = ReadSnapshot(player, name, &readError);
        if (!snapshot) {
            if (error)
                *error = readError.empty() ? entry.path().string() + ": unreadable" : readError;
            return std::nullopt;
        }
        list.push_back(std::move(snapshot->metadata));
    }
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
    const fs::path folder = SnapshotsDir(player);
    const fs::path base = SnapshotBase(player, name);
    const fs::path metaFile = WithSuffix(base, kMetadataSuffix);
    std::error_code ec;
    if (!fs::exists(metaFile, ec)) {
        if (error) *error = "no snapshot \"" + name + "\"";
        return false;
    }
    std::vector<fs::path> files = {WithSuffix(base, kLegacyContentsSuffix),
                                   WithSuffix(base, kLegacyCoverSuffix)};
    if (const auto metaText = ReadFile(metaFile, nullptr)) {
        try {
            if (const auto named = FilesOf(nlohmann::json::parse(*metaText), folder, base))
                files.insert(files.end(), {named->contents, named->cover});
        } catch (const nlohmann::json::exception&) {
            // Without a readable manifest only the fixed names are known.
        }
    }
    // The manifest first: without it the rest no longer counts as a snapshot.
    fs::remove(metaFile, ec);
    if (ec) {
        if (error) *error = "cannot delete " + metaFile.string() + ": " + ec.message();
        return false;
    }
    vg::SyncDirectory(folder);
    RemoveUnlisted(files, {});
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
    if (!fs::exists(file, ec)) return std::vector<std::string>{};
    const auto text = ReadFile(file, error);
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text).at("unlocked").get<std::vector<std::string>>();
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
    if (std::find(unlocked->begin(), unlocked->end(), id) != unlocked->end()) return true;
    unlocked->push_back(id);
    return ReplaceFile(PlayerDir(player) / "achievements.json",
                       Dump(nlohmann::json{{"unlocked", *unlocked}}), error);
}

}  // namespace veldgrim
