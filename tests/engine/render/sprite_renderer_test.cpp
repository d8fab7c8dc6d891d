/*
 * Checks the sprite renderer's data without drawing anything: which material it uses, how large
 * its bounds are and what a scene file sets on it, together with the sorting layer list it refers
 * to. Each test builds its own world, reading either the test pictures or a scratch folder filled
 * beforehand. Scratch folders are declared before the world, so they are removed after it is
 * destroyed. Log captures start before the sorting layers are first asked for, because reading the
 * list is what may log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/render/material_library.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "render_fixture.hpp"

using namespace vg;
using namespace vg::test;
using ::testing::HasSubstr;

namespace {

// Allows 1e-4 on each component, since rotation and scaling do not give exact floats.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// The object stays at the origin unless the test moves it, and the world owns it together with the
// renderer.
SpriteRenderer* MakeRenderer(World& world, const char* name, const char* sprite = "quadrants") {
    auto* r = world.CreateObject(name).AddComponent<SpriteRenderer>();
    r->Sprite = SpriteLibrary::Of(world).Load(sprite);
    return r;
}

// SharedMaterial() reports the material in use, whether shared or the renderer's own copy. The
// first GetMaterial() call makes the copy, later calls return the same one, and
// SetSharedMaterial() goes back to sharing.
TEST(RenderSpriteRenderer, OwnMaterialIsACopyMadeOnFirstUseAndSharedOnesStayUntouched) {
    World world(RenderWorldConfig());
    MaterialPtr highlight = MaterialLibrary::Of(world).Load("Highlight");
    SpriteRenderer* a = MakeRenderer(world, "A");
    SpriteRenderer* b = MakeRenderer(world, "B");
    EXPECT_EQ(a->SharedMaterial(), MaterialLibrary::Of(world).Default()) << "nothing set";
    a->SetSharedMaterial(highlight);
    b->SetSharedMaterial(highlight);

    Material& own = a->GetMaterial();
    own.SetFloat("_HideSprite", 1);
    EXPECT_TRUE(a->HasOwnMaterial());
    EXPECT_EQ(&a->GetMaterial(), &own) << "copied once";
    EXPECT_EQ(own.Name(), "Highlight (Instance)");
    EXPECT_EQ(own.Shader(), MaterialShader::Highlight);
    // The value was written to the copy, so the library's material must not have it.
    EXPECT_FALSE(highlight->HasFloat("_HideSprite"));
    EXPECT_EQ(b->SharedMaterial(), highlight);

    auto single = std::make_shared<Material>("HighlightSingle", MaterialShader::Highlight);
    // The renderer takes a copy of what it is given, so later changes through GetMaterial() do not
    // reach the caller's material.
    b->SetMaterial(single);
    b->GetMaterial().SetFloat("_SpriteHighlightAmplitude", 0.5f);
    EXPECT_THAT(b->SharedMaterial()->Name(), HasSubstr("Single"));
    EXPECT_FALSE(single->HasFloat("_SpriteHighlightAmplitude")) << "SetMaterial copies";

    a->SetSharedMaterial(highlight);
    EXPECT_FALSE(a->HasOwnMaterial());
    EXPECT_EQ(a->SharedMaterial(), highlight);
}

TEST(RenderSpriteRenderer, AnInstantiatedCopyMakesItsOwnMaterialInsteadOfSharingTheOriginals) {
    World world(RenderWorldConfig());
    SpriteRenderer* a = MakeRenderer(world, "A");
    a->GetMaterial().SetFloat("_HideSprite", 1);
    SceneObject& copy = world.Instantiate(a->Object());
    auto* c = copy.GetComponent<SpriteRenderer>();
    EXPECT_FLOAT_EQ(c->SharedMaterial()->GetFloat("_HideSprite"), 1.0f) << "looks the same";
    // The first access on the copy gives it a material of its own. If both still shared one, this
    // write would change the original's value from 1 to 0.
    c->GetMaterial().SetFloat("_HideSprite", 0);
    EXPECT_FLOAT_EQ(a->GetMaterial().GetFloat("_HideSprite"), 1.0f);
    EXPECT_EQ(c->Sprite, a->Sprite);
}

TEST(RenderSpriteRenderer, BoundsCoverThePictureUnderTheTransformAndFlips) {
    World world(RenderWorldConfig());
    SpriteRenderer* r = MakeRenderer(world, "R");  // 2 x 2 units, pivot at the centre
    Transform& t = r->GetTransform();
    t.SetPosition({3, 1, 5});
    t.SetLocalScale({2, 1, 1});
    // Two units wide at scale 2 makes a half-width of 2 around x = 3, so x runs from 1 to 5; the
    // unscaled height runs from 0 to 2.
    EXPECT_TRUE(Near(r->GetBounds().Min(), {1, 0, 5}));
    EXPECT_TRUE(Near(r->GetBounds().Max(), {5, 2, 5}));
    t.SetLocalScale({1, 1, 1});
    t.SetEulerAngles({0, 0, 45});
    // Turned by 45 degrees, a square of half-size 1 needs cos 45 + sin 45 = √2 in both directions
    // to be enclosed.
    EXPECT_TRUE(Near(r->GetBounds().extents, {std::sqrt(2.0f), std::sqrt(2.0f), 0}));

    SpriteRenderer* sheet = MakeRenderer(world, "S", "sheet");  // pivot at the bottom-left
    sheet->FlipX = true;
    EXPECT_TRUE(Near(sheet->GetBounds().Min(), {-2, 0, 0})) << "mirrored about the pivot";
    // Unflipped, the picture spans (0, 0) to (2, 2) from its pivot. With both flips it spans (-2,
    // -2) to (0, 0), so the pivot becomes the maximum corner.
    sheet->FlipY = true;
    EXPECT_TRUE(Near(sheet->GetBounds().Max(), {0, 0, 0}));
    sheet->Sprite = nullptr;
    EXPECT_EQ(sheet->GetBounds().Size(), glm::vec3(0));
}

TEST(RenderSpriteRenderer, SceneDataSetsEveryField) {
    ScratchData data;
    // This world reads the scratch folder, so the picture has to be copied there, under the name
    // the scene uses.
    data.CopySprite("quadrants", "Hero/Body");
    data.Write("scene.json", R"({"name": "S", "objects": [{"name": "Hero", "components": [
        {"type": "SpriteRenderer", "Sprite": "Hero/Body", "Color": "#ff000080", "FlipX": true,
         "FlipY": false, "SortingLayer": "Foreground", "SortingOrder": 7,
         "Material": "Highlight"}]}]})");
    World world(data.Config());
    ASSERT_TRUE(world.Scenes().LoadSceneFile(data.Dir() / "scene.json"));
    SceneObject* hero = world.Find("Hero");
    ASSERT_NE(hero, nullptr);
    auto* r = hero->GetComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Sprite);
    EXPECT_EQ(r->Sprite->Name(), "Hero/Body");
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_NEAR(r->Color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(r->FlipX);
    EXPECT_EQ(r->SortingLayerName, "Foreground");
    // The scratch folder has no sorting_layers.json, so the built-in list Background, Default,
    // Foreground applies and Foreground has index 2.
    EXPECT_EQ(r->SortingLayerIndex(), 2);
    EXPECT_EQ(r->SortingOrder, 7);
    EXPECT_EQ(r->SharedMaterial()->Shader(), MaterialShader::Highlight);
}

TEST(RenderSortingLayers, ComeFromTheDataFileWithDefaultAlwaysPresent) {
    ScratchData data;
    data.Write("sorting_layers.json", R"({"layers": ["Sky", "Far", "Near"]})");
    World world(data.Config());
    log::Capture capture;
    SortingLayers& layers = SortingLayers::Of(world);
    // The file does not mention Default, so it is put in front and the listed layers move up by
    // one.
    EXPECT_EQ(layers.Names(), (std::vector<std::string>{"Default", "Sky", "Far", "Near"}));
    EXPECT_EQ(layers.Index("Near"), 3);
    EXPECT_EQ(layers.Index("Nowhere"), 0);
    // An unknown name falls back to index 0, which is Default in this list. The lookup is repeated
    // to show that the message is logged once for a name.
    EXPECT_EQ(layers.Index("Nowhere"), 0);
    EXPECT_EQ(capture.Count("Unknown sorting layer \"Nowhere\""), 1u);
}

TEST(RenderSortingLayers, ABrokenFileIsNamedAndTheDefaultListApplies) {
    ScratchData data;
    data.Write("sorting_layers.json", R"({"layers": ["A", "B", "A"]})");
    World world(data.Config());
    log::Capture capture;
    // One duplicate rejects the whole file: not even the valid "A" and "B" are kept. The error
    // names the entry by its zero-based position, so the second "A" is /layers/2.
    EXPECT_EQ(SortingLayers::Of(world).Names(),
              (std::vector<std::string>{"Background", "Default", "Foreground"}));
    EXPECT_TRUE(capture.Contains(log::Level::Error,
                                 "sorting_layers.json: /layers/2: layer \"A\" is listed twice"));
}

}  // namespace
