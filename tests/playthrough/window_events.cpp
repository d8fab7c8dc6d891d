#include "tests/playthrough/window_events.hpp"

#include <string>

#include <gtest/gtest.h>

#include "engine/render/renderer.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/support/display_lock.hpp"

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
