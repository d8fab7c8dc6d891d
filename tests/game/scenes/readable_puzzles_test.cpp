// The shipped puzzles read without the scene file: the crate room outlines where a carried crate
// may go, the river's pieces differ in shape and colour, the raft's outline repeats the wanted
// one's shape, a caption names it, and the halberd's reach shows while it is selected.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/surface.hpp"
#include "engine/ui/text.hpp"
#include "game/interaction/holdables/slot_for_held_item.hpp"
#include "game/interaction/holdables/slot_outline.hpp"
#include "game/scenes/dryfowanie_scene_logic.hpp"
#include "tests/playthrough/chapter_checks.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

// Plays shipped chapters through taps and reads back what the renderers and the caption show. The
// crate test follows the outlines' Enabled state through a pick-up and a set-down; the river tests
// compare sprites pixel by pixel and follow the caption and the reach band as the halberd is taken
// and selected. Each test loads its chapter into its own scratch save directory, and time must run
// after each tap before the result is read.
constexpr int kCrates = 4;
constexpr int kRiver = 5;

// The outline of a slot: a ground slot by its name, a crate's top slot by the crate's name.
const vg::SpriteRenderer& OutlineOf(test::ChapterRun& run, const std::string& owner) {
    vg::SceneObject& object = run.Object(owner);
    const SlotForHeldItem* slot = object.GetComponent<SlotForHeldItem>();
    // A ground slot carries the component itself, while a crate has it on a child, so the object
    // is tried before its children. A missing slot or outline throws, so the caller gets a valid
    // reference or a failed test.
    if (!slot) slot = object.GetComponentInChildren<SlotForHeldItem>();
    if (!slot) throw std::runtime_error("no slot on " + owner);
    for (vg::SceneObject* child : slot->GetTransform().Children())
        if (child->GetComponent<SlotOutline>()) return *child->GetComponent<vg::SpriteRenderer>();
    throw std::runtime_error("no outline on " + owner);
}

TEST(ReadablePuzzles, ACarriedCrateOutlinesEverySlotItMayGoToAndNoOther) {
    const test::ScratchDir dir("crate-outlines");
    test::ChapterRun run(dir / "save");
    ASSERT_EQ(test::LoadNow(run, kCrates), "");
    const std::vector<std::string> owners = {"Slot West", "Slot East", "Crate West", "Crate East"};
    // The pointers belong to the loaded scene and are looked up once, so the chapter must not be
    // reloaded while they are in use.
    std::map<std::string, const vg::SpriteRenderer*> outlines;
    for (const std::string& owner : owners)
        outlines[owner] = &OutlineOf(run, owner);
    auto shown = [&](const std::string& owner) { return outlines.at(owner)->Enabled(); };
    for (const std::string& owner : owners)
        EXPECT_FALSE(shown(owner)) << owner << ": empty hands outline nothing";

    run.TapWorld({-4, 0.9f});  // picks up the west crate
    run.Seconds(6);
    EXPECT_TRUE(shown("Slot West")) << "the place it came from is free again";
    EXPECT_TRUE(shown("Crate East")) << "on top of the other crate";
    EXPECT_FALSE(shown("Slot East")) << "the other crate stands there";
    EXPECT_FALSE(shown("Crate West")) << "not on top of itself";
    test::ExpectRecognisable(run, "crate_outlines", {"Slot West"});

    run.TapWorld({3, 2.4f});  // sets it on the east crate
    run.Seconds(6);
    for (const std::string& owner : owners)
        EXPECT_FALSE(shown(owner)) << owner << ": set down, nothing is outlined";
}

// Which pixels of a sprite are drawn, and its colour where it is most opaque in the middle row.
struct Look {
    // One flat list, row after row. Two masks are equal only if they have the same number of
    // pixels and agree on each.
    std::vector<bool> mask;
    vg::Rgba8 middle{};
};

Look LookOf(const vg::SpriteRenderer& renderer) {
    Look look;
    const vg::Sprite& sprite = *renderer.Sprite;
    const vg::IntRect& r = sprite.Rect();
    // The rect is in texture coordinates, so the loops start at its corner and not at zero. Any
    // alpha above 0 counts as drawn, faint edges included.
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            look.mask.push_back(sprite.Texture().Pixel(x, y).a > 0);
    // The pixel at the centre of the rect: with x 10 and width 33 it is read at column 10 + 16 =
    // 26.
    look.middle = sprite.Texture().Pixel(r.x + r.width / 2, r.y + r.height / 2);
    return look;
}

int ColourDistance(vg::Rgba8 a, vg::Rgba8 b) {
    // The sum of the three channel differences, without alpha. (200, 40, 40) and (180, 60, 40) are
    // 20 + 20 + 0 = 40 apart, which is within the 60 used below as the limit for alike colours.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(ReadablePuzzles, TheRiversPiecesDifferAndEachSlotIsItsPiecesShape) {
    const test::ScratchDir dir("river-pieces");
    test::ChapterRun run(dir / "save");
    ASSERT_EQ(test::LoadNow(run, kRiver), "");
    // The first four must stay in slot order, because the loop over the slots finds its piece by
    // position; Slot 1 is compared with Red Plank.
    const std::vector<std::string> drifting = {
        "Red Plank", "Yellow Round Board", "Purple Wedge", "Blue Arrow Board", "Log", "Bottle",
        "Chest"};
    std::vector<Look> looks;
    for (const std::string& name : drifting)
        looks.push_back(LookOf(run.Get<vg::SpriteRenderer>(name)));
    for (size_t i = 0; i < looks.size(); ++i) {
        // Starting at i + 1 compares each pair once and no piece with itself, 21 pairs for the
        // seven names.
        for (size_t j = i + 1; j < looks.size(); ++j) {
            SCOPED_TRACE(drifting[i] + " and " + drifting[j]);
            EXPECT_NE(looks[i].mask, looks[j].mask) << "the same shape";
            EXPECT_GT(ColourDistance(looks[i].middle, looks[j].middle), 60) << "alike colours";
        }
    }
    for (int piece = 1; piece <= 4; ++piece) {
        SCOPED_TRACE("piece " + std::to_string(piece));
        const Look slot = LookOf(run.Get<vg::SpriteRenderer>("Slot " + std::to_string(piece)));
        EXPECT_EQ(slot.mask, looks[piece - 1].mask) << "the outline has the piece's shape";
        EXPECT_LT(ColourDistance(slot.middle, looks[piece - 1].middle), 60) << "and its colour";
    }
}

TEST(ReadablePuzzles, TheRiverNamesTheWantedPieceAndShowsTheHalberdsReach) {
    const test::ScratchDir dir("river-guide");
    test::ChapterRun run(dir / "save");
    ASSERT_EQ(test::LoadNow(run, kRiver), "");
    // Held by reference, so each later check reads the live text and not a copy from the start.
    const auto& caption = run.Get<vg::Text>("UI/Story Caption/Label");
    const auto& reach = run.Get<vg::SpriteRenderer>("Halberd Reach");
    EXPECT_NE(caption.Content.find("halberd"), std::string::npos) << caption.Content;
    EXPECT_FALSE(reach.Enabled());

    ASSERT_TRUE(test::Take(run, {-7, 0.3f}, "Halberd"));
    run.Frames(2);
    const auto& logic = run.Get<DryfowanieSceneLogic>("DryfowanieSceneLogic");
    // Taking the halberd has moved the wanted index to 1, the step whose caption names the red
    // plank.
    ASSERT_EQ(logic.WantedIndex(), 1);
    EXPECT_NE(caption.Content.find("red plank"), std::string::npos) << caption.Content;
    EXPECT_FALSE(reach.Enabled()) << "taken but not selected, the halberd swings at nothing";

    run.Tap(test::IconOf(run, "Halberd"));
    run.Frames(2);
    ASSERT_TRUE(reach.Enabled()) << "selected, its reach shows";
    // The band spans the stretch between the river's reach marks.
    const vg::Bounds band = reach.GetBounds();
    // The tolerance of 0.3 world units lets the band's edges fall slightly beside the marks.
    EXPECT_NEAR(band.Min().x, run.Object("RaftColliderEnabler").GetTransform().Position().x, 0.3f);
    EXPECT_NEAR(band.Max().x, run.Object("RaftColliderDisabler").GetTransform().Position().x, 0.3f);
    test::ExpectRecognisable(run, "river_reach", {"Halberd Reach", "Slot 1"});

    // The same tap that selected the halberd now releases it, so the number of taps on the icon
    // matters.
    run.Tap(test::IconOf(run, "Halberd"));  // unselected again
    run.Frames(2);
    EXPECT_FALSE(reach.Enabled());
}

}  // namespace
}  // namespace veldgrim
