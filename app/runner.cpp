/*
 * Builds the game world from the parsed options, drives it frame by frame and turns the outcome
 * into an exit code. Setup has to succeed before Run is called; Run then picks the headless or the
 * windowed loop, and both hand each frame to PlayFrame, which takes scripted input from the
 * player, carries out its instant commands and steps the world. A failed instant command is
 * remembered in failed_ until Finish reports it. Shutdown closes the run by notifying the game,
 * saving the preferences and destroying the world, in that order.
 */
#include "app/runner.hpp"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>

#include "app/frame_pacer.hpp"
#include "app/script/script_parser.hpp"
#include "app/script/script_player.hpp"
#include "app/state_dump.hpp"
#include "app/window_state.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/backend/sdl/sdl_platform.hpp"
#include "engine/core/log.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/speech/speaker.hpp"
#include "engine/text/localization.hpp"
#include "game/debug/debug_panel.hpp"
#include "game/debug/tuning_options.hpp"
#include "game/services/game_services.hpp"

namespace vg::app {

Runner::Runner(Options options) : options_(std::move(options)) {}

// Covers a runner whose Run was never reached, for example after a failed Setup. After Run the
// world is already gone and this does nothing.
Runner::~Runner() { Shutdown(); }

// The order matters: logging comes first so that later steps can report, the services and tuning
// values come before the first scene so that it starts with them in place. A false return can
// leave a world behind, which the destructor shuts down.
bool Runner::Setup() {
    log::Level level = log::Level::Info;
    log::ParseLevel(options_.logLevel, level);
    log::SetMinimumLevel(level);
    std::error_code ec;
    std::filesystem::create_directories(options_.saveDir, ec);
    // Not fatal: the run goes on without a log file. If the preferences can't be written at the
    // end either, Run reports that through its exit code.
    if (ec)
        log::Error("Cannot create the save directory " + options_.saveDir.string() + ": " +
                   ec.message());
    else
        log::OpenFile(options_.saveDir / "veldgrim.log");

    // The runner keeps its own share of the store beside the world's, because Shutdown and
    // WriteDump use it directly. The error handler is set before Load so that problems in reading
    // are logged too.
    prefs_ = std::make_shared<Preferences>(options_.saveDir);
    prefs_->onError = [](const std::string& m) { log::Error(m); };
    prefs_->Load();

    WorldConfig config;
    config.dataDir = options_.dataDir;
    config.deterministicLoads = options_.headless;
    world_ = std::make_unique<World>(config);
    world_->SetService(prefs_);  // the game's one preferences store
    Application& app = world_->App();
    app.SetHeadless(options_.headless);
    app.SetDevelopmentBuild(options_.dev);
    app.SetScreenSize({options_.width, options_.height});
    if (options_.seed) app.Seed(*options_.seed);

    localization_ = std::make_shared<Localization>();
    localization_->onWarning = [](const std::string& m) { log::Warning(m); };
    // A table that fails to load is logged and the game still starts, unlike a bad --tune value
    // below, which ends the setup.
    for (const auto& e : localization_->LoadTables(options_.dataDir / "text"))
        log::Error(e.Message());
    world_->SetService(localization_);
    localization_->ApplyDeviceLanguage(options_.language);

    InstallGameServices();

    // ParseOptions checked only the NAME=VALUE form; an unknown name or a value that doesn't fit
    // is found here, and the first one stops the setup.
    for (const auto& [name, value] : options_.tunes) {
        std::string error;
        if (!veldgrim::TuningOptions::Current().SetFromText(name, value, &error)) {
            log::Error("--tune: " + error);
            return false;
        }
    }

    return LoadFirstScene();
}

void Runner::InstallGameServices() {
    // A run that names none of the services' options plays without game services: nobody to
    // sign in, nothing reaches a cloud.
    const Options& o = options_;
    // The cloud directory counts only when the user gave it, since the resolved path is always
    // filled in. An explicit latency of 0 looks the same as none, so on its own it installs
    // nothing.
    if (!o.playerId && !o.cloudDirGiven && o.servicesLatency == 0 && o.servicesFail.empty()) return;
    veldgrim::GameServicesConfig services;
    services.playerId = options_.playerId;
    services.cloudDir = options_.cloudDir;
    services.deviceDir = options_.saveDir;
    services.dataDir = options_.dataDir;
    services.latencySeconds = options_.servicesLatency;
    for (const std::string& operation : options_.servicesFail)
        if (auto parsed = veldgrim::ParseServiceOperation(operation))
            services.failures.insert(*parsed);
    // Without the console's configuration the services know no achievements; the game still runs.
    if (const veldgrim::ServicesData* data = veldgrim::ServicesData::Of(options_.dataDir))
        services.achievements = data->achievements;
    veldgrim::GameServices::Install(*world_, std::move(services));
}

// A scene file wins over the list and doesn't need it, so a missing list is an error only when the
// scene has to come from it. The list is still loaded first when it exists.
bool Runner::LoadFirstScene() {
    SceneManager& scenes = world_->Scenes();
    std::filesystem::path list = options_.dataDir / "scenes.json";
    bool haveList = std::filesystem::exists(list) && scenes.LoadSceneList(list);
    if (options_.sceneFile) return scenes.LoadSceneFile(*options_.sceneFile);
    if (!haveList) {
        log::Error("No scene list at " + list.string() + " (use --scene-file or --data-dir)");
        return false;
    }
    // Without --scene the run starts at index 0 of the list.
    return scenes.LoadSceneNow(options_.scene.value_or(0));
}

// Input goes in before Step, so the world sees it in the same frame. A frame carries at most one
// pointer event, which is why a scripted tap needs two frames, a press and then a release.
void Runner::StepFrame(const FrameInput& input, float dt) {
    Input& in = world_->GetInput();
    const glm::vec2 p(input.pointer.x, input.pointer.y);
    switch (input.pointer.kind) {
        case PointerEventKind::Press:
            in.PointerDown(p);
            break;
        case PointerEventKind::Move:
            in.PointerMove(p);
            break;
        case PointerEventKind::Release:
            in.PointerUp(p);
            break;
        case PointerEventKind::None:
            break;
    }
    for (const std::string& key : input.keys) {
        // Down and up are both sent before the step, so a scripted key can't be held over several
        // frames.
        in.KeyDown(key);
        in.KeyUp(key);
    }
    world_->Step(dt);
}

// Serves both the script's dump command and the closing dump. An existing file is replaced, and
// "-" writes to stdout.
bool Runner::WriteDump(const std::string& target) {
    std::string text = DumpState(*world_, prefs_->All()).dump(2) + "\n";
    if (target == "-") {
        std::cout << text << std::flush;
        return true;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text;
    // A file that could not be opened leaves the stream in a failed state, so this one test after
    // writing covers that case too.
    if (!out) {
        log::Error("Cannot write the state dump to " + target);
        return false;
    }
    return true;
}

// For a script command this runs before the world steps, so the picture shows what earlier frames
// left; Finish calls it after the last step.
bool Runner::TakeScreenshot(const std::filesystem::path& file) {
    std::string error;
    if (Renderer::Of(*world_).SaveScreenshot(file, &error)) return true;
    log::Error("Cannot save screenshot " + file.string() + ": " + error);
    return false;
}

// Picks a branch at compile time from the command's type and returns whether the command worked;
// PlayFrame decides what a failure means. A type added to InstantAction needs a branch of its own,
// or it would fall through to the final return and count as done.
bool Runner::RunInstant(const ScriptInstant& instant, FrameInput& frame, ScriptPlayer* player) {
    return std::visit(
        [&](const auto& a) -> bool {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, DumpCommand>)
                return WriteDump(a.file);
            else if constexpr (std::is_same_v<A, ScreenshotCommand>)
                return TakeScreenshot(a.file);
            else if constexpr (std::is_same_v<A, TuneCommand>) {
                std::string error;
                if (veldgrim::TuningOptions::Current().SetFromText(a.name, a.value, &error))
                    return true;
                // Instants come only from player_, which LoadScript creates only for a given
                // script, so options_.script holds a value wherever it is read here.
                log::Error(options_.script->string() + ":" + std::to_string(instant.line) + ": " +
                           error);
                return false;
            } else if constexpr (std::is_same_v<A, AnswerDialogCommand>) {
                // The cast gives null when the current platform is not a HeadlessPlatform, and the
                // command then fails just as it does with no dialog open.
                auto* platform = dynamic_cast<HeadlessPlatform*>(&world_->App().GetPlatform());
                // Indexed by the numeric value of DialogAnswer, so the entries must keep that
                // enum's order: Cancel is 3 and picks Cancelled.
                static constexpr AlertAnswer kAnswers[] = {
                    AlertAnswer::Positive, AlertAnswer::Negative, AlertAnswer::Neutral,
                    AlertAnswer::Cancelled};
                if (platform && platform->AnswerAlert(kAnswers[static_cast<int>(a.answer)]))
                    return true;
                log::Error(options_.script->string() + ":" + std::to_string(instant.line) +
                           ": answer-dialog, but no dialog is open");
                return false;
            } else if constexpr (std::is_same_v<A, TapWorldCommand>) {
                Camera* camera = Camera::Main(*world_);
                if (!camera) {
                    log::Error(options_.script->string() + ":" + std::to_string(instant.line) +
                               ": tap-world needs a main camera");
                    return false;
                }
                glm::vec3 screen = camera->WorldToScreenPoint({a.x, a.y, 0.0f});
                // Writes the press into the frame PlayFrame is about to step, so it takes effect
                // at once; the player queues the release for the next frame.
                if (player) player->InjectTap(frame, screen.x, screen.y);
                return true;
            }
            return true;
        },
        instant.action);
}

namespace {

// The input sees keys by the names SDL reports: a name SDL spells otherwise ("escape", "F13x")
// would reach no one, so the script line is bad.
bool IsReportedKeyName(const std::string& name) {
    // Looks the name up and back again. "escape" finds the Escape key, but its name returns as
    // "Escape" and the comparison fails; "F13x" finds no key at all.
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    return key != SDLK_UNKNOWN && name == SDL_GetKeyName(key);
}

}  // namespace

// No script counts as success and leaves player_ null, which the rest of the class reads as a
// script already finished. On false, both loops return 2 before any frame has run.
bool Runner::LoadScript() {
    if (!options_.script) return true;
    ScriptParseOptions parseOptions;
    parseOptions.isKnownKey = IsReportedKeyName;
    // Tried on a scratch copy, so a bad `tune` line stops the run before its first frame.
    parseOptions.checkTune = [](const std::string& name, const std::string& value) {
        veldgrim::TuningOptions scratch;
        std::string error;
        scratch.SetFromText(name, value, &error);
        // An empty reason accepts the line; any other text makes it a parse error.
        return error;
    };
    ScriptParseResult parsed = LoadScriptFile(*options_.script, parseOptions);
    if (!parsed.Ok()) {
        log::Error(parsed.error->Message());
        return false;
    }
    // The player counts time in frames of options_.dt, in a window as well, where the real frame
    // time differs: "wait 1" at 1/60 is 60 frames on any display. It throws unless dt is finite
    // and positive, which the check on --dt ensures.
    player_ = std::make_unique<ScriptPlayer>(std::move(parsed.commands), options_.dt);
    return true;
}

// The limit is a number of frames even for --seconds: 2 seconds at a dt of 1/60 is 120 frames,
// which a window at 144 Hz gets through in under a second.
long long Runner::FrameLimit() const {
    if (options_.frames) return *options_.frames;
    if (options_.seconds) return FramesForSeconds(*options_.seconds, options_.dt);
    return -1;
}

bool Runner::ScriptDone() const { return !player_ || player_->Done(); }

// Runs the frame's instants in script order and then steps the world. On false the world has not
// been stepped for this frame.
bool Runner::PlayFrame(float dt) {
    FrameInput input;
    if (player_ && !player_->Done()) player_->Next(input);
    // RunInstant gets the same `input` and may fill in its pointer, so it must not add or remove
    // instants while this loop walks them.
    for (const ScriptInstant& instant : input.instants) {
        if (RunInstant(instant, input, player_.get())) continue;
        // A tuning value the game doesn't have is a bad script line: stop like the parser would.
        if (std::holds_alternative<TuneCommand>(instant.action)) return false;
        // The run goes on after such a failure, and Finish turns the flag into exit code 1.
        failed_ = true;
    }
    StepFrame(input, dt);
    return true;
}

// Both outputs are attempted even if the first fails. A run stopped by a bad tune line returns 2
// without coming here, so it writes neither.
int Runner::Finish() {
    if (options_.screenshot && !TakeScreenshot(*options_.screenshot)) failed_ = true;
    if (options_.dumpState && !WriteDump(*options_.dumpState)) failed_ = true;
    return failed_ ? 1 : 0;
}

int Runner::RunHeadless() {
    if (!LoadScript()) return 2;
    const long long limit = FrameLimit();
    for (long long frame = 0;; ++frame) {
        if (world_->App().QuitRequested()) break;
        // With a limit, the script's length doesn't matter: a longer script is cut off and a
        // shorter one is followed by idle frames. Without a limit the script's end stops the run,
        // so with neither no frame is played and Finish still writes its outputs.
        if (limit >= 0 ? frame >= limit : ScriptDone()) break;
        // Each frame gets the same dt and nothing waits for the clock, so simulated time doesn't
        // depend on the machine's speed.
        if (!PlayFrame(static_cast<float>(options_.dt))) return 2;
    }
    return Finish();
}

void Runner::RememberWindow(const SdlBackend& backend) {
    WindowState state;
    state.size = backend.WindowedSize();
    state.fullscreen = backend.Fullscreen();
    WriteWindowState(*prefs_, state);  // saved with everything else when the run shuts down
}

int Runner::RunWindowed() {
    WindowSettings settings;
    settings.size = {options_.width, options_.height};
    const std::optional<WindowState> stored = ReadWindowState(*prefs_);
    // An explicit --resolution sets aside the whole stored state, the fullscreen mode as well as
    // the size.
    if (stored && !options_.resolutionGiven) {
        settings.size = stored->size;
        settings.fullscreen = stored->fullscreen;
    }
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Open(settings, &error);
    if (!backend) {
        log::Error("Cannot open the game window: " + error + " (use --headless without a display)");
        return 1;
    }
    // Leaving here needs no change of platform, because the SDL one is installed only after the
    // script has loaded.
    if (!LoadScript()) return 2;
    Application& app = world_->App();
    app.SetPlatform(std::make_unique<SdlPlatform>(*world_, backend->Window()));
    // Replaces the size from the options with the drawable's, which can differ from the window's
    // on a high-density display.
    app.SetScreenSize(backend->DrawableSize());
    // Captions read aloud go to the real synthesiser only in a window: headless runs record them.
    SpeechOutput::Of(*world_).SetSpeaker(MakeSystemSpeaker());
    Renderer& renderer = Renderer::Of(*world_);
    renderer.SetRecordEveryFrame(true);
    // FramePacer clamps the rate to between 24 and 500 Hz: 60 Hz gives a period of about 16.2 ms,
    // and a rate of 0 would give about 40 ms.
    FramePacer pacer(backend->RefreshRate());
    const int debugPanel = options_.dev ? veldgrim::DebugPanel::Add() : 0;

    // Stays negative when the loop ends normally, which leaves the exit code to Finish; a bad tune
    // line sets it to 2.
    int code = -1;
    const long long limit = FrameLimit();
    auto last = std::chrono::steady_clock::now();
    // Unlike the headless loop, this one doesn't end with the script: without a limit it runs
    // until the window is closed or the game asks to quit.
    for (long long frame = 0; limit < 0 || frame < limit; ++frame) {
        pacer.StartFrame();
        if (!backend->PumpEvents(*world_) || world_->App().QuitRequested()) break;
        auto now = std::chrono::steady_clock::now();
        // Measured from the same point in the previous frame, so it includes that frame's
        // presenting and sleeping. The first frame gets a value near zero, since `last` is set
        // just before the loop.
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (!PlayFrame(dt)) {
            code = 2;
            break;
        }
        backend->Present(renderer.List());  // only a frame that changed reaches the screen
        pacer.FinishFrame();
    }
    // Needs the open window, and has to come before Shutdown, which writes the preferences to
    // disk.
    RememberWindow(*backend);
    veldgrim::DebugPanel::Remove(debugPanel);
    if (code < 0) code = Finish();
    // The SDL services hold the window: hand back to the recording ones before it closes.
    world_->App().SetPlatform(std::make_unique<HeadlessPlatform>());
    return code;
}

// Shuts down here and not in the destructor, so that a failed save can still change the exit code.
// It replaces only a 0: a run that already failed with 1 or 2 keeps its code.
int Runner::Run() {
    int code = options_.headless ? RunHeadless() : RunWindowed();
    // Progress that did not reach the disk is a failed run, whatever else went well.
    if (!Shutdown() && code == 0) code = kUnsavedExitCode;
    return code;
}

bool Runner::Shutdown() {
    // Makes a second call harmless, and covers a runner that was never set up. Setup creates
    // prefs_ before world_, so a world implies a store to save.
    if (!world_) return true;
    // The notification comes before the save so that anything the game stores while quitting is
    // still written.
    world_->NotifyQuit();
    const bool saved = prefs_->Save();
    world_.reset();
    return saved;
}

}  // namespace vg::app
