#pragma once
// The engine log: information, warning and error lines to stderr and to veldgrim.log in the save
// directory. Tests install a capture sink to assert on what was written.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vg::log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(Level level, std::string_view message);

// Adds a file sink (appending) next to the console one; replaces an earlier file sink. A symbolic
// link or anything but a regular file under that name is refused with an error on the console.
void OpenFile(const std::filesystem::path& file);
// Lines below this level are dropped everywhere (capture included).
void SetMinimumLevel(Level level);
bool ParseLevel(std::string_view name, Level& out);
std::string_view LevelName(Level level);

// The last lines written (up to a fixed number), for the state dump and bug reports.
std::vector<Line> RecentLines(size_t max);

// While alive, every line is also recorded here; console output is silenced when `quiet`.
class Capture {
  public:
    explicit Capture(bool quiet = true);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(Level level, std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

  private:
    friend void Write(Level, std::string_view);
    std::vector<Line> lines_;
    bool quiet_;
    Capture* previous_;
};

}  // namespace vg::log
