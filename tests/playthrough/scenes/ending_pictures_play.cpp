// The ending's picture in the chapter: its closing lines over the picture, its own music, and the
// Credits button leading to the menu after the end, which opens on the credits.
#include "tests/playthrough/scenes/ending_pictures_play.hpp"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/localized_text.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

// Plays the ending's picture scene and the menu that follows it, checking what is shown and heard.
// Both picture scenes are registered to one player, which reads the active scene index to choose
// the expected sprite, title key, music and ambience. The picture step finishes with the after-end
// menu active, which is where the credits step has to start.
struct Picture {
    const char* sprite;
    const char* title;
    const char* music;
    const char* ambience;
};

// Every index other than kTrueEndingPicture gets the false ending's values, so 41 does, and so
// would an unrelated index.
Picture PictureOf(int index) {
    if (index == kTrueEndingPicture)
        return {"ending/True", "ending.true.picture.title", "menu_music", "forest_ambience"};
    return {"ending/False", "ending.false.picture.title", "scene_music", "cave_ambience"};
}

// A path that finds nothing counts as inactive, so an EXPECT_FALSE on this passes both for a
// hidden object and for an absent one.
bool ActiveInHierarchy(ChapterRun& run, const std::string& path) {
    const vg::SceneObject* object = run.Find(path);
    return object && object->ActiveInHierarchy();
}

void PlayPictureIn(ChapterRun& run, ChapterProgress&) {
    const int index = run.ActiveIndex();
    PlayEndingPicture(run, index, index == kTrueEndingPicture ? "true_ending" : "false_ending");
}

}  // namespace

void PlayEndingPicture(ChapterRun& run, int index, const std::string& shot) {
    ASSERT_EQ(run.ActiveIndex(), index);
    const Picture picture = PictureOf(index);
    run.Seconds(2);
    ASSERT_TRUE(run.Get<vg::SpriteRenderer>("Ending Picture").Sprite);
    EXPECT_EQ(run.Get<vg::SpriteRenderer>("Ending Picture").Sprite->Name(), picture.sprite);
    EXPECT_EQ(run.Get<LocalizedText>("UI/Ending Caption/Title").Term, picture.title);
    const std::string& title = run.Get<vg::Text>("UI/Ending Caption/Title").Content;
    EXPECT_FALSE(title.empty());
    // Term holds the lookup key and Content the displayed text; if the two were equal, the raw key
    // would be on screen.
    EXPECT_NE(title, picture.title) << "the title is shown translated";
    ExpectRecognisable(run, shot, {"Ending Picture", "UI/Ending Caption", "UI/Credits Button"});
    ExpectHeard(run, {picture.music, picture.ambience});
    run.TapWidget("UI/Credits Button");
    ASSERT_TRUE(run.WaitForSceneAfter(index));
    ASSERT_EQ(run.ActiveIndex(), kAfterEndMenu);
}

void PlayCreditsAfterEnd(ChapterRun& run) {
    run.Frames(2);
    ASSERT_TRUE(run.Get<UIController>("UI").AfterEnd);
    EXPECT_TRUE(ActiveInHierarchy(run, "UI/Menu/CreditsPanel")) << "the credits come first";
    EXPECT_FALSE(ActiveInHierarchy(run, "UI/Menu/SidePanel"));
    EXPECT_FALSE(run.Get<vg::Text>("UI/Menu/CreditsPanel/CreditsText").Content.empty());
    ExpectRecognisable(run, "credits_after_end", {"UI/Menu/CreditsPanel"});
    ExpectHeard(run, {"menu_music"});
    run.TapWidget("UI/Menu/CreditsPanel/Credits Back");
    // The panels are checked only after this wait, since the tap's effect is not polled for.
    run.Seconds(2.5f);
    EXPECT_FALSE(ActiveInHierarchy(run, "UI/Menu/CreditsPanel"));
    ASSERT_TRUE(ActiveInHierarchy(run, "UI/Menu/SidePanel")) << "back to the menu's buttons";
    EXPECT_FALSE(ActiveInHierarchy(run, "Continue")) << "an ending is not continued";
    EXPECT_TRUE(ActiveInHierarchy(run, "UI/Menu/SidePanel/New Game On Start"));
}

namespace {
// Initialising these namespace-scope constants is what performs the registration; nothing else
// here calls it.
const bool registeredTrue = RegisterScenePlayer(kTrueEndingPicture, &PlayPictureIn);
const bool registeredFalse = RegisterScenePlayer(kFalseEndingPicture, &PlayPictureIn);
}  // namespace

}  // namespace veldgrim::test
