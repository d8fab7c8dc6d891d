/*
 * Turns the command line into a resolved Options value, or into an exit code when the program
 * should stop at once. ParseOptions lets CLI11 fill an Options and some local strings, then checks
 * what CLI11 can't (the resolution, the tuning pairs, the service operations) and settles the
 * directories. The two Default functions supply a save or data directory that was not given, going
 * through environment variables and known places in order. The validators in between guard the
 * numeric options that later drive frame counts and waiting times.
 */
#include "app/options.hpp"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "game/services/game_services.hpp"

namespace vg::app {

// Falls through to the next place when a variable is unset. The result is a path only: nothing
// here creates the directory, which Runner::Setup does later.
std::filesystem::path DefaultSaveDir() {
    // A variable set to nothing counts as unset; otherwise the save directory would become a
    // relative path under the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "veldgrim";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "veldgrim";
    return std::filesystem::current_path() / "save";
}

std::filesystem::path DefaultDataDir() {
    // Taken as it is, without a check that the directory exists, so a mistyped value is not
    // covered up by one of the fallbacks below.
    if (const char* env = std::getenv("VELDGRIM_DATA_DIR"); env && *env) return env;
    // The overloads taking an error code don't throw: where /proc is missing, the link can't be
    // read and the search goes on with the source tree.
    std::error_code ec;
    // An installed program: the data installed beside it, wherever it is started from.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // The configured path is relative to the program's own directory. Any ".." in it is folded
        // as text, so /opt/bin joined with ../data would become /opt/data.
        const std::filesystem::path installed =
            (exe.parent_path() / VELDGRIM_DATA_FROM_BIN).lexically_normal();
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
    // A program in its build tree: the sources' data.
    std::filesystem::path source = std::filesystem::path(VELDGRIM_SOURCE_DIR) / "data";
    if (std::filesystem::is_directory(source, ec)) return source;
    // The last resort is relative to the working directory and is not checked; a wrong guess shows
    // up later, when the game data is loaded.
    return "data";
}

namespace {

// CLI11's ranges let NaN through (every comparison with it is false): a NaN frame time or limit
// would crash the script player or run for ever, and a NaN latency would hold every answer back.
CLI::Validator FiniteAtLeast(double least, bool inclusive) {
    // Both wordings name 0 as the bound, which fits the two validators built below; another value
    // of `least` would need its own text.
    const std::string wanted = inclusive ? "a number of at least 0" : "a number above 0";
    return CLI::Validator(
        [least, inclusive, wanted](std::string& input) -> std::string {
            double value = 0;
            const bool parsed = CLI::detail::lexical_cast(input, value);
            // The finiteness test turns away NaN and both infinities before the comparisons
            // matter. With a least of 0, an input of 0 passes the inclusive form and fails the
            // exclusive one.
            if (!parsed || !std::isfinite(value) || value < least || (!inclusive && value == least))
                return "expected " + wanted + ", got \"" + input + "\"";
            // An empty string is CLI11's sign that the value is accepted; any other text becomes
            // the error message.
            return {};
        },
        inclusive ? "NONNEGATIVE" : "POSITIVE");
}

const CLI::Validator kNonNegative = FiniteAtLeast(0, true);
const CLI::Validator kPositive = FiniteAtLeast(0, false);

}  // namespace

// Every failure returns no options and code 2 after printing a message to the user, while help and
// version requests return no options and code 0. A caller must therefore look at `options` before
// using it, not at the exit code alone.
ParseOutcome ParseOptions(int argc, char** argv) {
    Options o;
    CLI::App cli{"Veldgrim — a point-and-click adventure"};
    cli.set_version_flag("--version", std::string("veldgrim ") + VELDGRIM_VERSION,
                         "Print the version and exit");
    // These are parsed as plain text first, so that an empty string can stand for "not given" when
    // the paths and optional fields are filled in at the end.
    std::string saveDir, dataDir, resolution, sceneFile, script, screenshot, dump, playerId,
        cloudDir;
    std::vector<std::string> servicesFail;
    std::vector<std::string> tunes;
    cli.add_flag("--headless", o.headless, "Run without a window (tests, replays, screenshots)");
    cli.add_option("--save-dir", saveDir, "Directory of prefs.json and veldgrim.log");
    cli.add_option("--data-dir", dataDir, "Directory of the game data");
    // The handle is kept so that --scene-file can exclude it: a run starts from a list index or
    // from a file, not both. --frames and --seconds are tied in the same way below.
    auto* sceneOpt =
        cli.add_option("--scene", o.scene, "Start in the scene of this index")->check(kNonNegative);
    cli.add_option("--scene-file", sceneFile, "Start in this scene file")->excludes(sceneOpt);
    cli.add_option("--resolution", resolution, "Screen size WxH (default 1280x720)");
    cli.add_option("--language", o.language, "Device language code (e.g. en, pl)");
    cli.add_option("--seed", o.seed, "Seed of the random source");
    cli.add_option("--dt", o.dt, "Headless frame time in seconds (default 1/60)")->check(kPositive);
    auto* framesOpt =
        cli.add_option("--frames", o.frames, "Stop after this many frames")->check(kNonNegative);
    cli.add_option("--seconds", o.seconds, "Stop after this many seconds of frames")
        ->check(kNonNegative)
        ->excludes(framesOpt);
    cli.add_option("--script", script, "Input script to play");
    cli.add_option("--dump-state", dump, "Write the state dump here at the end (- for stdout)");
    cli.add_option("--screenshot", screenshot, "Save a PNG of the last frame");
    cli.add_flag("--dev", o.dev, "Development build: debug panel and tools");
    cli.add_option("--tune", tunes, "Set a tuning value NAME=VALUE (repeatable)");
    cli.add_option("--log-level", o.logLevel, "info, warning or error")
        ->check(CLI::IsMember({"info", "warning", "error"}));
    cli.add_option("--player-id", playerId,
                   "Sign in to the game services as this local player (default: signed out)");
    cli.add_option("--cloud-dir", cloudDir,
                   "Directory of the game services' saved games and achievements "
                   "(default: cloud/ in the save directory)");
    cli.add_option("--services-latency", o.servicesLatency,
                   "Seconds before each game-services answer arrives (default 0: the next frame)")
        ->check(kNonNegative);
    cli.add_option("--services-fail", servicesFail,
                   "Make a game-services operation fail: signin, player, open, commit, list or "
                   "delete (repeatable, or comma-separated)")
        ->delimiter(',');
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help or the version asked for is a success; any other parse error is a bad command line.
        const int code = cli.exit(e);
        return {std::nullopt, code == 0 ? 0 : 2};
    }
    if (!resolution.empty()) {
        int w = 0, h = 0;
        char x = 0, extra = 0;
        // sscanf returns how many fields it filled, and `extra` is there to catch trailing text:
        // "1280x720" fills 3 and passes, "1280x720p" fills 4 and "1280" fills 1, so both are
        // refused.
        if (std::sscanf(resolution.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 ||
            (x != 'x' && x != 'X') || w <= 0 || h <= 0 || w > 16384 || h > 16384) {
            std::cerr << "--resolution: expected WxH with positive sizes, got \"" << resolution
                      << "\"\n";
            return {std::nullopt, 2};
        }
        o.width = w;
        o.height = h;
        o.resolutionGiven = true;
    }
    for (const std::string& t : tunes) {
        // The first '=' splits the pair, so "a=b=c" sets a to "b=c" and "a=" gives an empty value,
        // while "=5" has no name and is refused. Whether the name exists is checked in
        // Runner::Setup, against the tuning table.
        auto eq = t.find('=');
        if (eq == std::string::npos || eq == 0) {
            std::cerr << "--tune: expected NAME=VALUE, got \"" << t << "\"\n";
            return {std::nullopt, 2};
        }
        o.tunes.emplace_back(t.substr(0, eq), t.substr(eq + 1));
    }
    // Checked here so that a misspelt operation ends the program as a bad command line. The names
    // stay text in Options and are parsed again when the services are installed.
    for (const std::string& operation : servicesFail) {
        if (!veldgrim::ParseServiceOperation(operation)) {
            std::cerr << "--services-fail: expected signin, player, open, commit, list or delete, "
                         "got \""
                      << operation << "\"\n";
            return {std::nullopt, 2};
        }
    }
    o.servicesFail = servicesFail;
    // Asks whether the option was present instead of testing the string, so that an explicitly
    // empty id is an error and not a silent signed-out run.
    if (cli.count("--player-id")) {
        if (playerId.empty()) {
            std::cerr << "--player-id: the player id is empty\n";
            return {std::nullopt, 2};
        }
        o.playerId = playerId;
    }
    o.saveDir = saveDir.empty() ? DefaultSaveDir() : std::filesystem::path(saveDir);
    // Recorded before the default is filled in: afterwards cloudDir is never empty, and
    // Runner::InstallGameServices needs to know whether the user named one. The default is built
    // from saveDir, which has to be resolved first.
    o.cloudDirGiven = !cloudDir.empty();
    o.cloudDir = cloudDir.empty() ? o.saveDir / "cloud" : std::filesystem::path(cloudDir);
    o.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    if (!sceneFile.empty()) o.sceneFile = sceneFile;
    if (!script.empty()) o.script = script;
    if (!screenshot.empty()) o.screenshot = screenshot;
    if (!dump.empty()) o.dumpState = dump;
    return {o, 0};
}

}  // namespace vg::app
