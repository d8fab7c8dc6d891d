/*
 * Writes, syncs and reads whole files through raw descriptors, turning reported failures into text
 * built from errno. The two writers differ in how they open the file; both then hand the
 * descriptor to one helper that writes the bytes, which hands it to another that syncs and closes.
 * Ownership of the descriptor passes down that chain, so a caller must not touch it afterwards.
 * The one piece of state kept between calls is the counter behind unique names.
 */
#include "engine/core/durable_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace vg {
namespace {

// Reads errno, so it must run before any call that can change it; the error paths build the reason
// first and close the descriptor after.
std::string Failure(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Syncs and closes `fd`, which is closed in every case.
bool SyncAndClose(int fd, const std::filesystem::path& path, std::string& reason) {
    if (::fsync(fd) != 0) {
        reason = Failure("cannot sync", path);
        ::close(fd);
        return false;
    }
    // close can still report a failed write, so its result decides success too.
    if (::close(fd) != 0) {
        reason = Failure("cannot close", path);
        return false;
    }
    return true;
}

// Writes all of `bytes` to `fd`, syncs and closes it (closed in every case).
bool WriteSyncAndClose(int fd, const std::filesystem::path& path, std::string_view bytes,
                       std::string& reason) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    // write may accept just part of the data: if it takes 4 of 10 bytes, `data` moves on by 4 and
    // `left` falls to 6. Empty input skips the loop and is still synced.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // Interrupted before any byte was written, so the same span is tried again.
            if (errno == EINTR) continue;
            reason = Failure("cannot write", path);
            ::close(fd);
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return SyncAndClose(fd, path, reason);
}

}  // namespace

bool WriteFileSynced(const std::filesystem::path& path, std::string_view bytes,
                     FileCreation creation, std::string& reason) {
    // O_EXCL makes the existence check and the creation one step. O_TRUNC empties the file at
    // open, so a later failure cannot bring the old contents back.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC |
                      (creation == FileCreation::NewOnly ? O_EXCL | O_NOFOLLOW : O_TRUNC);
    const int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) {
        reason = Failure("cannot create", path);
        return false;
    }
    return WriteSyncAndClose(fd, path, bytes, reason);
}

bool WriteUniqueFileSynced(const std::filesystem::path& directory, const std::string& stem,
                           std::string_view bytes, std::filesystem::path& path,
                           std::string& reason) {
    // Shared by all threads of the process, hence atomic. With stem "a", process 42 and counter 7
    // the name is "a-42-7".
    static std::atomic<unsigned long> counter{0};
    const std::string prefix = stem + "-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = directory / (prefix + std::to_string(counter++));
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            if (WriteSyncAndClose(fd, path, bytes, reason)) return true;
            std::error_code ec;
            std::filesystem::remove(path, ec);  // our own half-written file
            path.clear();
            return false;
        }
        // A taken name is worth another try; other errors, such as a missing folder, would repeat
        // for every name.
        if (errno != EEXIST) {
            reason = Failure("cannot create", path);
            path.clear();
            return false;
        }
    }
    reason = "cannot create a file in " + directory.string() + ": every name tried is taken";
    path.clear();
    return false;
}

bool SyncFile(const std::filesystem::path& path, std::string& reason) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        reason = Failure("cannot open", path);
        return false;
    }
    return SyncAndClose(fd, path, reason);
}

void SyncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& out, std::string& reason) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = Failure("cannot open", path);
        return false;
    }
    // Cleared after the open succeeds: a failed open leaves `out` as it was, while a failed read
    // leaves the part read so far.
    out.clear();
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            reason = Failure("cannot read", path);
            ::close(fd);
            return false;
        }
        out.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return true;
}

}  // namespace vg
