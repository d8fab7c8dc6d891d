// The props' small visual helpers on the bakehouse: followers and holders after every frame, the
// changes made at an animation event, and the trigger area that mirrors another.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/props/prop_visuals.hpp"
#include "game/scenes/props/prop_watcher.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

// Checks small helpers that alter a transform, a picture, a parent, an animator or a collider.
// Followers, holders and the mirrored area do their work as frames pass, so their tests change the
// source, run a frame and compare. The event helpers are called directly and must show their
// result without a frame in between. The scene supplies item icons as ready pictures and a sound
// to play.
class PropVisualsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("fireplace.json"), {"scenes/fireplace.json"}, 0);
        run.Frames(2);
    }
    vg::SceneObject& At(const char* name, glm::vec3 position) {
        vg::SceneObject& object = run.World().CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }
    // The turn is about the z axis, the one that points out of the picture; the angle is given in
    // degrees and converted, as the quaternion needs radians.
    static glm::quat Turned(float degrees) {
        return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
    }
    test::PuzzleWorld run;
};

TEST_F(PropVisualsTest, FollowersTakeTheirTargetsPlaceAndTurnAndHoldersKeepTheirOwn) {
    vg::SceneObject& target = At("Target", {2, 1, 0});
    vg::SceneObject& parent = At("Parent", {0, 0, 0});
    vg::SceneObject& follower = At("Follower", {0, 0, 0});
    follower.AddComponent<MimicTransform>()->Target.Reset(&target);
    follower.AddComponent<MimicRotation>()->Target.Reset(&target);
    vg::SceneObject& still = At("Still", {-3, 0, 0});
    // The parent stands unturned at the origin, so the child's local and world places are both x =
    // -3 at first.
    still.GetTransform().SetParent(&parent, true);
    still.AddComponent<KeepPosition>();
    still.AddComponent<LocalRotBlocker>();
    // Runs once before anything moves, so the holders meet the place and turn they are later
    // expected to keep.
    run.Frames(1);

    target.GetTransform().SetPosition({4, 2, 0});
    target.GetTransform().SetRotation(Turned(30));
    // Without its holder the child would be carried along from (-3, 0) to (2, 5).
    parent.GetTransform().SetPosition({5, 5, 0});
    still.GetTransform().SetLocalRotation(Turned(45));
    run.Frames(1);
    EXPECT_FLOAT_EQ(follower.GetTransform().Position().x, 4);
    EXPECT_FLOAT_EQ(follower.GetTransform().Position().y, 2);
    // The follower has no parent, so its local angles are also its world angles. The tolerance
    // covers rounding on the way from quaternion to degrees.
    EXPECT_NEAR(follower.GetTransform().LocalEulerAngles().z, 30, 0.01f);
    EXPECT_FLOAT_EQ(still.GetTransform().Position().x, -3) << "kept while its parent moved";
    EXPECT_FLOAT_EQ(still.GetTransform().Position().y, 0);
    EXPECT_NEAR(still.GetTransform().LocalEulerAngles().z, 0, 0.01f) << "its turn kept";
}

TEST_F(PropVisualsTest, EventsChangeOrderParentPictureAndPlayTheEffect) {
    vg::SceneObject& object = At("Prop", {1, 2, 0});
    auto* renderer = object.AddComponent<vg::SpriteRenderer>();
    // At least two items with different icons are needed here; with equal ones the picture checks
    // could not tell a swap from no change.
    const auto& icons = run.Get<Inventory>("UI").ItemDefinitions;
    renderer->Sprite = icons[0].Icon;
    auto* order = object.AddComponent<OrderInLayerChanger>();
    order->Order = 9;
    order->ChangeOrder();
    EXPECT_EQ(renderer->SortingOrder, 9);

    auto* swap = object.AddComponent<SpriteSwap>();
    swap->Other = icons[1].Icon;
    swap->Swap();
    EXPECT_EQ(renderer->Sprite, icons[1].Icon);
    // The second swap must restore the first picture, so the helper has to keep the one it
    // replaced.
    swap->Swap();
    EXPECT_EQ(renderer->Sprite, icons[0].Icon) << "and back";

    // The new parent is away from the origin on purpose. Keeping the local x of 1 would put the
    // object at -4 + 1 = -3 in the world, so an x of 1 shows that the world place is kept.
    vg::SceneObject& parent = At("New Parent", {-4, 0, 0});
    auto* reparent = object.AddComponent<ParentChanger>();
    reparent->NewParent.Reset(&parent);
    reparent->ChangeParent();
    EXPECT_EQ(object.GetTransform().Parent(), &parent);
    EXPECT_FLOAT_EQ(object.GetTransform().Position().x, 1) << "where it was";

    auto* effect = object.AddComponent<PlayEffect>();
    effect->Sound = "PickUpSound";
    auto& sound = run.Get<vg::AudioSource>("PickUpSound");
    // Silence beforehand is what lets the last check credit the sound to the effect.
    ASSERT_FALSE(sound.IsPlaying());
    effect->Play();
    EXPECT_TRUE(sound.IsPlaying());
}

TEST_F(PropVisualsTest, EventsPickAPictureAndReachOtherObjectsAndAnimators) {
    vg::SceneObject& object = At("Prop", {0, 0, 0});
    auto* renderer = object.AddComponent<vg::SpriteRenderer>();
    const auto& icons = run.Get<Inventory>("UI").ItemDefinitions;
    auto* pictures = object.AddComponent<SpriteSwapper>();
    pictures->Sprites = {icons[0].Icon, icons[1].Icon};
    pictures->Show(1);
    EXPECT_EQ(renderer->Sprite, icons[1].Icon);
    // The two pictures have indices 0 and 1, so 2 is just past the end and -1 just before the
    // start. Both calls must leave the picture from index 1 showing.
    pictures->Show(2);
    pictures->Show(-1);
    EXPECT_EQ(renderer->Sprite, icons[1].Icon) << "no such picture: unchanged";

    vg::SceneObject& receiver = At("Receiver", {0, 0, 0});
    auto* watcher = receiver.AddComponent<ObjectActivator>();
    auto* relay = object.AddComponent<AnimatorEventHelper>();
    relay->Target.Reset(&receiver);
    // The method is reached by its name on the other object, whose watcher has no objects or way
    // set and still has to report itself done.
    relay->Relay("Act");
    EXPECT_TRUE(watcher->Done()) << "the event reached the other object";

    auto* altar = At("Altar", {0, 0, 0}).AddComponent<vg::Animator>();
    altar->Controller = "Props/Altar";
    auto* external = object.AddComponent<ExternalAnimationController>();
    external->Target.Reset(altar);
    external->Fire("BrewPotion");
    // Read before a frame runs, while no transition can yet have used up the trigger.
    EXPECT_TRUE(altar->GetBool("BrewPotion"));
    external->SetOn("StrongPotion");
    EXPECT_TRUE(altar->GetBool("StrongPotion"));
    external->SetOff("StrongPotion");
    EXPECT_FALSE(altar->GetBool("StrongPotion"));
}

TEST_F(PropVisualsTest, TheTongueAreaIsOnExactlyWhileTheOtherIs) {
    auto* other = At("Other", {0, 0, 0}).AddComponent<vg::BoxCollider2D>();
    vg::SceneObject& tongue = At("Tongue", {0, 0, 0});
    auto* own = tongue.AddComponent<vg::BoxCollider2D>();
    tongue.AddComponent<Quillon::TongueHack>()->Other.Reset(other);
    // Off is tried first, so that the area being on at the end is a change made by the mirroring
    // and not the state it started in.
    other->SetEnabled(false);
    run.Frames(1);
    EXPECT_FALSE(own->Enabled());
    other->SetEnabled(true);
    run.Frames(1);
    EXPECT_TRUE(own->Enabled());
}

}  // namespace
}  // namespace veldgrim
