#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode;
    std::string out;  // stdout and stderr together
};

RunResult RunGame(const std::string& args) {
    std::string cmd = std::string(VELDGRIM_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string out;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class AppCommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("veldgrim-cli-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Base() const { return "--headless --save-dir " + dir_.string() + " "; }
    std::string Fixture(const std::string& rel) const {
        return std::string(VELDGRIM_TEST_DIR) + "/fixtures/" + rel;
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name) << text;
    }
    fs::path dir_;
};

TEST_F(AppCommandLine, DumpsTheDocumentedStateOfAFixtureScene) {
    RunResult r = RunGame(Base() + "--scene-file " + Fixture("scenes/basic.json") +
                          " --frames 10 --dump-state -");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    auto start = r.out.find('{');
    ASSERT_NE(start, std::string::npos) << r.out;
    nlohmann::json dump = nlohmann::json::parse(r.out.substr(start));
    EXPECT_EQ(dump["frame"], 10);
    EXPECT_EQ(dump["scene"]["name"], "Basic");
    EXPECT_TRUE(dump.contains("preferences"));
    EXPECT_TRUE(dump.contains("log"));
    std::map<std::string, nlohmann::json> byPath;
    for (auto& o : dump["objects"])
        byPath[o["path"]] = o;
    ASSERT_TRUE(byPath.count("Room/Door"));
    EXPECT_EQ(byPath["Room/Door"]["layer"], "Interactive");
    EXPECT_EQ(byPath["Room/Door"]["position"], nlohmann::json({2.5, -1.0, 0.0}));
    EXPECT_EQ(byPath["Room/Lamp"]["activeSelf"], false);
    EXPECT_TRUE(fs::exists(dir_ / "veldgrim.log"));
}

TEST_F(AppCommandLine, BadInputFailsWithAClearMessageAndExitCode) {
    Write("bad.script", "wait 0.1\n# fine\ntap 10\n");
    Write("tune.script", "tune NoSuchValue 3\n");
    struct Case {
        std::string args;
        int exitCode;
        std::string message;
    };
    std::vector<Case> cases = {
        {"--scene-file " + Fixture("scenes/broken/camera_wrong_kind.json") + " --frames 1", 1,
         "camera_wrong_kind.json: /objects/0/components/0/OrthographicSize: expected number, got "
         "string"},
        {"--data-dir " + Fixture("data") + " --scene 9 --frames 1", 1,
         "Scene index 9 is outside the scene list (0..1)"},
        {"--scene-file " + Fixture("scenes/basic.json") + " --script " +
             (dir_ / "bad.script").string(),
         2, "bad.script:3:"},
        {"--scene-file " + Fixture("scenes/basic.json") + " --script " +
             (dir_ / "tune.script").string(),
         2, "tune.script:1: unknown tuning value \"NoSuchValue\""},
        {"--scene-file " + Fixture("scenes/basic.json") + " --tune ScrollSpeed=fast --frames 1", 1,
         "takes a number, got \"fast\""},
        {"--resolution 12x --frames 1", 2, "--resolution: expected WxH"},
    };
    for (const Case& c : cases) {
        RunResult r = RunGame(Base() + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.out;
        EXPECT_THAT(r.out, ::testing::HasSubstr(c.message)) << c.args;
    }
}

TEST_F(AppCommandLine, AnUnreadablePreferencesFileIsKeptAsideAndTheGameStarts) {
    Write("prefs.json", "{\"gameSettingsData\": \"{\\\"Music");
    RunResult r = RunGame(Base() + "--scene-file " + Fixture("scenes/basic.json") + " --frames 2");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    bool keptAside = false;
    for (auto& e : fs::directory_iterator(dir_))
        if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) keptAside = true;
    EXPECT_TRUE(keptAside);
    EXPECT_THAT(r.out, ::testing::HasSubstr("prefs.json"));
}

TEST_F(AppCommandLine, ScriptedTuneAndDumpRunBeforeTheirFrame) {
    Write("play.script", "frames 3\ntune HighlightCooldownSeconds 90\ndump " +
                             (dir_ / "mid.json").string() + "\nframes 2\n");
    RunResult r = RunGame(Base() + "--scene-file " + Fixture("scenes/basic.json") + " --script " +
                          (dir_ / "play.script").string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json mid = nlohmann::json::parse(std::ifstream(dir_ / "mid.json"));
    EXPECT_EQ(mid["frame"], 3);
}

}  // namespace
