/*
 * Checks how a material turns its parameters into the multiply, add and alpha of a sprite, and how
 * materials are loaded from JSON by name. A parameter is looked up on the material first, then in
 * the globals, then falls back to a default. The shading table passes its globals in directly and
 * needs no world, while the static setters act on whichever world is current. The library tests
 * write files into a scratch folder, build a world on it and capture the log, because a bad file
 * shows up as a log line and a fallback material.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/log.hpp"
#include "engine/render/material_library.hpp"
#include "render_fixture.hpp"
#include "tests/support/param_names.hpp"

using namespace vg;
using namespace vg::test;
using ::testing::HasSubstr;

namespace {

// One call of Shade: the parameters set on the material, those set globally, the tint, and the
// three expected outputs. Names absent from both lists take their defaults.
struct ShadingCase {
    const char* name;
    MaterialShader shader;
    std::vector<std::pair<const char*, float>> ownFloats;
    std::vector<std::pair<const char*, float>> globalFloats;
    // When empty the global is not set at all, which tests the fallback to white and not an
    // explicitly white glow.
    std::optional<glm::vec4> globalColor;  // _SpriteHighlightColor
    glm::vec4 tint;
    // Already includes the tint. With amplitude 1 and multiply factor 1, a tint of 0.5 is expected
    // to come out as 0.5 * (1 + 1 * 1) = 1.
    glm::vec3 multiply;
    // Glow strength times colour. In the base level case it is (0.25 + 0.25) * 2 * the colour's
    // alpha 0.5 = 0.5 per channel.
    glm::vec3 add;
    // Normally the tint's alpha. For a hidden sprite the glow strength moves in here while the
    // colour is added in full: 0.5 * 0.8 = 0.4, and 0 without glow, which leaves nothing visible.
    float alpha;
};

void PrintTo(const ShadingCase& c, std::ostream* os) { *os << c.name; }

class RenderShading : public ::testing::TestWithParam<ShadingCase> {};

TEST_P(RenderShading, ResolvesParametersFromTheMaterialThenTheGlobals) {
    const ShadingCase& c = GetParam();
    Material m("M", c.shader);
    for (auto [k, v] : c.ownFloats)
        m.SetFloat(k, v);
    // A local set of globals keeps the rows independent of each other and of any running world.
    MaterialGlobals globals;
    for (auto [k, v] : c.globalFloats)
        globals.floats[k] = v;
    if (c.globalColor) globals.colors["_SpriteHighlightColor"] = *c.globalColor;
    SpriteShading s = m.Shade(c.tint, globals);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(s.multiply[i], c.multiply[i], 1e-6f) << "multiply " << i;
        EXPECT_NEAR(s.add[i], c.add[i], 1e-6f) << "add " << i;
    }
    EXPECT_NEAR(s.alpha, c.alpha, 1e-6f);
}

// A glow of strength 0.5 * 1 = 0.5, shared by several rows. One of them uses the plain sprite
// shader to show that it ignores the glow.
const std::vector<std::pair<const char*, float>> kPulse{{"_SpriteHighlightAmplitude", 0.5f},
                                                        {"_SpriteHighlightAdditiveFactor", 1}};

// clang-format off
INSTANTIATE_TEST_SUITE_P(RenderCases, RenderShading, ::testing::Values(
    ShadingCase{"PlainSpriteIgnoresTheGlow", MaterialShader::Sprite, {}, kPulse, glm::vec4(1),
                {0.5f, 1, 1, 0.8f}, {0.5f, 1, 1}, {0, 0, 0}, 0.8f},
    ShadingCase{"HighlightAtRest", MaterialShader::Highlight, {}, {}, std::nullopt,
                {1, 1, 1, 1}, {1, 1, 1}, {0, 0, 0}, 1},
    ShadingCase{"GlobalPulseAddsTheColour", MaterialShader::Highlight, {}, kPulse,
                glm::vec4(1, 0.5f, 0, 1), {1, 1, 1, 1}, {1, 1, 1}, {0.5f, 0.25f, 0}, 1},
    ShadingCase{"MultiplyFactorBrightens", MaterialShader::Highlight, {},
                {{"_SpriteHighlightAmplitude", 1}, {"_SpriteHighlightMultiplyFactor", 1}},
                std::nullopt, {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1}, {0, 0, 0}, 1},
    ShadingCase{"OwnAmplitudeWinsOverTheGlobal", MaterialShader::Highlight,
                {{"_SpriteHighlightAmplitude", 0.5f}},
                {{"_SpriteHighlightAmplitude", 0}, {"_SpriteHighlightAdditiveFactor", 1}},
                std::nullopt, {1, 1, 1, 1}, {1, 1, 1}, {0.5f, 0.5f, 0.5f}, 1},
    ShadingCase{"BaseLevelAddsToTheAmplitude", MaterialShader::Highlight, {},
                {{"_SpriteBaseHighlight", 0.25f}, {"_SpriteHighlightAmplitude", 0.25f},
                 {"_SpriteHighlightAdditiveFactor", 2}},
                glm::vec4(1, 1, 1, 0.5f), {1, 1, 1, 1}, {1, 1, 1}, {0.5f, 0.5f, 0.5f}, 1},
    ShadingCase{"HiddenWithoutGlowIsInvisible", MaterialShader::Highlight, {{"_HideSprite", 1}},
                {}, std::nullopt, {1, 1, 1, 1}, {0, 0, 0}, {1, 1, 1}, 0},
    ShadingCase{"HiddenShowsOnlyTheGlowInTheSilhouette", MaterialShader::Highlight,
                {{"_HideSprite", 1}}, kPulse, glm::vec4(1, 0, 0, 1), {1, 1, 1, 0.8f},
                {0, 0, 0}, {1, 0, 0}, 0.4f}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(RenderMaterials, GlobalsBelongToTheRunningWorldAndFillWhatAMaterialLacks) {
    World world;
    Material m("M", MaterialShader::Highlight);
    // Nothing is set anywhere yet, so these are the last-resort defaults: 0 for floats and white
    // for colours.
    EXPECT_FLOAT_EQ(m.GetFloat("_SpriteHighlightAmplitude"), 0.0f);
    EXPECT_EQ(m.GetColor("_SpriteHighlightColor"), glm::vec4(1)) << "colours default to white";
    Material::SetGlobalFloat("_SpriteHighlightAmplitude", 0.7f);
    Material::SetGlobalColor("_SpriteHighlightColor", {1, 0, 0, 1});
    EXPECT_FLOAT_EQ(m.GetFloat("_SpriteHighlightAmplitude"), 0.7f);
    EXPECT_EQ(m.GetColor("_SpriteHighlightColor"), glm::vec4(1, 0, 0, 1));
    m.SetFloat("_SpriteHighlightAmplitude", 0.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_SpriteHighlightAmplitude"), 0.5f) << "own value first";
    // Setting the material's own value must not write through to the global one.
    EXPECT_FLOAT_EQ(Material::GetGlobalFloat("_SpriteHighlightAmplitude"), 0.7f);
    {
        // The newest world becomes the current one, so the static getter now reads its globals.
        // When it is destroyed at the end of the scope the outer world is current again, and its
        // 0.7 is still there.
        World next;
        EXPECT_FLOAT_EQ(Material::GetGlobalFloat("_SpriteHighlightAmplitude"), 0.0f)
            << "a new world starts without the old one's glow";
    }
    EXPECT_FLOAT_EQ(Material::GetGlobalFloat("_SpriteHighlightAmplitude"), 0.7f);
}

TEST(RenderMaterials, ACloneHasItsOwnParameters) {
    Material m("Shared", MaterialShader::Highlight);
    // The original gets an explicit value before cloning, so the last checks would notice if both
    // shared one parameter table.
    m.SetFloat("_HideSprite", 0);
    MaterialPtr copy = m.Clone("Shared (Instance)");
    copy->SetFloat("_HideSprite", 1);
    EXPECT_FLOAT_EQ(m.GetFloat("_HideSprite"), 0.0f);
    EXPECT_EQ(copy->Shader(), MaterialShader::Highlight);
    EXPECT_EQ(copy->Name(), "Shared (Instance)");
}

TEST(RenderMaterials, FilesDefineShaderAndParametersAndAreSharedByName) {
    ScratchData data;
    data.Write("materials/HighlightSingle.json",
               R"({"shader": "Highlight", "floats": {"_HideSprite": 1},
                   "colors": {"_SpriteHighlightColor": "#ff0000", "_Other": [0, 1, 0, 1]}})");
    World world(data.Config());
    // Capturing starts once the world is up, so the empty log at the end speaks for the loads
    // alone.
    log::Capture capture;
    MaterialPtr m = MaterialLibrary::Of(world).Load("HighlightSingle");
    EXPECT_EQ(m->Name(), "HighlightSingle");
    EXPECT_EQ(m->Shader(), MaterialShader::Highlight);
    EXPECT_FLOAT_EQ(m->GetFloat("_HideSprite"), 1.0f);
    // Colours are accepted as a hex string or as an array of four numbers. The hex form has no
    // alpha here and comes out opaque.
    EXPECT_EQ(m->GetColor("_SpriteHighlightColor"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(m->GetColor("_Other"), glm::vec4(0, 1, 0, 1));
    // Pointer equality: a second load returns the same object, so a change made through one holder
    // is seen by the others.
    EXPECT_EQ(MaterialLibrary::Of(world).Load("HighlightSingle"), m);
    // The test writes no file for these two names, yet both must resolve without a log line.
    EXPECT_EQ(MaterialLibrary::Of(world).Load("Default")->Shader(), MaterialShader::Sprite);
    EXPECT_EQ(MaterialLibrary::Of(world).Load("Highlight")->Shader(), MaterialShader::Highlight);
    EXPECT_TRUE(capture.Lines().empty());
}

struct BrokenMaterial {
    const char* file;  // empty: no file at all
    // A part of the expected message, not the whole. Where the JSON itself is readable it includes
    // the path of the offending key, such as /floats/_HideSprite.
    const char* error;
};

void PrintTo(const BrokenMaterial& c, std::ostream* os) { *os << (*c.file ? c.file : "no file"); }

class RenderBrokenMaterials : public ::testing::TestWithParam<BrokenMaterial> {};

TEST_P(RenderBrokenMaterials, LogOneErrorAndFallBackToTheDefault) {
    ScratchData data;
    if (*GetParam().file) data.Write("materials/Bad.json", GetParam().file);
    World world(data.Config());
    log::Capture capture;
    MaterialPtr m = MaterialLibrary::Of(world).Load("Bad");
    // Loading again must not log again, so the failed result has to be remembered under its name.
    // The count of one line below depends on it.
    MaterialLibrary::Of(world).Load("Bad");
    EXPECT_EQ(m->Name(), "Bad");
    EXPECT_EQ(m->Shader(), MaterialShader::Sprite);
    // An assertion and not an expectation, because the next line indexes the first entry.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_THAT(capture.Lines()[0].text, HasSubstr(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    RenderCases, RenderBrokenMaterials,
    ::testing::Values(
        BrokenMaterial{"", "Missing material \"Bad\": no file materials/Bad.json"},
        BrokenMaterial{R"({"shader": "Glow"})", "Bad.json: /shader: expected \"Sprite\" or"},
        BrokenMaterial{R"({"floats": {"_HideSprite": "yes"}})",
                       "Bad.json: /floats/_HideSprite: expected number"},
        BrokenMaterial{R"({"colours": {}})", "Bad.json: /colours: unknown material key"},
        BrokenMaterial{"{", "Bad.json"}),
    veldgrim::test::PrintedName{"Unfinished"});

TEST(RenderMaterials, SettingGlobalsWithoutAWorldIsAnErrorNotACrash) {
    // A precondition: a world left over from another test would accept the value, and no error
    // would be logged.
    ASSERT_EQ(World::Current(), nullptr);
    log::Capture capture;
    Material::SetGlobalFloat("_SpriteHighlightAmplitude", 1);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "no world is running"));
    // The rejected value was not kept anywhere, and reading without a world gives the default 0.
    EXPECT_FLOAT_EQ(Material::GetGlobalFloat("_SpriteHighlightAmplitude"), 0.0f);
}

}  // namespace
