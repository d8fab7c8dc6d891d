/*
 * Keeps string preferences in a map and moves them to and from one JSON file. Load refills the map
 * from disk, getters and setters touch the map alone, and changes reach the disk only through
 * Save. A file whose contents cannot be used is moved aside under a stamped name and the map
 * starts empty. Save writes a temporary file, renames it over the real one and then syncs the
 * folder; that order keeps the old file whole until the new one is complete.
 */
#include "engine/core/preferences.hpp"

#include <ctime>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/durable_file.hpp"

namespace vg {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kFileName = "prefs.json";

// The result is 16 characters of fixed width, so names built from it sort by time, and it has no
// colons or spaces to trouble a file name.
std::string UtcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

// Parses the file's text into `out`; on failure returns false with the reason.
bool ParseStore(const std::string& text, std::map<std::string, std::string>& out,
                std::string& reason) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {  // a syntax error, or a number too large for a double
        reason = e.what();
        return false;
    }
    if (!root.is_object()) {
        reason = std::string("expected a JSON object, found ") + root.type_name();
        return false;
    }
    // One member that is not a string rejects the whole store. `out` may be partly filled by then,
    // which is why Load parses into a local map and takes it over only on success.
    for (const auto& [key, value] : root.items()) {
        if (!value.is_string()) {
            reason = "member \"" + key + "\" is a " + value.type_name() + ", expected a string";
            return false;
        }
        out.emplace(key, value.get<std::string>());
    }
    return true;
}

// Moves `from` to `to` only if `to` does not exist yet. A hard link fails instead of replacing,
// which keeps the check and the move one step; file systems without links fall back to rename.
bool MoveWithoutReplacing(const fs::path& from, const fs::path& to, std::error_code& ec) {
    fs::create_hard_link(from, to, ec);
    if (!ec) {
        // If the old name cannot be removed, both names remain and the move counts as failed.
        fs::remove(from, ec);
        return !ec;
    }
    if (ec == std::errc::file_exists) return false;
    // rename would replace an existing target, so its existence is looked up first. Setting
    // file_exists makes this path look like a failed link, and the caller goes on to its next
    // name.
    if (fs::exists(to)) {
        ec = std::make_error_code(std::errc::file_exists);
        return false;
    }
    fs::rename(from, to, ec);
    return !ec;
}

}  // namespace

Preferences::Preferences(std::filesystem::path directory) : directory_(std::move(directory)) {
    onError = [](const std::string& message) { std::cerr << "[error] " << message << '\n'; };
}

fs::path Preferences::FilePath() const { return directory_ / kFileName; }

bool Preferences::Load() {
    // Cleared before anything can fail, so no failed load leaves earlier values behind.
    values_.clear();
    const fs::path file = FilePath();
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // A missing file is a normal first run and counts as success. It is tested before `ec`, which
    // may be set for a missing file as well.
    if (status.type() == fs::file_type::not_found) return true;
    // The file could not even be examined, so it stays where it is and is not treated as corrupt.
    if (ec) {
        ReportError("cannot read preferences " + file.string() + ": " + ec.message());
        return false;
    }
    std::string text;
    std::string reason;
    bool readable = fs::is_regular_file(status);
    if (readable) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        // An empty file passes here but fails in ParseStore, since empty text is not valid JSON,
        // and is then set aside.
        readable = in.good() || in.eof();
        text = buffer.str();
        if (!readable) reason = "read failed";
    } else {
        reason = "not a regular file";
    }
    std::map<std::string, std::string> loaded;
    if (!readable || !ParseStore(text, loaded, reason)) {
        KeepCorruptFileAside(reason);
        return false;
    }
    values_ = std::move(loaded);
    return true;
}

void Preferences::KeepCorruptFileAside(const std::string& reason) {
    const fs::path file = FilePath();
    const std::string stem = std::string(kFileName) + ".corrupt-" + UtcTimestamp();
    std::error_code ec;
    // The first try uses the plain stem; if that is taken, as after two bad loads within one
    // second, "-1", "-2" and so on follow, up to "-999".
    for (int n = 0; n < 1000; ++n) {
        const fs::path target = directory_ / (n == 0 ? stem : stem + "-" + std::to_string(n));
        if (MoveWithoutReplacing(file, target, ec)) {
            ReportError("preferences " + file.string() + " could not be read (" + reason +
                        "); kept it as " + target.string() + " and started with empty preferences");
            return;
        }
        // Another number helps only when the name is taken. After other errors the loop stops with
        // `ec` still holding the cause for the final report.
        if (ec != std::errc::file_exists) break;
    }
    ReportError("preferences " + file.string() + " could not be read (" + reason +
                ") and could not be moved aside (" + ec.message() +
                "); started with empty preferences");
}

bool Preferences::Save() {
    const fs::path file = FilePath();
    std::error_code ec;
    fs::create_directories(directory_, ec);
    if (ec) {
        ReportError("cannot save preferences: cannot create " + directory_.string() + ": " +
                    ec.message());
        return false;
    }

    std::string text;
    try {
        text = Json(values_).dump(2);
    } catch (const Json::type_error&) {
        // Only invalid UTF-8 gets here. Saving it with replacement characters loses a few bytes
        // that no reader could use anyway; refusing would lose every later change.
        for (const auto& [key, value] : values_) {
            // The failed dump does not say which entry was at fault, so each key and value is
            // dumped alone to find and report it.
            try {
                (void)Json(key).dump();
                (void)Json(value).dump();
            } catch (const Json::type_error&) {
                const std::string shown =
                    Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
                ReportError("preferences entry " + shown +
                            " is not valid UTF-8; invalid bytes were saved as U+FFFD");
            }
        }
        text = Json(values_).dump(2, ' ', false, Json::error_handler_t::replace);
    }
    text += '\n';

    std::string reason;
    fs::path temporary;
    // The temporary file sits in the same folder because a rename cannot cross file systems. If
    // writing fails, the helper has already cleaned up.
    if (!WriteUniqueFileSynced(directory_, std::string(kFileName) + ".tmp", text, temporary,
                               reason)) {
        ReportError("cannot save preferences: " + reason);
        return false;
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        ReportError("cannot save preferences: cannot replace " + file.string() + ": " +
                    ec.message());
        // The message is already built, so `ec` can be reused; a failed removal is ignored.
        fs::remove(temporary, ec);
        return false;
    }
    // Without this a power cut could undo the rename and bring back the old preferences.
    SyncDirectory(directory_);
    return true;
}

bool Preferences::Has(const std::string& key) const { return values_.count(key) != 0; }

// The fallback stands in for a missing key only; a stored empty string is returned as it is.
std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Preferences::SetString(const std::string& key, std::string value) {
    values_[key] = std::move(value);
}

void Preferences::DeleteKey(const std::string& key) { values_.erase(key); }

void Preferences::DeleteAll() { values_.clear(); }

void Preferences::ReportError(const std::string& message) const {
    // Calling an empty std::function throws, so with no handler set the message is dropped.
    if (onError) onError(message);
}

}  // namespace vg
