#include "engine/core/log_file_sink.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <spdlog/sinks/base_sink.h>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace vg::log {
namespace {

class FdSink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    explicit FdSink(int fd) : fd_(fd) {}
    ~FdSink() override { ::close(fd_); }
    FdSink(const FdSink&) = delete;
    FdSink& operator=(const FdSink&) = delete;

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        const char* data = line.data();
        size_t left = line.size();
        while (left > 0) {
            const ssize_t written = ::write(fd_, data, left);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return;  // a full disk loses log lines, never the game
            data += written;
            left -= static_cast<size_t>(written);
        }
    }
    void flush_() override {}  // every line is written through at once

  private:
    int fd_;
};

}  // namespace

std::shared_ptr<spdlog::sinks::sink> OpenFileSink(const std::filesystem::path& file,
                                                  std::string& reason) {
    // Non-blocking, so a planted pipe without a reader fails here instead of hanging the start.
    const int fd = ::open(
        file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        reason = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = "not a regular file";
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, O_APPEND);
    return std::make_shared<FdSink>(fd);
}

}  // namespace vg::log
