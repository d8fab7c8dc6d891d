/*
 * Samples a text as the scene types it, then ends the typing and checks that the overlay is gone.
 * A global hook stands in for the hero and records when input is held and when it is released.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "game/audio/fade_in_special.hpp"
#include "game/audio/hero_input_lock.hpp"
#include "tests/game/audio/audio_world.hpp"

namespace veldgrim {
namespace {

TEST(MusicSceneTestTyping, OverlayTypesWholeCharactersHoldsTheHeroAndRemovesItsParent) {
    test::AudioWorld game;
    int heldFrames = 0;
    bool released = false;
    HeroInputLock() = [&](bool disabled) {
        if (disabled)
            ++heldFrames;
        else
            released = true;
    };
    game.Load("typing_scene.json");
    game.Frames(1);
    const vg::Text& shown = game.Get<vg::Text>("Canvas/Overlay/Shown");
    EXPECT_EQ(shown.Content, "D");
    game.Seconds(0.1f);
    EXPECT_EQ(shown.Content, "Dé");  // the two bytes of é arrive together
    game.Seconds(1.0f);
    EXPECT_EQ(shown.Content, "Déjà vu");
    EXPECT_GT(heldFrames, 60);

    game.Get<FadeInSpecial>("Canvas/Overlay/Typer").KillMyDaddyPls();
    game.Frames(1);
    EXPECT_TRUE(released);
    EXPECT_EQ(game.World().Find("Canvas/Overlay"), nullptr);
    // The lambda refers to locals of this test, so the hook must not outlive them.
    HeroInputLock() = nullptr;
}

}  // namespace
}  // namespace veldgrim
