/*
 * Loads sprites by name and checks the geometry, texels and log lines that result, first for sound
 * files and then for missing, damaged or badly described ones. The later tests go through scene
 * files, where a component's fields name the assets. Tests that alter files do so in a scratch
 * folder before the first load, because the library keeps what it has loaded. Log captures
 * likewise start before the load they watch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/render/material_library.hpp"
#include "engine/render/sprite_library.hpp"
#include "render_fixture.hpp"
#include "tests/support/param_names.hpp"

using namespace vg;
using namespace vg::test;
using ::testing::HasSubstr;

namespace vg::test {
// Holds asset fields the way game components do.
class AssetHolder : public Component {
  public:
    SpritePtr Picture;
    MaterialPtr Look;
};
}  // namespace vg::test

using vg::test::AssetHolder;
// The scene texts below use the type "AssetHolder" and these field names, so renaming one here
// means changing them there as well.
VG_COMPONENT(AssetHolder, vg::Component) {
    t.Field("Picture", &AssetHolder::Picture);
    t.Field("Look", &AssetHolder::Look);
}

namespace {

const Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kMagenta{255, 0, 255, 255};

// Coordinates count from the sprite's own rectangle: for "sheet", whose rectangle starts at x 20,
// (0, 0) is texel (20, 0) of the picture. Reading a texel also makes the library decode a picture
// that has not been used yet.
Rgba8 SpritePixel(const Sprite& s, int x, int y) {
    return s.Texture().Pixel(s.Rect().x + x, s.Rect().y + y);
}

// Twenty texels at ten a unit make two units, and a centred pivot puts the corners at -1 and 1.
// With the pivot at the bottom-left, as in "sheet", the same size runs from 0 to 2.
TEST(RenderSprites, LoadThePictureWithItsSidecarSettingsOncePerName) {
    World world(RenderWorldConfig());
    log::Capture capture;
    SpritePtr quad = SpriteLibrary::Of(world).Load("quadrants");
    ASSERT_TRUE(quad);
    EXPECT_FALSE(quad->IsPlaceholder());
    EXPECT_EQ(quad->Rect(), (IntRect{0, 0, 20, 20}));
    EXPECT_FLOAT_EQ(quad->PixelsPerUnit(), 10.0f);
    EXPECT_EQ(quad->Size(), glm::vec2(2, 2));
    EXPECT_EQ(quad->LocalMin(), glm::vec2(-1, -1)) << "the default pivot is the centre";
    EXPECT_EQ(SpritePixel(*quad, 0, 0), kRed) << "rows run from the top of the file";
    EXPECT_EQ(SpritePixel(*quad, 19, 0), kGreen);
    EXPECT_EQ(SpritePixel(*quad, 0, 19), kBlue);
    EXPECT_EQ(SpritePixel(*quad, 19, 19), kWhite);
    EXPECT_TRUE(quad->Opaque());
    EXPECT_EQ(SpriteLibrary::Of(world).Load("quadrants"), quad) << "cached";

    SpritePtr sheet = SpriteLibrary::Of(world).Load("sheet");
    EXPECT_EQ(sheet->Rect(), (IntRect{20, 0, 20, 20}));
    EXPECT_EQ(SpritePixel(*sheet, 0, 0), (Rgba8{0, 255, 255, 255})) << "the right half only";
    EXPECT_EQ(sheet->LocalMin(), glm::vec2(0, 0)) << "pivot at the bottom-left";
    EXPECT_EQ(sheet->LocalMax(), glm::vec2(2, 2));
    EXPECT_FALSE(SpriteLibrary::Of(world).Load("half_transparent")->Opaque());
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(RenderSprites, WithoutSidecarTheWholePictureAtAHundredPixelsAUnit) {
    ScratchData data;
    data.CopySprite("grey", "Props/grey");
    // CopySprite brings the sidecar along, so it is deleted to get the defaults: 10 texels at 100
    // a unit make 0.1 units.
    std::filesystem::remove(data.Dir() / "sprites/Props/grey.json");
    World world(data.Config());
    SpritePtr grey = SpriteLibrary::Of(world).Load("Props/grey");
    EXPECT_FALSE(grey->IsPlaceholder());
    EXPECT_FLOAT_EQ(grey->PixelsPerUnit(), 100.0f);
    EXPECT_EQ(grey->Size(), glm::vec2(0.1f, 0.1f));
}

// A name that cannot be loaded, and a piece of the error text that must name it.
struct MissingCase {
    const char* name;
    const char* error;
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class RenderMissingSprites : public ::testing::TestWithParam<MissingCase> {};

TEST_P(RenderMissingSprites, LogOneErrorNamingItAndGiveAMagentaPlaceholder) {
    World world(RenderWorldConfig());
    log::Capture capture;
    SpritePtr s = SpriteLibrary::Of(world).Load(GetParam().name);
    // The second load is there for the log check below: the failure is remembered under its name
    // and not reported again.
    SpriteLibrary::Of(world).Load(GetParam().name);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->IsPlaceholder());
    EXPECT_EQ(s->Name(), GetParam().name) << "the dump still names what the data asked for";
    EXPECT_EQ(SpritePixel(*s, s->Rect().width / 2, s->Rect().height / 2), kMagenta);
    ASSERT_EQ(capture.Lines().size(), 1u) << "one error per name, not per use";
    EXPECT_EQ(capture.Lines()[0].level, log::Level::Error);
    EXPECT_THAT(capture.Lines()[0].text, HasSubstr(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    RenderCases, RenderMissingSprites,
    ::testing::Values(MissingCase{"nowhere",
                                  "Missing sprite \"nowhere\": no file sprites/nowhere.png"},
                      MissingCase{"not_a_png", "Sprite \"not_a_png\": cannot read"},
                      MissingCase{"../../quadrants", "Missing sprite \"../../quadrants\""},
                      MissingCase{"", "Missing sprite \"\""}),
    veldgrim::test::PrintedName{});

// A picture whose header is sound is decoded when first used: a fault in its compressed pixels
// is found then, and must still be logged naming the file, once, with the placeholder's colours.
TEST(RenderSprites, ABrokenPictureFoundWhenFirstDrawnIsLoggedOnceNamingItsFile) {
    ScratchData data;
    data.CopySprite("quadrants", "broken");
    const auto file = data.Dir() / "sprites/broken.png";
    std::string bytes;
    {
        // The inner scope closes the file before it is written again below.
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Without this check a failed search would make the index below meaningless.
    const size_t idat = bytes.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // In a PNG the chunk's data starts four bytes after the start of its type, and the first two
    // bytes of the pixel data are the zlib header, so +6 is the first compressed byte. XOR with a
    // value other than zero is certain to change it, while the file's length and the picture's
    // size fields stay as they were.
    bytes[idat + 6] = static_cast<char>(bytes[idat + 6] ^ 0x5a);
    data.Write("sprites/broken.png", bytes);

    World world(data.Config());
    log::Capture capture;
    SpritePtr s = SpriteLibrary::Of(world).Load("broken");
    EXPECT_EQ(s->Rect(), (IntRect{0, 0, 20, 20})) << "sized from the header, sidecar applied";
    EXPECT_FLOAT_EQ(s->PixelsPerUnit(), 10.0f);
    EXPECT_TRUE(capture.Lines().empty()) << "nothing decoded yet";

    // This first use decodes the picture and hits the damage, and from here on the sprite counts
    // as a placeholder. It keeps its 20 x 20 size, so a rectangle worked out at load still fits
    // the texture.
    EXPECT_EQ(SpritePixel(*s, 10, 10), kMagenta);
    EXPECT_TRUE(s->IsPlaceholder());
    EXPECT_EQ(s->Texture().Size(), glm::ivec2(20, 20)) << "the sizes given at load still hold";
    // A second use, to show that the failed decoding is not logged again.
    s->TexturePtr();
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, log::Level::Error);
    EXPECT_THAT(capture.Lines()[0].text,
                HasSubstr("Sprite \"broken\": cannot read " + file.string() + ": "));
}

// Cut short or another format: found at load, as before.
TEST(RenderSprites, ACutOffPictureFailsAtLoad) {
    ScratchData data;
    data.CopySprite("quadrants", "cut");
    const auto file = data.Dir() / "sprites/cut.png";
    // Half the file is gone, which is noticed without decoding the pixels, so the sprite is a
    // placeholder as soon as Load returns.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    World world(data.Config());
    log::Capture capture;
    SpritePtr s = SpriteLibrary::Of(world).Load("cut");
    EXPECT_TRUE(s->IsPlaceholder());
    EXPECT_TRUE(
        capture.Contains(log::Level::Error, "Sprite \"cut\": cannot read " + file.string()));
}

// The error gives the file and the JSON path of the bad value. The picture is still used, at the
// 100 pixels a unit that a picture without a sidecar gets.
TEST(RenderSprites, ABrokenSidecarIsNamedWithItsPlaceAndTheDefaultsApply) {
    World world(RenderWorldConfig());
    log::Capture capture;
    SpritePtr s = SpriteLibrary::Of(world).Load("broken_sidecar");
    EXPECT_FALSE(s->IsPlaceholder()) << "the picture itself is fine";
    EXPECT_FLOAT_EQ(s->PixelsPerUnit(), 100.0f);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_THAT(capture.Lines()[0].text, HasSubstr("broken_sidecar.json: /pivot: expected"));
}

TEST(RenderSprites, SidecarRectanglesOutsideThePictureAreRejected) {
    ScratchData data;
    data.CopySprite("grey", "grey");
    // The rectangle starts inside the 10 x 10 picture but ends at 15, so it is refused as a whole,
    // not trimmed, and the sprite covers the full picture.
    data.Write("sprites/grey.json", R"({"rect": [5, 5, 10, 10]})");
    World world(data.Config());
    log::Capture capture;
    SpritePtr s = SpriteLibrary::Of(world).Load("grey");
    EXPECT_EQ(s->Rect(), (IntRect{0, 0, 10, 10}));
    EXPECT_TRUE(capture.Contains(log::Level::Error,
                                 "grey.json: /rect: rectangle [5,5,10,10] is "
                                 "not inside the 10x10 picture"));
}

TEST(RenderSprites, SceneFieldsNameSpritesAndMaterialsAndCopiesShareThem) {
    ScratchData data;
    data.CopySprite("quadrants", "quadrants");
    data.Write("scene.json", R"({"name": "S", "objects": [{"id": "a", "name": "A", "components": [
        {"type": "AssetHolder", "Picture": "quadrants", "Look": "Highlight"}]},
        {"id": "b", "name": "B", "components": [{"type": "AssetHolder", "Picture": null}]}]})");
    World world(data.Config());
    ASSERT_TRUE(world.Scenes().LoadSceneFile(data.Dir() / "scene.json"));
    SceneObject* objectA = world.Find("A");
    SceneObject* objectB = world.Find("B");
    ASSERT_TRUE(objectA && objectB);
    auto* a = objectA->GetComponent<AssetHolder>();
    auto* b = objectB->GetComponent<AssetHolder>();
    ASSERT_TRUE(a && b);
    // Comparing the pointers shows that the scene got the library's cached sprite and not a second
    // copy.
    EXPECT_EQ(a->Picture, SpriteLibrary::Of(world).Load("quadrants"));
    ASSERT_TRUE(a->Look);
    EXPECT_EQ(a->Look->Shader(), MaterialShader::Highlight);
    EXPECT_FALSE(b->Picture);
    auto* copy = world.Instantiate(*objectA).GetComponent<AssetHolder>();
    ASSERT_NE(copy, nullptr);
    // Instantiate copies the pointers, not what they point to, so the copy and the original share
    // one sprite and one material.
    EXPECT_EQ(copy->Picture, a->Picture);
    EXPECT_EQ(copy->Look, a->Look);
}

// A name without a file still loads and shows a placeholder, but a value that is no name at all
// makes the whole scene fail. The error gives the JSON path down to the field.
TEST(RenderSprites, ASpriteFieldOfTheWrongKindFailsTheLoadWithItsPlace) {
    ScratchData data;
    data.Write("scene.json", R"({"name": "S", "objects": [{"name": "A", "components": [
        {"type": "AssetHolder", "Picture": 5}]}]})");
    World world(data.Config());
    log::Capture capture;
    std::string error;
    EXPECT_FALSE(world.Scenes().LoadSceneFile(data.Dir() / "scene.json", -1, &error));
    EXPECT_THAT(error,
                HasSubstr("/objects/0/components/0/Picture: expected sprite name or null, got"));
}

}  // namespace
