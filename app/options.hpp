#pragma once
// The command line of the veldgrim program.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vg::app {

struct Options {
    bool headless = false;
    std::filesystem::path saveDir;  // resolved: never empty after Parse
    std::filesystem::path dataDir;  // resolved
    std::optional<int> scene;
    std::optional<std::filesystem::path> sceneFile;
    int width = 1280, height = 720;
    std::string language;
    std::optional<unsigned> seed;
    double dt = 1.0 / 60.0;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> script;
    std::optional<std::string> dumpState;  // "-" is stdout
    std::optional<std::filesystem::path> screenshot;
    bool dev = false;
    std::vector<std::pair<std::string, std::string>> tunes;
    std::string logLevel = "info";
};

struct ParseOutcome {
    std::optional<Options> options;  // none: exit with `exitCode` (help printed or error)
    int exitCode = 0;
};

ParseOutcome ParseOptions(int argc, char** argv);

// $XDG_DATA_HOME/veldgrim, else ~/.local/share/veldgrim.
std::filesystem::path DefaultSaveDir();
// $VELDGRIM_DATA_DIR, else the source tree's data/, else ./data.
std::filesystem::path DefaultDataDir();

}  // namespace vg::app
