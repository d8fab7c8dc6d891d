#include "engine/core/preferences.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace vg {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kFileName = "prefs.json";

std::string ErrnoText() { return std::strerror(errno); }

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
    for (const auto& [key, value] : root.items()) {
        if (!value.is_string()) {
            reason = "member \"" + key + "\" is a " + value.type_name() + ", expected a string";
            return false;
        }
        out.emplace(key, value.get<std::string>());
    }
    return true;
}

// Creates a temporary file of this save in `directory`, opened for writing, with a name no other
// save uses: the process id keeps instances sharing the folder apart, the counter keeps saves
// within one apart. Exclusive creation never opens what is already there, so a planted file or
// symbolic link is skipped rather than written through.
int CreateTemporary(const fs::path& directory, fs::path& path, std::string& reason) {
    static std::atomic<unsigned long> counter{0};
    const std::string stem = std::string(kFileName) + ".tmp-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = directory / (stem + std::to_string(counter++));
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            reason = "cannot create " + path.string() + ": " + ErrnoText();
            return -1;
        }
    }
    reason =
        "cannot create a temporary file in " + directory.string() + ": every name tried is taken";
    return -1;
}

// Writes all of `text` to the open file and syncs it to the device; closes it in any case.
bool WriteAndSync(int fd, const fs::path& path, const std::string& text, std::string& reason) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            reason = "cannot write " + path.string() + ": " + ErrnoText();
            ::close(fd);
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    if (::fsync(fd) != 0) {
        reason = "cannot sync " + path.string() + ": " + ErrnoText();
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        reason = "cannot close " + path.string() + ": " + ErrnoText();
        return false;
    }
    return true;
}

// Makes the rename itself durable; failure here is not worth failing the save for.
void SyncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Moves `from` to `to` only if `to` does not exist yet. A hard link fails instead of replacing,
// which keeps the check and the move one step; file systems without links fall back to rename.
bool MoveWithoutReplacing(const fs::path& from, const fs::path& to, std::error_code& ec) {
    fs::create_hard_link(from, to, ec);
    if (!ec) {
        fs::remove(from, ec);
        return !ec;
    }
    if (ec == std::errc::file_exists) return false;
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
    values_.clear();
    const fs::path file = FilePath();
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) return true;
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
    for (int n = 0; n < 1000; ++n) {
        const fs::path target = directory_ / (n == 0 ? stem : stem + "-" + std::to_string(n));
        if (MoveWithoutReplacing(file, target, ec)) {
            ReportError("preferences " + file.string() + " could not be read (" + reason +
                        "); kept it as " + target.string() + " and started with empty preferences");
            return;
        }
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
    const int fd = CreateTemporary(directory_, temporary, reason);
    if (fd < 0) {
        ReportError("cannot save preferences: " + reason);
        return false;
    }
    if (!WriteAndSync(fd, temporary, text, reason)) {
        fs::remove(temporary, ec);
        ReportError("cannot save preferences: " + reason);
        return false;
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        ReportError("cannot save preferences: cannot replace " + file.string() + ": " +
                    ec.message());
        fs::remove(temporary, ec);
        return false;
    }
    SyncDirectory(directory_);
    return true;
}

bool Preferences::Has(const std::string& key) const { return values_.count(key) != 0; }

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
    if (onError) onError(message);
}

}  // namespace vg
