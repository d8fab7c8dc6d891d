// A game controller in a real window (a virtual display in the test runs), through SDL's virtual
// controller: plugged in during play, its shoulder button jumps the cursor to an object and names
// it, A takes it, the stick moves the cursor, and the name is read aloud for real by espeak-ng;
// unplugged, the game goes on without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/speech/system_speaker.hpp"
#include "game/core/game_controller.hpp"
#include "game/input/hover_name_label.hpp"
#include "game/inventory/inventory.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/playthrough/window_events.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

class PadWindow : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under Xvfb)";
        // Other window tests share the virtual display and may hold its focus; SDL drops a
        // controller's events while the window is in the background unless told otherwise.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        backend_ = test::OpenTestWindow();
        ASSERT_TRUE(backend_);
        test::ShowInWindow(*backend_, run_.World());
        run_.World().App().SetHeadless(false);
        std::string error;
        ASSERT_TRUE(run_.World().Scenes().LoadSceneNow(1, &error)) << error;
        Frames(2);
    }
    void TearDown() override {
        if (pad_) SDL_JoystickClose(pad_);
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    }
    void Frames(int count) { ASSERT_TRUE(test::WindowFrames(*backend_, run_.World(), count)); }
    void Press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad_, button, SDL_PRESSED);
        Frames(1);
        SDL_JoystickSetVirtualButton(pad_, button, SDL_RELEASED);
        Frames(3);
    }

    std::unique_ptr<vg::SdlBackend> backend_;
    test::ScratchDir dir_{"pad-window"};
    test::ChapterRun run_{dir_ / "save"};
    int device_ = -1;
    SDL_Joystick* pad_ = nullptr;
};

TEST_F(PadWindow, AControllerPluggedInDuringPlayPlaysTheScene) {
    vg::log::Capture log;
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device_ < 0) GTEST_SKIP() << "SDL offers no virtual controller here: " << SDL_GetError();
    pad_ = SDL_JoystickOpen(device_);
    ASSERT_NE(pad_, nullptr) << SDL_GetError();
    Frames(2);
    EXPECT_TRUE(log.Contains("Game controller connected")) << "hot-plugged";

#if VG_HAVE_ESPEAK_NG
    GameController::Instance()->GetGameState().GetLocalSettings().CaptionsReadAloud = true;
    auto owned = std::make_unique<vg::SystemSpeaker>(vg::SystemSpeaker::Output::SynthesiseOnly);
    vg::SystemSpeaker& speaker = *owned;
    vg::SpeechOutput::Of(run_.World()).SetSpeaker(std::move(owned));
#endif

    auto& label = *run_.World().FindObjectOfType<HoverNameLabel>();
    Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    ASSERT_TRUE(label.Showing());
    EXPECT_EQ(label.ShownKey(), "name.key") << "the leftmost object first";
#if VG_HAVE_ESPEAK_NG
    ASSERT_TRUE(speaker.WaitUntilIdle(std::chrono::seconds(20)));
    EXPECT_EQ(speaker.Spoken(), 1) << "the name was read aloud";
    EXPECT_GT(speaker.Samples(), 0);
#endif

    Press(SDL_CONTROLLER_BUTTON_A);
    bool taken = false;
    for (int i = 0; i < 60 * 10 && !taken; ++i) {
        Frames(1);
        taken = Inventory::Get() && Inventory::Get()->InInventory("Key");
    }
    EXPECT_TRUE(taken) << "A used the key the cursor was on";

    const float before = run_.World().GetInput().PointerPosition().x;
    SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Frames(20);
    SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX, 0);
    Frames(2);
    EXPECT_GT(run_.World().GetInput().PointerPosition().x, before + 50.0f) << "the stick moved it";
    EXPECT_EQ(run_.World().GetInput().Stick(), glm::vec2(0.0f)) << "back in the dead zone";

    SDL_JoystickClose(pad_);
    pad_ = nullptr;
    SDL_JoystickDetachVirtual(device_);
    device_ = -1;
    Frames(2);
    EXPECT_TRUE(log.Contains("Game controller disconnected"));
}

}  // namespace
}  // namespace veldgrim
