/*
 * Sends each line that reaches the minimum level to a bounded list of recent lines, the current
 * capture, the stderr logger and the file logger, where present. All of these hang off one State,
 * whose mutex is held for the whole of a write, so every destination gets the lines in the same
 * order. Captures form a stack through their previous pointers and must be destroyed in reverse
 * order of creation.
 */
#include "engine/core/log.hpp"

#include "engine/core/log_file_sink.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <deque>
#include <mutex>

namespace vg::log {
namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    std::deque<Line> recent;
    Level minimum = Level::Info;
    Capture* capture = nullptr;
};

constexpr size_t kRecentLines = 200;

State& Get() {
    static State state;
    if (!state.console) {
        state.console = spdlog::stderr_color_mt("veldgrim");
        state.console->set_pattern("[%l] %v");
        // Opens spdlog's own filter fully, which leaves the minimum level tested in Write as the
        // one that decides.
        state.console->set_level(spdlog::level::trace);
    }
    return state;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    if (level < s.minimum) return;
    s.recent.push_back({level, std::string(message)});
    // One line in, at most one out: the 201st line pushes out the first.
    if (s.recent.size() > kRecentLines) s.recent.pop_front();
    bool quiet = false;
    if (s.capture) {
        // With nested captures the newest one alone records the line, and its quiet flag alone
        // counts.
        s.capture->lines_.push_back({level, std::string(message)});
        quiet = s.capture->quiet_;
    }
    // The message goes in as an argument, not as the format, so braces in it are printed as they
    // are. Quiet affects the console but not the file.
    if (!quiet) s.console->log(ToSpd(level), "{}", message);
    if (s.file) s.file->log(ToSpd(level), "{}", message);
}

void Info(std::string_view message) { Write(Level::Info, message); }
void Warning(std::string_view message) { Write(Level::Warning, message); }
void Error(std::string_view message) { Write(Level::Error, message); }

void OpenFile(const std::filesystem::path& file) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    // The earlier file is let go before the new one is tried, so a failed open leaves the log
    // without a file.
    s.file.reset();
    std::string reason;
    auto sink = OpenFileSink(file, reason);
    if (!sink) {
        // Goes straight to the console logger: Error() would lock the mutex already held here and
        // deadlock.
        s.console->error("cannot open log file {}: {}", file.string(), reason);
        return;
    }
    // Not registered by name: a second file sink replaces this one without a clash.
    s.file = std::make_shared<spdlog::logger>("veldgrim-file", std::move(sink));
    s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    s.file->set_level(spdlog::level::trace);
}

void SetMinimumLevel(Level level) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

// Matches lower-case names exactly and leaves `out` untouched when it returns false.
bool ParseLevel(std::string_view name, Level& out) {
    if (name == "info")
        out = Level::Info;
    else if (name == "warning" || name == "warn")
        out = Level::Warning;
    else if (name == "error")
        out = Level::Error;
    else
        return false;
    return true;
}

std::string_view LevelName(Level level) {
    switch (level) {
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "info";
}

std::vector<Line> RecentLines(size_t max) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    // With 200 lines held and `max` 50, copying starts at index 150. The comparison keeps the
    // unsigned subtraction from wrapping when fewer lines are held than asked for.
    size_t start = s.recent.size() > max ? s.recent.size() - max : 0;
    return {s.recent.begin() + static_cast<std::ptrdiff_t>(start), s.recent.end()};
}

Capture::Capture(bool quiet) : quiet_(quiet) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    previous_ = s.capture;
    s.capture = this;
}

Capture::~Capture() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.capture = previous_;
}

bool Capture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool Capture::Contains(Level level, std::string_view fragment) const {
    for (const Line& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
size_t Capture::Count(std::string_view fragment) const {
    size_t n = 0;
    for (const Line& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace vg::log
