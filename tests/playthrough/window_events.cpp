#include "tests/playthrough/window_events.hpp"

#include <fcntl.h>
#include <sys/file.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/renderer.hpp"
#include "tests/playthrough/chapter_run.hpp"

namespace veldgrim::test {

void PushButton(Uint32 type, glm::vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

void PushMotion(glm::vec2 at, bool held) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(at.x);
    e.motion.y = static_cast<int>(at.y);
    e.motion.state = held ? SDL_BUTTON_LMASK : 0;
    SDL_PushEvent(&e);
}

namespace {

// The window tests of a run share one virtual display, its pointer and its focus: one test's
// window opening over another's steals the focus and the pointer events of the other. Each test
// process takes the display for itself until it ends (the lock goes with the process).
void TakeTheDisplay() {
    static bool taken = false;
    if (taken) return;
    const char* display = std::getenv("DISPLAY");
    std::string name = "/tmp/veldgrim-tests-display";
    for (const char* c = display ? display : ""; *c; ++c)
        name += (*c >= '0' && *c <= '9') ? *c : '_';
    const int fd = open((name + ".lock").c_str(), O_RDWR | O_CREAT, 0666);
    if (fd >= 0 && flock(fd, LOCK_EX) == 0) taken = true;
}

}  // namespace

std::unique_ptr<vg::SdlBackend> OpenTestWindow() {
    TakeTheDisplay();
    std::string error;
    vg::WindowSettings settings;
    settings.size = {1280, 720};
    auto backend = vg::SdlBackend::Open(settings, &error);
    if (!backend) {
        ADD_FAILURE() << "cannot open the window: " << error;
        return backend;
    }
    // The new window maps under the display's real pointer, which the last test left somewhere:
    // the pointer's enter and motion events would arrive a moment later and move the game's
    // pointer in the middle of the test. Let them come, then drop them.
    for (int i = 0; i < 30; ++i) {
        SDL_PumpEvents();
        SDL_Delay(10);
    }
    SDL_FlushEvents(SDL_MOUSEMOTION, SDL_MOUSEWHEEL);
    return backend;
}

void ShowInWindow(vg::SdlBackend& backend, vg::World& world) {
    world.App().SetScreenSize(backend.DrawableSize());
    vg::Renderer::Of(world).SetRecordEveryFrame(true);
}

bool WindowFrames(vg::SdlBackend& backend, vg::World& world, int count) {
    for (int i = 0; i < count; ++i) {
        if (!backend.PumpEvents(world)) {
            ADD_FAILURE() << "the window closed";
            return false;
        }
        world.Step(kChapterFrame);
        backend.Present(vg::Renderer::Of(world).List());
    }
    return true;
}

}  // namespace veldgrim::test
