/*
 * Builds small worlds in memory, renders them without a window and compares single pixels or pixel
 * counts with values worked out from the fixture's scale. RenderScene holds the world, which owns
 * the objects, and a main camera. A test adds or changes sprites, draws a frame and then reads it
 * back, so a change made after drawing needs another draw before it can be checked. Some tests
 * look at the sort order, the statistics or the recorded draw list instead of pixels. Highlight
 * settings go through static Material calls as well as through a sprite's own material.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material_library.hpp"
#include "engine/render/render_list.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "render_fixture.hpp"

using namespace vg;
using namespace vg::test;

namespace {

// kBackdrop is the cameras' background in bytes, 0.2 * 255 = 51 in blue, and kGrey is the colour
// of the "grey" test picture; they must be changed together with those.
const Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kMagenta{255, 0, 255, 255}, kBackdrop{0, 0, 51, 255},
    kGrey{100, 100, 100, 255};

// A 200 x 100 screen seen by an orthographic camera of half-height 5 at the origin: one world
// unit is ten pixels and world (x, y) is pixel (100 + 10x, 50 - 10y).
class RenderScene : public ::testing::Test {
  protected:
    // The camera stands at z -10 and looks towards greater z, so a sprite at z 0 is in front of it
    // and one at z -20 is behind.
    RenderScene() : world(RenderWorldConfig()) {
        world.App().SetScreenSize({200, 100});
        camera = AddCamera("Main Camera", {0, 0, -10});
        camera->Object().SetTag("MainCamera");
    }
    Camera* AddCamera(const char* name, glm::vec3 position) {
        SceneObject& o = world.CreateObject(name);
        o.GetTransform().SetPosition(position);
        auto* c = o.AddComponent<Camera>();
        c->OrthographicSize = 5;
        c->BackgroundColor = glm::vec4(0, 0, 0.2f, 1);
        return c;
    }
    // Sprites of one name share the picture cached by this world's library. Tint, flipping,
    // sorting and material are set on the returned component before the next draw.
    SpriteRenderer* AddSprite(const char* name, const char* sprite, glm::vec3 position) {
        SceneObject& o = world.CreateObject(name);
        o.GetTransform().SetPosition(position);
        auto* r = o.AddComponent<SpriteRenderer>();
        r->Sprite = SpriteLibrary::Of(world).Load(sprite);
        return r;
    }
    // Row 0 is the top of the screen, so a greater world y means a smaller pixel y.
    Rgba8 At(int x, int y) { return Renderer::Of(world).Frame().Pixel(x, y); }
    const Surface& Draw() { return Renderer::Of(world).Render(); }

    World world;
    // Points into world, so it must not be used once its object is destroyed or a loaded scene has
    // replaced it.
    Camera* camera = nullptr;
};

::testing::AssertionResult Close(Rgba8 got, Rgba8 want, int tolerance = 1) {
    // Blends can end halfway between two byte values: 100 * 0.5 + 51 * 0.5 is 75.5, which may come
    // out as 75 or 76. A tolerance of 1 accepts both, and the first channel further off fails with
    // the two full colours printed.
    for (int i = 0; i < 4; ++i)
        if (std::abs(int(got[i]) - int(want[i])) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ", "
                   << int(got.a) << "), want (" << int(want.r) << ", " << int(want.g) << ", "
                   << int(want.b) << ", " << int(want.a) << ")";
    return ::testing::AssertionSuccess();
}

// The match is exact in all four channels, so a pixel blended at a sprite's edge is not counted.
// That is what lets a total of 100 stand for a 10 x 10 sprite with hard edges.
int CountPixels(const Surface& s, Rgba8 colour) {
    int n = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            n += s.Pixel(x, y) == colour;
    return n;
}

// The "quadrants" picture is two units wide, which is 20 pixels here. Turned has its centre at
// pixel (100, 50 - 30 = 20) and covers 90..110 x 10..30, so (95, 25) lies in its bottom-left
// quarter and (105, 15) in its top-right one.
TEST_F(RenderScene, SpritesAppearWhereTheirTransformsPutThem) {
    AddSprite("Plain", "quadrants", {-5, 0, 0});  // pixels 40..60 x 40..60
    AddSprite("Mirrored", "quadrants", {5, 0, 0})->FlipX = true;
    AddSprite("Turned", "quadrants", {0, 3, 0})->GetTransform().SetEulerAngles({0, 0, 90});
    // "grey" is one unit square, so before scaling it would cover 45..55 around pixel (50, 85).
    // The samples at 31 and 69 lie just inside the widened sprite and the one at 29 just outside.
    AddSprite("Wide", "grey", {-5, -3.5f, 0})->GetTransform().SetLocalScale({4, 1, 1});
    AddSprite("Cut", "sheet", {5, -5, 0});  // pivot bottom-left: pixels 150..170 x 80..100
    Draw();

    EXPECT_EQ(At(45, 45), kRed);
    EXPECT_EQ(At(55, 45), kGreen);
    EXPECT_EQ(At(45, 55), kBlue);
    EXPECT_EQ(At(55, 55), kWhite);
    EXPECT_EQ(At(145, 45), kGreen) << "mirrored about the pivot";
    EXPECT_EQ(At(155, 45), kRed);
    EXPECT_EQ(At(95, 25), kRed) << "a quarter turn counter-clockwise moves top-left down";
    EXPECT_EQ(At(105, 15), kWhite);
    EXPECT_EQ(At(31, 85), kGrey) << "scaled four times as wide: 30..70";
    EXPECT_EQ(At(69, 85), kGrey);
    EXPECT_EQ(At(29, 85), kBackdrop);
    EXPECT_EQ(At(155, 45), kRed);
    EXPECT_EQ(At(165, 85), (Rgba8{0, 255, 255, 255})) << "only the sidecar's rectangle";
    EXPECT_EQ(At(10, 10), kBackdrop);
}

// Left covers columns 90..99 and Right 100..109, so they meet at x = 100. If they overlapped, the
// one below would lose pixels to the other, and a column dropped at the seam would also bring a
// count below 100.
TEST_F(RenderScene, ASpriteCoversExactlyItsPixelsSoNeighboursNeitherOverlapNorGap) {
    AddSprite("Left", "grey", {-0.5f, 0.5f, 0});
    AddSprite("Right", "grey", {0.5f, 0.5f, 0})->Color = glm::vec4(1, 0, 0, 1);
    const Surface& frame = Draw();
    EXPECT_EQ(CountPixels(frame, kGrey), 100);
    EXPECT_EQ(CountPixels(frame, (Rgba8{100, 0, 0, 255})), 100) << "tinted red";
    EXPECT_EQ(At(99, 45), kGrey);
    EXPECT_EQ(At(100, 45), (Rgba8{100, 0, 0, 255}));
}

// Behind is ten units behind the camera. The sprite statistic is checked besides the pixels, so a
// sprite that is counted as drawn but leaves no mark would fail too.
TEST_F(RenderScene, WhatIsHiddenDisabledOrOutOfTheClipRangeIsNotDrawn) {
    AddSprite("Inactive", "grey", {-5, 0, 0})->Object().SetActive(false);
    AddSprite("Disabled", "grey", {0, 0, 0})->SetEnabled(false);
    AddSprite("Behind", "grey", {5, 0, -20});
    AddSprite("NoPicture", "grey", {5, 3, 0})->Sprite = nullptr;
    const Surface& frame = Draw();
    EXPECT_EQ(CountPixels(frame, kBackdrop), 200 * 100);
    EXPECT_EQ(Renderer::Of(world).Stats().sprites, 0);
}

// Veil gives 255 * 128/255 = 128 in red and green, and in blue 128 + 51 * 127/255, about 153.
// Faded takes its alpha from the tint: 100 * 0.5 = 50, with half of the backdrop's 51 added in
// blue. The result stays opaque because the backdrop is.
TEST_F(RenderScene, TranslucentPixelsBlendOverWhatIsBelow) {
    AddSprite("Veil", "half_transparent", {0, 0, 0});  // white at alpha 128
    AddSprite("Faded", "grey", {-5, 0, 0})->Color = glm::vec4(1, 1, 1, 0.5f);
    Draw();
    EXPECT_TRUE(Close(At(100, 50), Rgba8(128, 128, 153, 255)));
    EXPECT_TRUE(Close(At(50, 50), Rgba8(50, 50, 76, 255)));
}

TEST_F(RenderScene, CamerasDrawByDepthEachInsideItsViewport) {
    AddSprite("Left", "grey", {-5, 0, 0});
    // The main camera sees ten units to either side of x 0, so this sprite can appear through the
    // inset alone.
    AddSprite("Far", "quadrants", {100, 0, 0});
    Camera* inset = AddCamera("Inset", {100, 0, -10});
    inset->Depth = 1;
    inset->ViewportRect = {0.5f, 0, 0.5f, 0.5f};  // the bottom-right quarter: pixels 100.., 50..
    inset->BackgroundColor = glm::vec4(0, 0.2f, 0, 1);
    camera->Depth = 0;
    Draw();
    EXPECT_EQ(Renderer::Of(world).Stats().cameras, 2);
    EXPECT_EQ(At(50, 50), kGrey) << "the main camera's sprite";
    EXPECT_EQ(At(110, 90), (Rgba8{0, 51, 0, 255})) << "the inset clears its own viewport";
    // The inset is 100 x 50 pixels at half-height 5: five pixels a unit around (150, 75).
    EXPECT_EQ(At(147, 72), kRed);
    EXPECT_EQ(At(153, 78), kWhite);
    EXPECT_EQ(At(150, 40), kBackdrop) << "nothing leaks above the inset";

    inset->Depth = -1;  // now drawn first, then covered by the full-screen main camera
    Draw();
    EXPECT_EQ(At(150, 75), kBackdrop);
    // The inset is drawn last again, yet its green no longer appears: where it has no sprite, the
    // backdrop left by the main camera stays.
    inset->ClearFlags = Camera::ClearMode::Nothing;
    inset->Depth = 1;
    Draw();
    EXPECT_EQ(At(110, 90), kBackdrop) << "a camera that does not clear draws over the others";
}

TEST_F(RenderScene, CullingMaskLeavesOtherLayersOut) {
    SpriteRenderer* ui = AddSprite("UiThing", "grey", {0, 0, 0});
    ui->Object().SetLayer(world.LayerIndex("UI"));
    // The mask holds one bit per layer index. If "UI" were layer 5, ~(1 << 5) would keep every bit
    // but that one.
    camera->CullingMask = ~(1 << world.LayerIndex("UI"));
    Draw();
    EXPECT_EQ(At(100, 50), kBackdrop);
}

// The background colour belongs to the camera, so without one the frame is opaque black, not
// kBackdrop, and the sprite is not drawn either. The step between Destroy and Draw gives the world
// a frame in which to finish the removal.
TEST_F(RenderScene, NoCameraGivesABlackFrame) {
    world.Destroy(camera->Object());
    world.Step(0.016f);
    AddSprite("Alone", "grey", {0, 0, 0});
    EXPECT_EQ(CountPixels(Draw(), Rgba8(0, 0, 0, 255)), 200 * 100);
}

// One pair of overlapping sprites, ranked by sorting layer, then order, then distance. A smaller z
// is nearer the camera: in LayerBeatsDistance the lower sprite is nearer, at -5 against 5, but its
// layer still puts it below. The name becomes part of the test's name, so it must be unique and
// hold only characters GoogleTest accepts there.
struct SortCase {
    const char* name;
    const char* lowerLayer;  // the sprite that must end up below
    int lowerOrder;
    float lowerZ;
    const char* upperLayer;
    int upperOrder;
    float upperZ;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

// RenderScene already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class RenderSorting : public RenderScene, public ::testing::WithParamInterface<SortCase> {};

TEST_P(RenderSorting, DecidesWhichOverlappingSpriteIsOnTop) {
    const SortCase& c = GetParam();
    // Created upper first, so creation order alone would put it below.
    SpriteRenderer* upper = AddSprite("Upper", "grey", {0, 0, c.upperZ});
    SpriteRenderer* lower = AddSprite("Lower", "quadrants", {0, 0, c.lowerZ});
    upper->SortingLayerName = c.upperLayer;
    upper->SortingOrder = c.upperOrder;
    lower->SortingLayerName = c.lowerLayer;
    lower->SortingOrder = c.lowerOrder;
    // DrawOrder lists sprites from the bottom up. The pixel below confirms it: at (100, 50)
    // "quadrants" would show white, so grey means that Upper was painted last.
    EXPECT_EQ(Renderer::DrawOrder(*camera, RenderList::Of(world).Renderers()),
              (std::vector<SpriteRenderer*>{lower, upper}));
    Draw();
    EXPECT_EQ(At(100, 50), kGrey);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(RenderCases, RenderSorting, ::testing::Values(
    SortCase{"LayerBeatsOrder",    "Default",    10, 0, "Foreground", -10, 0},
    SortCase{"LayerBeatsDistance", "Background", 0,  -5, "Default",   0,   5},
    SortCase{"OrderWithinALayer",  "Default",    0,  0, "Default",    1,   0},
    SortCase{"OrderBeatsDistance", "Default",    0,  -5, "Default",   1,   5},
    SortCase{"NearerIsDrawnLater", "Default",    0,  2, "Default",    0,   1}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST_F(RenderScene, EqualSpritesKeepCreationOrder) {
    // Layer, order and distance are all equal here, which leaves creation order to decide: the
    // later sprite goes on top.
    SpriteRenderer* first = AddSprite("First", "quadrants", {0, 0, 0});
    SpriteRenderer* second = AddSprite("Second", "grey", {0, 0, 0});
    first->SetEnabled(false);
    first->SetEnabled(true);  // re-enabling does not move it up
    EXPECT_EQ(Renderer::DrawOrder(*camera, RenderList::Of(world).Renderers()),
              (std::vector<SpriteRenderer*>{first, second}));
}

TEST_F(RenderScene, HighlightMaterialGlowsWithTheGlobalPulseAndPlainSpritesDoNot) {
    MaterialPtr highlight = MaterialLibrary::Of(world).Load("Highlight");
    AddSprite("Glowing", "grey", {-5, 0, 0})->SetSharedMaterial(highlight);
    AddSprite("Plain", "grey", {5, 0, 0});
    Draw();
    EXPECT_EQ(At(50, 50), kGrey) << "no glow before the pulse";

    // The amplitude scales the glow. With a factor of 1 and a white colour the additive part is
    // 0.5 * 255 = 127.5, which lifts the grey from 100 to about 228. The material itself is not
    // touched; it picks these values up from the globals.
    Material::SetGlobalFloat("_SpriteHighlightAmplitude", 0.5f);
    Material::SetGlobalFloat("_SpriteHighlightAdditiveFactor", 1);
    Material::SetGlobalColor("_SpriteHighlightColor", {1, 1, 1, 1});
    Draw();
    Rgba8 glow = At(50, 50);
    EXPECT_TRUE(Close(glow, Rgba8(228, 228, 228, 255)));
    EXPECT_GT(glow.r, kGrey.r + 100) << "the glow must be plainly visible";
    EXPECT_EQ(At(150, 50), kGrey) << "the default material takes no part";

    // With the additive part off, the multiplicative one stands alone: 100 * (1 + 0.5) = 150.
    Material::SetGlobalFloat("_SpriteHighlightAdditiveFactor", 0);
    Material::SetGlobalFloat("_SpriteHighlightMultiplyFactor", 1);
    Draw();
    EXPECT_TRUE(Close(At(50, 50), Rgba8(150, 150, 150, 255))) << "the multiplicative part";
}

TEST_F(RenderScene, AnOwnMaterialCopyGlowsAloneAndHideSpriteLeavesOnlyTheGlow) {
    MaterialPtr highlight = MaterialLibrary::Of(world).Load("Highlight");
    Material::SetGlobalFloat("_SpriteHighlightAdditiveFactor", 1);
    Material::SetGlobalColor("_SpriteHighlightColor", {1, 0, 0, 1});
    SpriteRenderer* dragged = AddSprite("Dragged", "grey", {-5, 0, 0});
    SpriteRenderer* other = AddSprite("Other", "grey", {5, 0, 0});
    dragged->SetSharedMaterial(highlight);
    other->SetSharedMaterial(highlight);
    // GetMaterial gives this renderer a copy of its own, so the amplitude does not reach Other,
    // although both were handed the same material. The red glow lifts only the red channel, from
    // 100 to about 228.
    dragged->GetMaterial().SetFloat("_SpriteHighlightAmplitude", 0.5f);
    Draw();
    EXPECT_TRUE(Close(At(50, 50), Rgba8(228, 100, 100, 255)));
    EXPECT_EQ(At(150, 50), kGrey);

    // A hidden sprite adds none of its own colour. What remains of Dragged is red at strength 0.5
    // over the backdrop: 255 * 0.5 = 127.5 in red and 51 * 0.5 = 25.5 in blue.
    other->GetMaterial().SetFloat("_HideSprite", 1);
    dragged->GetMaterial().SetFloat("_HideSprite", 1);
    Draw();
    EXPECT_EQ(At(150, 50), kBackdrop) << "hidden and not glowing: nothing shows";
    EXPECT_TRUE(Close(At(50, 50), Rgba8(128, 0, 26, 255))) << "red glow at half strength";
}

TEST_F(RenderScene, AMissingSpriteShowsAMagentaBoxAndOneErrorWhileTheGameGoesOn) {
    ScratchData data;
    // The scene replaces the fixture's own camera with one read from the data.
    data.Write("scene.json", R"({"name": "S", "objects": [
        {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "OrthographicSize": 5, "Depth": -1,
                         "BackgroundColor": "#000033", "ViewportRect": [0, 0, 1, 1],
                         "ClearFlags": "SolidColor", "Orthographic": true}]},
        {"name": "Ghost", "position": [0, 0, 0],
         "components": [{"type": "SpriteRenderer", "Sprite": "Props/Nowhere"}]},
        {"name": "Real", "position": [-5, 0, 0],
         "components": [{"type": "SpriteRenderer", "Sprite": "grey"}]}]})");
    // The capture starts before the load so that it holds the error whether that is logged on
    // loading or on drawing. Three frames follow, because an error repeated per frame would leave
    // more than the one line allowed below.
    log::Capture capture;
    ASSERT_TRUE(world.Scenes().LoadSceneFile(data.Dir() / "scene.json", -1, nullptr));
    for (int i = 0; i < 3; ++i) {
        world.Step(0.016f);
        Draw();
    }
    EXPECT_EQ(At(100, 50), kMagenta);
    EXPECT_EQ(At(50, 50), kGrey);
    EXPECT_EQ(At(10, 10), kBackdrop);
    EXPECT_EQ(Camera::Main(world)->Object().Name(), "Camera");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_THAT(capture.Lines()[0].text, ::testing::HasSubstr("\"Props/Nowhere\""));
}

// The callbacks hold references to locals of this test while the renderer lives on in the fixture,
// so nothing may draw after the body returns.
TEST_F(RenderScene, WidgetPassesDrawOnTopInOrderAndCameraPassesStayInTheirViewport) {
    AddSprite("Under", "grey", {0, 0, 0});
    std::vector<std::string> calls;
    Renderer& renderer = Renderer::Of(world);
    // Registered first but with order 10, so it has to run after the pass added below with the
    // default order. Order decides here, not registration.
    renderer.AddOverlayPass(
        [&](DrawList& list) {
            calls.push_back("late");
            list.FillRect({95, 45, 10, 10}, {0, 1, 0, 1});
        },
        10);
    int early = renderer.AddOverlayPass([&](DrawList& list) {
        calls.push_back("early");
        list.FillRect({0, 0, 200, 100}, {1, 0, 0, 1});
    });
    // The camera now covers columns 0..99. Its pass asks for the whole screen and is cut to that
    // half; with the early overlay gone, the right half is black because no camera clears it.
    camera->ViewportRect = {0, 0, 0.5f, 1};
    renderer.AddCameraPass([&](const Camera& c, DrawList& list) {
        calls.push_back("camera");
        EXPECT_EQ(&c, camera);
        list.FillRect({0, 0, 200, 100}, {0, 0, 1, 1});
    });
    Draw();
    EXPECT_EQ(calls, (std::vector<std::string>{"camera", "early", "late"}));
    EXPECT_EQ(At(100, 50), kGreen);
    EXPECT_EQ(At(10, 10), kRed);

    renderer.RemovePass(early);
    Draw();
    EXPECT_EQ(At(10, 10), kBlue) << "the camera pass filled only the left half";
    EXPECT_EQ(At(150, 10), Rgba8(0, 0, 0, 255));
}

TEST_F(RenderScene, DrawListPicturesTakeASourceRectangleATintAndALocalSpace) {
    std::shared_ptr<const Surface> picture =
        SpriteLibrary::Of(world).Load("quadrants")->TexturePtr();
    Renderer::Of(world).AddOverlayPass([&](DrawList& list) {
        // The top-right quadrant (green) stretched over 40 x 40 pixels, tinted half.
        list.Image(picture, IntRect{10, 0, 10, 10}, {0, 0, 40, 40}, {0.5f, 0.5f, 0.5f, 1});
        // A y-up local space, 10 pixels a unit, origin at (150, 50): the top row lands at max.y.
        glm::mat3 toScreen(glm::vec3(10, 0, 0), glm::vec3(0, -10, 0), glm::vec3(150, 50, 1));
        // The matrix maps (x, y) to (150 + 10x, 50 - 10y), so the picture covers 130..170 x
        // 30..70. Pixel (135, 35) is local (-1.5, 1.5), in the top-left quarter, which is red.
        list.Image(picture, IntRect{0, 0, 20, 20}, toScreen, {-2, -2}, {2, 2}, glm::vec4(1));
        // The clip leaves rows 90..99 of the full-screen fill. Row 95 gets half white over the
        // backdrop, in blue 127.5 + 25.5 = 153, and row 85 keeps the backdrop.
        list.PushClip({0, 90, 200, 10});
        list.FillRect({0, 0, 200, 100}, {1, 1, 1, 0.5f});
        list.PopClip();
    });
    Draw();
    EXPECT_EQ(At(20, 20), (Rgba8{0, 128, 0, 255}));
    EXPECT_EQ(At(135, 35), kRed);
    EXPECT_EQ(At(165, 65), kWhite);
    EXPECT_TRUE(Close(At(10, 95), Rgba8(128, 128, 153, 255)));
    EXPECT_EQ(At(10, 85), kBackdrop);
}

// Stepping the world alone makes no frame. Once drawing is switched on, two steps count as two
// frames, and the earlier step is not made up for.
TEST_F(RenderScene, TheWorldDrawsInItsRenderPhaseOnlyWhenAsked) {
    Renderer& renderer = Renderer::Of(world);
    world.Step(0.016f);
    EXPECT_EQ(renderer.Stats().frames, 0u) << "headless: on demand";
    renderer.SetDrawEveryFrame(true);
    world.Step(0.016f);
    world.Step(0.016f);
    EXPECT_EQ(renderer.Stats().frames, 2u);
    EXPECT_EQ(renderer.Frame().Size(), glm::ivec2(200, 100));
}

TEST_F(RenderScene, TheFrameFollowsTheScreenSize) {
    world.App().SetScreenSize({64, 32});
    EXPECT_EQ(Draw().Size(), glm::ivec2(64, 32));
}

TEST_F(RenderScene, ScreenshotsAreThePngOfTheFrame) {
    AddSprite("Plain", "quadrants", {-5, 0, 0});
    ScratchData data;
    std::string error;
    // Nothing has been drawn at this point, so SaveScreenshot has to render the frame itself.
    ASSERT_TRUE(Renderer::Of(world).SaveScreenshot(data.Dir() / "shot.png", &error)) << error;
    auto loaded = Surface::LoadPng(data.Dir() / "shot.png", &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->Size(), glm::ivec2(200, 100));
    EXPECT_EQ(loaded->Pixel(45, 45), kRed);
    EXPECT_EQ(loaded->Pixel(10, 10), kBackdrop);
    // Missing parent folders are not created: the call returns false and fills in the error text.
    EXPECT_FALSE(Renderer::Of(world).SaveScreenshot(data.Dir() / "no/such/dir/shot.png", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace

namespace {

// What tells the window a frame changed: two recordings of an unchanged world are the same
// frame; a moved or recoloured sprite, a new screen size, or a picture changed in place are not.
TEST_F(RenderScene, RecordedFramesDifferExactlyWhenWhatTheyShowChanged) {
    SpriteRenderer* sprite = AddSprite("Prop", "grey", {0, 0, 0});
    Renderer& renderer = Renderer::Of(world);
    // Each call records the world afresh, so List() straight afterwards returns the recording that
    // was just compared. That becomes the next baseline, and each step then tests one change
    // alone.
    auto changedSince = [&](const DrawList& before) { return !renderer.Record().SameAs(before); };
    DrawList last = renderer.Record();
    EXPECT_FALSE(changedSince(last)) << "nothing changed";
    world.Step(0.016f);
    EXPECT_FALSE(changedSince(last)) << "a frame went by, nothing moved";

    sprite->GetTransform().SetPosition({0.5f, 0, 0});
    EXPECT_TRUE(changedSince(last)) << "moved";
    last = renderer.List();
    sprite->Color = glm::vec4(1, 0, 0, 1);
    EXPECT_TRUE(changedSince(last)) << "recoloured";
    last = renderer.List();
    world.App().SetScreenSize({210, 100});
    EXPECT_TRUE(changedSince(last)) << "resized";
    last = renderer.List();

    auto picture = std::make_shared<Surface>(4, 4, Rgba8(255));
    renderer.AddOverlayPass([picture](DrawList& list) {
        list.Image(picture, {0, 0, 4, 4}, {0, 0, 8, 8}, {1, 1, 1, 1});
    });
    // Adding the pass changes the list in itself, so a new baseline is needed before the picture
    // is altered.
    last = renderer.Record();
    EXPECT_FALSE(changedSince(last));
    // Both recordings were given the same Surface, at the same place and with the same tint.
    // Comparing pointers would find no difference, so the change of pixels itself has to be
    // noticed.
    picture->SetPixel(1, 1, Rgba8(0, 0, 0, 255));
    EXPECT_TRUE(changedSince(last)) << "the same picture, other pixels";
}

}  // namespace
