/*
 * Presses the interaction button of the highlight fixture with pointer events and lets simulated
 * time run, then reads its cooldown, image alpha, animator and click sound, and the global
 * highlight amplitude. ButtonScene loads the scene and looks the parts up by path on each call.
 * CooldownSeconds swaps the cooldown length for one test; declared before the scene, it is set
 * when the scene loads and put back only after the scene is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/material.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_controller.hpp"
#include "game/core/helpers/cooldown.hpp"
#include "game/debug/tuning_options.hpp"
#include "game/interaction/highlight_parameters.hpp"
#include "game/interaction/interaction_button.hpp"
#include "tests/game/interaction/interaction_scene.hpp"

namespace veldgrim {
namespace {

using test::InteractionScene;

// The tuning values are one per run: each test puts back what it changed.
class CooldownSeconds {
  public:
    // The initialiser list reads the old value before the body overwrites it, so the destructor
    // has the right one to restore.
    explicit CooldownSeconds(int seconds)
        : saved_(TuningOptions::Current().HighlightCooldownSeconds()) {
        TuningOptions::Current().SetHighlightCooldownSeconds(seconds);
    }
    ~CooldownSeconds() { TuningOptions::Current().SetHighlightCooldownSeconds(saved_); }

  private:
    int saved_;
};

class ButtonScene : public InteractionScene {
  public:
    // The base constructor has already loaded the scene and run a frame; the controller is asked
    // for after that, and one more frame passes before the test body starts.
    ButtonScene() : InteractionScene("highlight.json") {
        GameController::Instance();
        Frames(1);
    }
    InteractionButton& Button() {
        return *Object("Canvas/InteractionButton").GetComponent<InteractionButton>();
    }
    bool Interactable() { return Button().Button()->Interactable; }
    float Alpha() { return Object("Canvas/InteractionButton").GetComponent<vg::Image>()->Color.a; }
    vg::Animator& Animator() {
        return *Object("Canvas/InteractionButton").GetComponent<vg::Animator>();
    }
    vg::AudioSource& Click() { return *Object("UI").GetComponent<vg::AudioSource>(); }
    // The button sits in the bottom-right corner of the 1280x720 screen.
    void PressButton() {
        // Down and up get a frame each, so the press is processed before the release arrives. The
        // point lies 70 pixels in from the right and the bottom edge: 1280 - 1210 and 720 - 650.
        World().GetInput().PointerDown({1210, 650});
        Frames(1);
        World().GetInput().PointerUp({1210, 650});
        Frames(1);
    }
    static float Amplitude() {
        return vg::Material::GetGlobalFloat(HighlightParameters::kAmplitude);
    }
};

TEST(InteractionButtonSceneTest, PressPulsesFadesAndStartsTheAnimationASecondPressOnlyClicks) {
    ButtonScene scene;
    scene.PressButton();
    EXPECT_TRUE(scene.Click().IsPlaying());
    EXPECT_FALSE(scene.Interactable());
    EXPECT_TRUE(scene.Button().Cooldown().IsOnCooldown());
    scene.Frames(2);
    EXPECT_EQ(scene.Animator().GetCurrentState().name, "Rotation");
    scene.Seconds(0.6f);
    EXPECT_EQ(scene.Alpha(), 0.0f) << "faded out in half a second";
    scene.Seconds(7);
    const float pulseEnd = ButtonScene::Amplitude();
    EXPECT_GT(pulseEnd, 5.9f) << "the highlight-all ran";

    // The sound is stopped first, so that IsPlaying below can only be true because of the second
    // click.
    scene.Click().Stop();
    // The button is not interactable at this point, so the handler is called directly instead of
    // tapping.
    scene.Button().OnClick();  // a click handed on while the cooldown runs
    EXPECT_TRUE(scene.Click().IsPlaying()) << "the press still clicks";
    scene.Frames(3);
    EXPECT_EQ(ButtonScene::Amplitude(), pulseEnd) << "nothing pulses again";
    EXPECT_FALSE(scene.Interactable());
    EXPECT_NE(scene.Animator().GetCurrentState().name, "Rotation") << "no second animation";
}

TEST(InteractionButtonSceneTest, CooldownSpeedFollowsTheTuningValueAndTheClipLengths) {
    CooldownSeconds cooldown(3);
    ButtonScene scene;
    scene.Frames(1);
    // Rotation 1 s, cooldown clip 4 s: 1 / (3 - 1/4).
    EXPECT_NEAR(scene.Animator().GetFloat("CooldownMultiplier"), 1.0f / 2.75f, 1e-5f);
}

TEST(InteractionButtonSceneTest, CooldownEndFadesTheButtonBackBeforeItTakesPressesAgain) {
    CooldownSeconds cooldown(3);
    ButtonScene scene;
    scene.PressButton();
    // 2.9 s is just short of the 3 s cooldown. The next 0.2 s lands about 0.1 s into the
    // half-second fade, where alpha is strictly between 0 and 1, and the last 0.5 s runs past its
    // end.
    scene.Seconds(2.9f);
    EXPECT_FALSE(scene.Interactable());
    scene.Seconds(0.2f);
    EXPECT_TRUE(!scene.Button().Cooldown().IsOnCooldown());
    EXPECT_FALSE(scene.Interactable()) << "still fading in";
    EXPECT_GT(scene.Alpha(), 0.0f);
    EXPECT_LT(scene.Alpha(), 1.0f);
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.Alpha(), 1.0f);
    EXPECT_TRUE(scene.Interactable());
}

TEST(InteractionButtonSceneTest, CooldownEndingWhileTheButtonIsInactiveMakesItInteractableAtOnce) {
    CooldownSeconds cooldown(3);
    ButtonScene scene;
    scene.PressButton();
    scene.Seconds(1);
    // Both handles are taken while the object is still active, so the checks below need no lookup
    // by path once it is switched off.
    vg::Ref<InteractionButton> button(&scene.Button());
    vg::Ref<vg::Image> image(button->Object().GetComponent<vg::Image>());
    button->Object().SetActive(false);
    // 1 + 2.05 s is just past the 3 s cooldown but well short of 3.5 s, when a normal fade would
    // end. Being interactable here shows that no fade was waited for.
    scene.Seconds(2.05f);
    ASSERT_TRUE(button && image);
    EXPECT_FALSE(button->Cooldown().IsOnCooldown());
    EXPECT_TRUE(button->Button()->Interactable);
    scene.Frames(1);
    EXPECT_EQ(image->Color.a, 1.0f) << "back within one frame";
}

TEST(InteractionButtonSceneTest, CooldownStandsStillWhilePaused) {
    CooldownSeconds cooldown(3);
    ButtonScene scene;
    scene.PressButton();
    scene.World().SetTimeScale(0);
    // Five seconds would outlast the 3 s cooldown if it counted unscaled time.
    scene.Seconds(5);
    EXPECT_TRUE(scene.Button().Cooldown().IsOnCooldown());
    scene.World().SetTimeScale(1);
    scene.Seconds(3.1f);
    EXPECT_FALSE(scene.Button().Cooldown().IsOnCooldown());
}

TEST(InteractionButtonSceneTest, HideAndShowSwitchTheParticlesPictureAndButton) {
    ButtonScene scene;
    vg::SceneObject& button = scene.Object("Canvas/InteractionButton");
    scene.Button().Hide();
    // The particles can no longer be found by path, while the button object stays and only its
    // picture and button components are disabled.
    EXPECT_FALSE(scene.World().Find("Canvas/InteractionButton/Sparkles"));
    EXPECT_FALSE(button.GetComponent<vg::Image>()->Enabled());
    EXPECT_FALSE(button.GetComponent<vg::Button>()->Enabled());
    scene.Button().Show();
    EXPECT_TRUE(scene.World().Find("Canvas/InteractionButton/Sparkles"));
    EXPECT_TRUE(button.GetComponent<vg::Image>()->Enabled());
    EXPECT_TRUE(button.GetComponent<vg::Button>()->Enabled());
}

}  // namespace
}  // namespace veldgrim
