/*
 * Checks how sprites glow, both in material parameters and in rendered pixels. Two mechanisms are
 * driven: a pulse that moves one global amplitude over game time, and a drag glow that gives the
 * parts of the hovered object a single material with its own amplitude. The helper scene fakes an
 * inventory drag through a flag and moves the pointer, then runs a frame so the scripts can react.
 * Set the flag before moving the pointer, because that move already runs the frame. Amplitudes are
 * read from two places: the global value for the pulse, the renderer's shared material for the
 * drag.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/surface.hpp"
#include "game/core/game_controller.hpp"
#include "game/debug/tuning_options.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/highlight_parameters.hpp"
#include "game/interaction/remove_highlight.hpp"
#include "game/interaction/sprite_higlight_controller.hpp"
#include "game/walking/walking_links.hpp"
#include "tests/game/interaction/interaction_scene.hpp"

namespace veldgrim {
namespace {

namespace P = HighlightParameters;
using test::InteractionScene;

// The highlight fixture with its game controller; the pointer and the drag driven by the test.
class HighlightScene : public InteractionScene {
  public:
    // The link captures this and reads the flag anew at each call, so a test only flips dragging
    // and the next query sees it. The fixture must stay at its address while the world may still
    // call the link.
    HighlightScene() : InteractionScene("highlight.json") {
        GameController::Instance();
        Frames(1);
        WalkingLinks::Of(World()).InventoryDragPending = [this] { return dragging; };
    }
    SpriteHiglightController& Highlighter() {
        return *GameController::Instance()->SpriteHighlight();
    }
    vg::SpriteRenderer& Renderer(const std::string& path) {
        return *Object(path).GetComponent<vg::SpriteRenderer>();
    }
    std::string MaterialName(const std::string& path) {
        return Renderer(path).SharedMaterial()->Name();
    }
    // Reads the renderer's own material, so a drag glow shows here while the pulse shows in
    // Amplitude().
    float Own(const std::string& path, const char* parameter) {
        return Renderer(path).SharedMaterial()->GetFloat(parameter);
    }
    // Converts the world point through the main camera, moves the pointer without pressing, and
    // runs one frame so that hover state and materials are up to date on return.
    void PointAt(glm::vec2 worldPoint) {
        glm::vec2 screen(vg::Camera::Main(World())->WorldToScreenPoint({worldPoint, 0.0f}));
        World().GetInput().PointerMove(screen);
        Frames(1);
    }
    // Static because the value is global to all materials; the shipped-curve test reads it without
    // building this fixture.
    static float Amplitude() { return vg::Material::GetGlobalFloat(P::kAmplitude); }
    bool dragging = false;
};

// Tells the drag glow's material from the shared one by name, so it relies on "Single" never
// appearing in a shared material's name.
bool IsSingle(const std::string& name) { return name.find("Single") != std::string::npos; }

TEST(HighlightSceneTest, PulseLastsSixSecondsOfGameTimeAndStandsStillWhilePaused) {
    HighlightScene scene;
    EXPECT_EQ(HighlightScene::Amplitude(), 0.0f) << "nothing glows at start";
    // The fixture's pulse curve rises by 1 per second of curve time: the amplitude shows how far
    // the pulse has got.
    GameController::Instance()->HighlightSprites();
    // Running time adds up to 3 s here, nothing during the pause, then 2.9 s to reach 5.9 s, and
    // 0.3 s more to pass the end at 6 s.
    scene.Seconds(3);
    scene.World().SetTimeScale(0);
    scene.Frames(1);  // writes the value of the time reached before the pause
    const float paused = HighlightScene::Amplitude();
    EXPECT_NEAR(paused, 3.0f, 0.05f);
    scene.Seconds(2);
    // Exact equality is meant: with time scale 0 the two seconds of frames must not move the value
    // at all.
    EXPECT_EQ(HighlightScene::Amplitude(), paused);
    scene.World().SetTimeScale(1);
    scene.Seconds(2.9f);
    EXPECT_NEAR(HighlightScene::Amplitude(), 5.9f, 0.05f) << "still pulsing after 5.9 s";
    scene.Seconds(0.3f);
    const float last = HighlightScene::Amplitude();
    EXPECT_GT(last, 5.9f);
    scene.Seconds(2);
    EXPECT_EQ(HighlightScene::Amplitude(), last) << "ended after 6 s; the last value stays";
}

// The shipped curve is one cycle: the highlight-all repeats it, one glow for each pulse that the
// tuning value asks for, and then goes dark.
TEST(HighlightSceneTest, TheShippedHighlightAllGlowsOncePerPulse) {
    // The second argument selects the game's own data, and with it the shipped curve instead of
    // the fixture's rising line.
    InteractionScene scene("highlight.json", true);
    GameController::Instance()->HighlightSprites();
    int glows = 0;
    bool bright = false;
    // The ten seconds must hold every pulse and the final fade; a tuning value that needs longer
    // would fail both checks below.
    for (float t = 0; t < 10; t += InteractionScene::kFrame) {
        scene.Frames(1);
        const float amplitude = HighlightScene::Amplitude();
        if (!bright && amplitude > 0.5f) ++glows;
        // Two thresholds keep one glow from counting twice. After 0.6 a dip to 0.3 leaves bright
        // set, so a return to 0.55 adds nothing; only a fall below 0.1 arms the next count.
        if (amplitude > 0.5f || amplitude < 0.1f) bright = amplitude > 0.5f;
    }
    EXPECT_EQ(glows, TuningOptions::Current().HighlightNumber());
    EXPECT_LT(HighlightScene::Amplitude(), 0.1f) << "the glow fades out at the end";
}

TEST(HighlightSceneTest, ControllerSetsTheConstantParameters) {
    HighlightScene scene;
    EXPECT_EQ(vg::Material::GetGlobalColor(P::kColor), glm::vec4(1.0f));
    EXPECT_EQ(vg::Material::GetGlobalFloat(P::kAdditiveFactor), 1.0f);
    EXPECT_EQ(vg::Material::GetGlobalFloat(P::kMultiplyFactor), 0.0f);
    EXPECT_EQ(vg::Material::GetGlobalFloat(P::kBase), 0.0f);
    EXPECT_EQ(scene.Own("Door/DoorArt/Halo", P::kHideSprite), 1.0f) << "hidden part from the start";
    EXPECT_EQ(scene.Own("Door/DoorArt/Frame", P::kHideSprite), 0.0f);
}

struct LeaveCase {
    std::string name;
    bool dropInstead;  // the drag ends over the object instead of the finger leaving it
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of raw bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class DragGlowSceneTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(DragGlowSceneTest, GlowsWhileTheDragHoversAndRestoresTheFrameAfter) {
    HighlightScene scene;
    scene.dragging = true;
    scene.PointAt({-3, 0});
    EXPECT_EQ(ClickableItem::CurrentClickable.Get(), &scene.Object("Door"));
    for (const char* part : {"Door/DoorArt/Frame", "Door/DoorArt/Halo"}) {
        EXPECT_TRUE(IsSingle(scene.MaterialName(part))) << part;
        EXPECT_EQ(scene.Own(part, P::kAmplitude), 0.5f) << part;
    }
    EXPECT_EQ(scene.Own("Door/DoorArt/Halo", P::kHideSprite), 1.0f);
    EXPECT_EQ(scene.MaterialName("Door/Plain"), "Highlight") << "not a highlight part";
    scene.Frames(30);
    EXPECT_TRUE(IsSingle(scene.MaterialName("Door/DoorArt/Frame"))) << "steady while hovering";

    // In the drop case the pointer stays over the door and only the drag ends; in the other the
    // drag goes on while the pointer moves off. Both must lead to the same restored state.
    if (GetParam().dropInstead) {
        scene.dragging = false;
        scene.Frames(1);
    } else {
        scene.PointAt({3, 3});
    }
    EXPECT_EQ(ClickableItem::CurrentClickable.Get(), nullptr);
    EXPECT_EQ(ClickableItem::LastClickable, ClickableItem::ItemTypeEnum::Undefined);
    // The current clickable is already cleared after the first frame; the materials are checked
    // one frame later.
    scene.Frames(1);
    for (const char* part : {"Door/DoorArt/Frame", "Door/DoorArt/Halo"}) {
        EXPECT_FALSE(IsSingle(scene.MaterialName(part))) << part;
        EXPECT_EQ(scene.Own(part, P::kAmplitude), 0.0f) << part;
    }
    EXPECT_EQ(scene.Own("Door/DoorArt/Halo", P::kHideSprite), 1.0f) << "hidden again after";
    EXPECT_EQ(scene.Own("Door/DoorArt/Frame", P::kHideSprite), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Leaving, DragGlowSceneTest,
                         ::testing::Values(LeaveCase{"FingerLeaves", false},
                                           LeaveCase{"DragEnds", true}),
                         [](const auto& p) { return p.param.name; });

TEST(HighlightSceneTest, NoDragOrNoCombineTargetMeansNoGlow) {
    HighlightScene scene;
    scene.PointAt({-3, 0});
    EXPECT_EQ(ClickableItem::CurrentClickable.Get(), nullptr);
    EXPECT_FALSE(IsSingle(scene.MaterialName("Door/DoorArt/Frame")));
    // Moving away first makes the next hover a fresh arrival, now with a drag but on an item type
    // that takes no combination.
    scene.PointAt({3, 3});
    scene.Clickable("Door").ItemType = ClickableItem::ItemTypeEnum::SelfUsage;
    scene.dragging = true;
    scene.PointAt({-3, 0});
    EXPECT_EQ(ClickableItem::CurrentClickable.Get(), nullptr);
    EXPECT_FALSE(IsSingle(scene.MaterialName("Door/DoorArt/Frame")));
}

// The pulse interrupts the hover, so leaving the door does not put the shared material back. A
// second complete hover and leave must do so, which shows that the cut glow did not lose the
// material to return to.
TEST(HighlightSceneTest, PulseCutsADragGlowAndTheNextGlowRestoresTheSharedMaterial) {
    HighlightScene scene;
    scene.dragging = true;
    scene.PointAt({-3, 0});
    scene.Highlighter().Pulse();
    scene.PointAt({3, 3});
    scene.Frames(3);
    EXPECT_TRUE(IsSingle(scene.MaterialName("Door/DoorArt/Frame")))
        << "the cut glow leaves the single material";
    scene.PointAt({-3, 0});
    scene.PointAt({3, 3});
    scene.Frames(1);
    // A result of 0 from rfind with position 0 means the name starts with "Highlight". A suffix is
    // allowed, so the check after it must still rule out the single material.
    EXPECT_EQ(scene.MaterialName("Door/DoorArt/Frame").rfind("Highlight", 0), 0u)
        << scene.MaterialName("Door/DoorArt/Frame");
    EXPECT_FALSE(IsSingle(scene.MaterialName("Door/DoorArt/Frame")));
    EXPECT_EQ(scene.Own("Door/DoorArt/Halo", P::kHideSprite), 1.0f);
}

TEST(HighlightSceneTest, RemoveGivesThePlainMaterialToActiveRenderersExceptGhosts) {
    HighlightScene scene;
    vg::SceneObject& shrine = scene.Object("Shrine");
    shrine.GetComponent<Quillon::RemoveHighlight>()->Remove();
    EXPECT_EQ(scene.MaterialName("Shrine"), "Default");
    EXPECT_EQ(scene.MaterialName("Shrine/Candle"), "Default");
    EXPECT_EQ(scene.MaterialName("Shrine/Ghost"), "Highlight");
    // Taken by its place among the children, so reordering Shrine's children in the fixture
    // changes what is tested.
    vg::SceneObject* hidden = shrine.GetTransform().Child(2);
    EXPECT_EQ(hidden->GetComponent<vg::SpriteRenderer>()->SharedMaterial()->Name(), "Highlight")
        << "inactive renderers are left alone";

    // Without _IncludeChildren only the object's own renderer.
    scene.Object("Post").GetComponent<Quillon::RemoveHighlight>()->Remove();
    EXPECT_EQ(scene.MaterialName("Post"), "Default");
    EXPECT_EQ(scene.MaterialName("Post/Lamp"), "Highlight");
}

// What the renderer draws: the fixture's sprites are grey (96) on a black sky.
class GlowPicture {
  public:
    explicit GlowPicture(HighlightScene& scene) : scene_(scene) {}
    // Renders anew on each call, so the pixel reflects the materials as they are now, without
    // running a frame of the scene. The screen position is truncated to whole pixels.
    vg::Rgba8 At(glm::vec2 worldPoint) {
        const vg::Surface& frame = vg::Renderer::Of(scene_.World()).Render();
        glm::vec3 screen = vg::Camera::Main(scene_.World())->WorldToScreenPoint({worldPoint, 0});
        return frame.Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

  private:
    HighlightScene& scene_;
};

TEST(HighlightScreenshotTest, RenderedFrameShowsThePulseAndTheDragGlow) {
    HighlightScene scene;
    scene.Object("Post").GetComponent<Quillon::RemoveHighlight>()->Remove();
    GlowPicture picture(scene);
    const glm::vec2 frame(-3, 0), halo(-3, 1.5), wall(3, 0), post(0, 3);
    EXPECT_EQ(picture.At(frame).r, 96);
    EXPECT_EQ(picture.At(halo).r, 0) << "a hidden part shows nothing without a glow";

    GameController::Instance()->HighlightSprites();
    scene.Seconds(0.5f);  // amplitude about 0.5
    // Half of white adds about 128 to the grey 96, giving about 224; the bound of 210 leaves room
    // for the frame timing.
    EXPECT_GE(picture.At(frame).r, 210) << "the pulse brightens every glowing sprite";
    EXPECT_EQ(picture.At(wall).r, 96) << "a plain sprite does not glow";
    EXPECT_EQ(picture.At(post).r, 96) << "taken out of the glow";
    // With the 0.5 s before it this passes the pulse's 6 s end, so no running pulse overwrites the
    // amplitude reset below.
    scene.Seconds(6);
    // The pulse ends near its top value; a new start of the controller puts it back to rest.
    vg::Material::SetGlobalFloat(P::kAmplitude, 0);
    EXPECT_EQ(picture.At(frame).r, 96);

    scene.dragging = true;
    scene.PointAt({-3, 0});
    const vg::Rgba8 glowing = picture.At(frame);
    EXPECT_NEAR(glowing.r, 96 + 128, 3) << "drag strength 0.5 adds half of white";
    // The hidden sprite adds none of its own grey, so only the glow's 128 remains, against 224 on
    // the visible frame.
    EXPECT_NEAR(picture.At(halo).r, 128, 3) << "the hidden part shows its glow at half strength";
    EXPECT_EQ(picture.At(wall).r, 96);
}

}  // namespace
}  // namespace veldgrim
