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
    // --resolution given: the window opens at that size, not at the one it had last time.
    bool resolutionGiven = false;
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
    // The game services: the signed-in local profile (none: signed out), the cloud directory
    // (resolved: the save directory's cloud/ by default), the answers' latency and the
    // operations forced to fail ("signin", "player", "open", "commit", "list", "delete").
    std::optional<std::string> playerId;
    std::filesystem::path cloudDir;
    bool cloudDirGiven = false;
    double servicesLatency = 0;
    std::vector<std::string> servicesFail;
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
