/*
 * Builds a shell command line for the headless program, runs it through a pipe and keeps its exit
 * code and output. ProgramRun adds a scratch directory around that: Script or ScriptFile fills it
 * before Run, and Dump and Shot read from it what the run wrote. Until the first Run the exit code
 * is -1, so Ok is false.
 */
#include "tests/support/program_run.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace veldgrim::test {

namespace fs = std::filesystem;

ProgramResult RunCommand(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string output;
    std::array<char, 4096> buffer{};
    size_t n;
    // The pipe is drained to its end before pclose, or a program with much output would block on a
    // full pipe while being waited for.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

namespace {

std::string Program() { return std::string(VELDGRIM_BINARY) + " --headless"; }

}  // namespace

ProgramResult RunProgram(const fs::path& saveDir, const std::string& options) {
    // LANGUAGE, LC_ALL and LC_MESSAGES outrank LANG, so they are removed for LANG=C to count.
    return RunCommand("env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C " + Program() +
                      " --save-dir " + saveDir.string() + " " + options);
}

ProgramRun::ProgramRun(const std::string& tag, Options options)
    : dir_(tag), options_(std::move(options)) {}

fs::path ProgramRun::SaveDir() const {
    return options_.saveDir.empty() ? dir_ / "save" : options_.saveDir;
}

void ProgramRun::Script(std::string text) {
    const std::string dir = Dir().string();
    // The search goes on behind the inserted path, so a directory name that itself held $DIR would
    // not be replaced again.
    for (size_t at = 0; (at = text.find("$DIR", at)) != std::string::npos; at += dir.size())
        text.replace(at, 4, dir);
    std::ofstream out(dir_ / "script.txt");
    out << text;
    EXPECT_TRUE(out.good()) << "cannot write " << dir_ / "script.txt";
    // Stays set, so each later Run passes the script too.
    script_ = true;
}

void ProgramRun::ScriptFile(const fs::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::stringstream text;
    text << in.rdbuf();
    Script(text.str());
}

bool ProgramRun::Run(const std::string& options) {
    command_ = Program();
    if (options_.shippedData) command_ += " --data-dir " + std::string(VELDGRIM_DATA_DIR);
    command_ += " --save-dir " + SaveDir().string();
    if (script_) command_ += " --script " + (dir_ / "script.txt").string();
    if (!options.empty()) command_ += " " + options;
    result_ = RunCommand(command_);
    return Ok();
}

nlohmann::json ProgramRun::Dump(const std::string& file) const {
    std::ifstream in(dir_ / file);
    // A missing file gives null, but a malformed one makes the parser throw.
    return in ? nlohmann::json::parse(in) : nlohmann::json();
}

std::shared_ptr<vg::Surface> ProgramRun::Shot(const std::string& file) const {
    std::string error;
    auto shot = vg::Surface::LoadPng(dir_ / file, &error);
    // The failed expectation does not stop the test, so the caller still gets a null pointer and
    // must check it.
    EXPECT_TRUE(shot) << error;
    return shot;
}

}  // namespace veldgrim::test
