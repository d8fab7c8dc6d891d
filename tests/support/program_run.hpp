#pragma once
// The game program run headless as a player would start it, in a scratch directory: an input
// script written there (with $DIR standing for the directory), the command line options of the
// test, and what the run leaves behind read back: its exit code, its output, its JSON dumps and
// its PNG screenshots.
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/surface.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim::test {

// The exit code (-1 when the program did not exit by itself) and standard output and error.
struct ProgramResult {
    int exitCode;
    std::string output;
};

// Runs a shell command; its exit code and everything it printed, standard error included.
ProgramResult RunCommand(const std::string& command);

// One headless run of the program on a save directory, with `options` added to its command line.
// The environment names no device language, so the game takes English.
ProgramResult RunProgram(const std::filesystem::path& saveDir, const std::string& options);

class ProgramRun {
  public:
    struct Options {
        // Passes the shipped data directory on the command line.
        bool shippedData = true;
        // Empty: save/ in the scratch directory.
        std::filesystem::path saveDir;
    };

    explicit ProgramRun(const std::string& tag) : ProgramRun(tag, Options{}) {}
    ProgramRun(const std::string& tag, Options options);
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    const std::filesystem::path& Dir() const { return dir_.Path(); }
    std::filesystem::path SaveDir() const;
    // Writes the input script (script.txt) with every $DIR replaced by the scratch directory;
    // the next Run passes it.
    void Script(std::string text);
    // Reads the script from a file, then as Script.
    void ScriptFile(const std::filesystem::path& file);
    // Runs the program; true when it exited with 0.
    bool Run(const std::string& options = {});

    bool Ok() const { return result_.exitCode == 0; }
    int ExitCode() const { return result_.exitCode; }
    const std::string& Output() const { return result_.output; }
    // The command line of the last run, for failure messages.
    const std::string& Command() const { return command_; }
    // A JSON file the run wrote in the scratch directory; null when it is missing.
    nlohmann::json Dump(const std::string& file) const;
    // A screenshot the run wrote in the scratch directory; fails the test when it cannot be read.
    std::shared_ptr<vg::Surface> Shot(const std::string& file) const;

  private:
    ScratchDir dir_;
    Options options_;
    bool script_ = false;
    std::string command_;
    ProgramResult result_{-1, ""};
};

}  // namespace veldgrim::test
