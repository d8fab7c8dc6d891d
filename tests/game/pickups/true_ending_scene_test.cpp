// The last scene's collectables check: it comes alive once the altar holds the basic potion
// ingredients, and with every collectable found it hands the herb over and lights the mirror.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/game_controller.hpp"
#include "game/interaction/pickups/chlopek_give_item.hpp"
#include "game/interaction/pickups/collectables.hpp"
#include "game/interaction/pickups/pickup_links.hpp"
#include "game/interaction/pickups/true_ending_check.hpp"
#include "tests/game/holdables/item_scene.hpp"

namespace veldgrim::test {

// Stands in for the altar: the test flips ready, and the enabling script sees it through the
// PotionAltar interface.
class AltarProbe : public vg::Component, public PotionAltar {
  public:
    bool ready = false;
    bool BasicPotionIngredients() const override { return ready; }
};

namespace {

TEST(TrueEndingCheck, WakesWithTheAltarAndRewardsOnlyAFullCollection) {
    // Six finds are one short of a full set and seven complete it. Each count gets a new scene, so
    // no find carries over.
    for (int found : {6, 7}) {
        SCOPED_TRACE(testing::Message() << found << " collectables found");
        ItemScene scene{"pickups/ending.json"};
        for (int id = 0; id < found; ++id)
            CollectableSystem::Instance()->AddCollectable(id);
        // Kept from before the check wakes, so that the unrewarded mirror can be compared with the
        // very same material.
        const vg::MaterialPtr before = scene.Get<vg::SpriteRenderer>("Mirror").SharedMaterial();
        scene.Frames(3);
        vg::SceneObject* check = scene.World().Find("CheckPickups");
        EXPECT_EQ(check, nullptr) << "asleep until the altar is ready";

        // One frame after the altar reports its ingredients the checker must be awake and its
        // verdict already visible, with the achievement and the mirror agreeing.
        scene.Get<AltarProbe>("Altar").ready = true;
        scene.Frames(1);
        EXPECT_TRUE(scene.Get<EnableCheckPickupsScript>("Enabler").CheckerActive());
        ASSERT_NE(scene.World().Find("CheckPickups"), nullptr);
        const bool full = found == 7;
        EXPECT_EQ(scene.Unlocked(Achievement::Absinthium), full);
        const auto& mirror = scene.Get<vg::SpriteRenderer>("Mirror");
        if (full) {
            EXPECT_EQ(mirror.SharedMaterial()->Name(), "SpriteHighlightSingle (Instance)");
        } else {
            EXPECT_EQ(mirror.SharedMaterial(), before);
        }
        // The ending reads the choice that the altar's script records.
        auto& source = scene.Get<CheckPickupsAndGiveArtemisia>("CheckPickups");
        // Read through the const base interface, as the ending does, to show that the setter and
        // the interface share one value.
        EXPECT_FALSE(static_cast<const TrueEndingSource&>(source).TrueEndingChosen());
        source.SetTrueEndingChosen(true);
        EXPECT_TRUE(static_cast<const TrueEndingSource&>(source).TrueEndingChosen());
    }
}

TEST(HandOverProp, ShowsItsPictureWhereTheDataPutsIt) {
    ItemScene scene{"pickups/ending.json"};
    vg::SceneObject& prop = scene.Object("Prop");
    EXPECT_EQ(prop.GetComponent<vg::SpriteRenderer>()->Sprite->Name(), "Placeholder/Item");
    const glm::vec3 at = prop.GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 0.5f);
    EXPECT_FLOAT_EQ(at.y, 1.0f);
    // eulerAngles returns radians, hence the conversion. The turn about z has passed through a
    // quaternion in floats, so it is compared with a tolerance.
    const glm::vec3 euler = glm::degrees(glm::eulerAngles(prop.GetTransform().LocalRotation()));
    EXPECT_NEAR(euler.z, 90.0f, 1e-3f);
}

}  // namespace
}  // namespace veldgrim::test

using veldgrim::test::AltarProbe;
// The type must be registered for the fixture to create it, but it has no fields there: ready
// starts false and is set by the test.
VG_COMPONENT(AltarProbe, vg::Component) {}
