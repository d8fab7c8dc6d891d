#pragma once
// Sets up a world from the command line and drives it: headless with a fixed frame time and an
// optional input script, or (desktop build) in a window.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/options.hpp"
#include "app/script/frame_input.hpp"

namespace vg {
class World;
class Preferences;
class Localization;
class SdlBackend;
}  // namespace vg

namespace vg::app {

class ScriptPlayer;

class Runner {
  public:
    explicit Runner(Options options);
    ~Runner();

    // Creates the world, the stores and the first scene; false (with an error logged) when the
    // data is unusable.
    bool Setup();
    // Runs, then saves and tears the world down; returns the process exit code.
    int Run();
    // The exit code of a run whose last save could not be written.
    static constexpr int kUnsavedExitCode = 3;

    vg::World& GetWorld() { return *world_; }
    vg::Preferences& Prefs() { return *prefs_; }
    const Options& GetOptions() const { return options_; }

    // Carries out one frame of scripted input, then steps the world.
    void StepFrame(const FrameInput& input, float dt);
    bool WriteDump(const std::string& target);
    bool TakeScreenshot(const std::filesystem::path& file);

  private:
    int RunHeadless();
    int RunWindowed();
    // Stores the window's size and mode for the next run.
    void RememberWindow(const SdlBackend& backend);
    bool LoadFirstScene();
    // The desktop's game services, as the command line sets them up.
    void InstallGameServices();
    bool LoadScript();
    long long FrameLimit() const;  // -1: none
    bool ScriptDone() const;
    // One frame of scripted input and world; false when a bad script line stops the run.
    bool PlayFrame(float dt);
    int Finish();  // the closing screenshot and dump; the exit code
    bool RunInstant(const ScriptInstant& instant, FrameInput& frame, ScriptPlayer* player);
    // Notifies the quit and writes the last save; false when it could not be written.
    bool Shutdown();

    Options options_;
    std::shared_ptr<vg::Preferences> prefs_;
    std::unique_ptr<vg::World> world_;
    std::shared_ptr<vg::Localization> localization_;
    std::unique_ptr<ScriptPlayer> player_;
    bool failed_ = false;
};

}  // namespace vg::app
