/*
 * Drives clickable objects of a loaded scene and checks what a tap leads to: a walk with a use on
 * arrival, a refusal, or a use on the spot. The tests load clickables.json, set fields of a
 * clickable or the hero where needed, then tap through scene.Tap or call OnClick directly. OnClick
 * only tells whether the tap was taken, so whatever follows a walk is checked after WalkToEnd or
 * Frames. LastClickable is static and thus shared by all clickables, while drag and chase
 * conditions enter through the callbacks in the world's WalkingLinks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/walking/walking_links.hpp"
#include "tests/game/interaction/interaction_scene.hpp"

namespace veldgrim {
namespace {

using test::InteractionScene;
using Type = ClickableItem::ItemTypeEnum;

// A null object gives (-999, -999, -999), so a failed lookup shows up as a failed comparison
// instead of a crash.
glm::vec3 Where(vg::SceneObject* object) {
    return object ? object->GetTransform().Position() : glm::vec3(-999.0f);
}

// A tap through the hero's own tap logic reaches the clickable: the hero walks to its approach
// point, the first reaction is used on arrival and the trigger area switched off.
TEST(ClickableSceneTest, TapWalksToTheApproachPointAndUsesTheReactionOnArrival) {
    InteractionScene scene("clickables.json");
    ClickableItem& lever = scene.Clickable("Lever");
    scene.Tap({4, 2});
    EXPECT_TRUE(scene.Hero().PlayerGoingToObject);
    EXPECT_FALSE(scene.Hero().Stopped()) << "the walk has started";
    EXPECT_EQ(scene.Reaction("Lever").uses, 0) << "used on arrival, not on the tap";
    EXPECT_EQ(ClickableItem::LastClickable, Type::Undefined);
    scene.WalkToEnd();
    EXPECT_NEAR(scene.HeroPosition().x, 4.0f, 1e-4f);
    EXPECT_EQ(scene.Reaction("Lever").uses, 1);
    EXPECT_FALSE(scene.Object("Lever").GetComponent<vg::Collider2D>()->Enabled())
        << "IsDisableAfterUse";
    EXPECT_FALSE(scene.Hero().PlayerGoingToObject) << "cleared when the walk ends";
    EXPECT_TRUE(lever.IsActive);
}

// The walking relays are reactions too: the ladder's go-to override is used on arrival.
TEST(ClickableSceneTest, ArrivalReachesAWalkingRelayThatIsAReaction) {
    InteractionScene scene("clickables.json");
    // Held from before the walk because the relay switches the ladder off; the last check then
    // needs no lookup of an inactive object.
    vg::Ref<vg::SceneObject> ladder(&scene.Object("Ladder"));
    // Must exist before the tap, since the relay logs its line during the walk's last step.
    vg::log::Capture capture;
    scene.Tap({6, 2});
    scene.WalkToEnd();
    EXPECT_NEAR(scene.HeroPosition().x, 6.0f, 1e-4f);
    EXPECT_TRUE(capture.Contains("HNIAH I am tricky!"));
    EXPECT_FALSE(ladder->ActiveSelf()) << "DisablesSelf";
}

// A refused tap: the hero walks to the clickable's approach point and shrugs, through the real
// GetBestTransform.
TEST(ClickableSceneTest, RefusedTapWalksToTheApproachPointAndShrugs) {
    InteractionScene scene("clickables.json");
    // Switching the clickable off is what makes the tap a refused one; the approach point stays
    // the same as for a taken tap.
    scene.Clickable("Lever").IsActive = false;
    scene.Tap({4, 2});
    scene.WalkToEnd();
    EXPECT_NEAR(scene.HeroPosition().x, 4.0f, 1e-4f);
    EXPECT_EQ(scene.Reaction("Lever").uses, 0);
    // The shrug starts only after the walk, so the animator gets two frames to make it the current
    // state.
    scene.Frames(2);
    EXPECT_EQ(scene.Hero().MyAnimator()->GetCurrentState().name, "WhatToDo");
}

// The change made by arrange is applied to the crate before the tap; walksToX is where the hero
// must stop, and shrugs tells whether WhatToDo must be playing two frames later. The two results
// are independent: with UseGoToOnWhatToDo cleared the hero stops at the tapped x of -5.6 and still
// shrugs.
struct ShrugCase {
    std::string name;
    std::function<void(ClickableItem&)> arrange;
    float walksToX;
    bool shrugs;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the bytes of the struct.
void PrintTo(const ShrugCase& c, std::ostream* os) { *os << c.name; }

class ClickableShrugSceneTest : public ::testing::TestWithParam<ShrugCase> {};

// The crate refuses (its second reaction is inactive). A tap off its centre tells its go-to point
// (x -6) from the tapped point (x -5.6).
TEST_P(ClickableShrugSceneTest, RefusedTapWalksAndShrugsAsTheClickableAsks) {
    const ShrugCase& c = GetParam();
    InteractionScene scene("clickables.json");
    c.arrange(scene.Clickable("Crate"));
    scene.Tap({-5.6f, 3.5f});
    scene.WalkToEnd();
    EXPECT_NEAR(scene.HeroPosition().x, c.walksToX, 1e-4f);
    scene.Frames(2);
    // Comparing two booleans checks both directions at once: a missing shrug fails a row that
    // wants one, and a shrug fails a row that wants none.
    EXPECT_EQ(scene.Hero().MyAnimator()->GetCurrentState().name == "WhatToDo", c.shrugs);
    for (test::ReactionProbe* reaction : scene.Object("Crate").GetComponents<test::ReactionProbe>())
        EXPECT_EQ(reaction->uses, 0);
}

// Row names become part of the test names, so they must be unique in the suite and contain only
// letters and digits. The first row leaves the crate as loaded and is the base case; the other
// three change one flag each.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ClickableShrugSceneTest,
    ::testing::Values(ShrugCase{"ToTheGoToPoint", [](ClickableItem&) {}, -6.0f, true},
                      ShrugCase{"WhatToDoAnimationOff",
                                [](ClickableItem& c) { c.WhatToDoAnimationOff = true; }, -5.6f,
                                false},
                      ShrugCase{"IgnoreIfInactive",
                                [](ClickableItem& c) { c.IgnoreIfInactive = true; }, -5.6f, false},
                      ShrugCase{"UseGoToOnWhatToDoClearedByAScript",
                                [](ClickableItem& c) { c.UseGoToOnWhatToDo = false; }, -5.6f,
                                true}),
    [](const auto& p) { return p.param.name; });

TEST(ClickableSceneTest, BothReactionsMustBeActiveAndOnlyTheFirstIsUsed) {
    InteractionScene scene("clickables.json");
    std::vector<test::ReactionProbe*> reactions =
        scene.Object("Crate").GetComponents<test::ReactionProbe>();
    // Stops the test here if the fixture changes, because the lines below index both elements.
    ASSERT_EQ(reactions.size(), 2u);
    // The second reaction is inactive as loaded, which is why the crate refuses taps in the other
    // tests. Switching it on is enough to have the tap taken, although this reaction is never used
    // itself.
    reactions[1]->Active = true;
    ASSERT_TRUE(scene.Clickable("Crate").OnClick());
    scene.WalkToEnd();
    EXPECT_EQ(reactions[0]->uses, 1);
    EXPECT_EQ(reactions[1]->uses, 0);
}

TEST(ClickableSceneTest, TorturerSceneRecordsTheObjectTheHeroGoesTo) {
    InteractionScene scene("clickables.json");
    scene.Hero().IsTorturerScene = true;
    // The refused tap comes first, while the hero has no recorded target. After the lever's tap
    // the pointer would be set already and a null check could prove nothing.
    EXPECT_FALSE(scene.Clickable("Crate").OnClick());
    EXPECT_EQ(scene.Hero().ObjectPlayerIsGoingTo.Get(), nullptr) << "not for a refused tap";
    EXPECT_TRUE(scene.Clickable("Lever").OnClick());
    EXPECT_EQ(scene.Hero().ObjectPlayerIsGoingTo.Get(), &scene.Object("Lever"));
}

// The result of OnClick must equal taken, and walks tells whether the hero is moving right after
// it. They part for DroppedOnCoinSlot, where the socket takes the item and the hero stays put. The
// arrange function gets the whole scene because some conditions belong to the hero or the world's
// links, not to the clickable.
struct RefusalCase {
    std::string name;
    std::string object;
    std::function<void(InteractionScene&)> arrange;
    bool taken;
    bool walks;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ClickableRefusalSceneTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ClickableRefusalSceneTest, OnClickTakesOrRefusesTheTap) {
    const RefusalCase& c = GetParam();
    InteractionScene scene("clickables.json");
    c.arrange(scene);
    ClickableItem& clickable = scene.Clickable(c.object);
    EXPECT_EQ(clickable.OnClick(), c.taken);
    // Read before any frame is stepped, so it shows whether OnClick itself started a walk.
    EXPECT_EQ(!scene.Hero().Stopped(), c.walks);
    // A socket's hand-over leaves the hero out of it.
    EXPECT_EQ(scene.Hero().PlayerGoingToObject, c.taken && c.object != "Socket");
    for (test::ReactionProbe* reaction :
         scene.Object(c.object).GetComponents<test::ReactionProbe>())
        EXPECT_EQ(reaction->uses, 0) << "nothing is used on the tap itself";
}

// Makes the world report a dragged inventory item. The callback returns true on each call and does
// not reset itself, so the state lasts until the callback is replaced.
void Dragged(InteractionScene& scene) {
    WalkingLinks::Of(scene.World()).InventoryWasDragged = [] { return true; };
}

// The two rows with a drag on the lever differ in ItemType alone: SelfUsage refuses the tap,
// CombineUsage takes it and walks. Likewise the two socket rows differ only in the drag, so the
// change from refused to taken is due to the drop.
INSTANTIATE_TEST_SUITE_P(
    Rules, ClickableRefusalSceneTest,
    ::testing::Values(
        RefusalCase{"ActiveWalks", "Lever", [](InteractionScene&) {}, true, true},
        RefusalCase{"SwitchedOff", "Lever",
                    [](InteractionScene& s) { s.Clickable("Lever").IsActive = false; }, false,
                    false},
        RefusalCase{"ChaseRunning", "Lever",
                    [](InteractionScene& s) {
                        WalkingLinks::Of(s.World()).ChaseRunning = [] { return true; };
                    },
                    false, false},
        RefusalCase{"DraggedOnSelfUsage", "Lever",
                    [](InteractionScene& s) {
                        s.Clickable("Lever").ItemType = Type::SelfUsage;
                        Dragged(s);
                    },
                    false, false},
        // The mover's own refusal of walks after a drag asks the clickables' LastClickable.
        RefusalCase{"DraggedOnCombineUsage", "Lever",
                    [](InteractionScene& s) {
                        s.Clickable("Lever").ItemType = Type::CombineUsage;
                        Dragged(s);
                    },
                    true, true},
        RefusalCase{"HandsFull", "Lever",
                    [](InteractionScene& s) { s.Hero().HeldItem.Reset(&s.Object("Plain")); }, false,
                    false},
        RefusalCase{"SecondReactionInactive", "Crate", [](InteractionScene&) {}, false, false},
        // A socket takes a dropped item whatever the clickable's own flags say.
        RefusalCase{"DroppedOnCoinSlot", "Socket", Dragged, true, false},
        RefusalCase{"CoinSlotWithoutDrop", "Socket", [](InteractionScene&) {}, false, false}),
    [](const auto& p) { return p.param.name; });

TEST(ClickableSceneTest, CoinSlotGetsTheDropAndTheTapTypeIsRecorded) {
    InteractionScene scene("clickables.json");
    scene.Clickable("Socket").ItemType = Type::Collectable;
    EXPECT_FALSE(scene.Clickable("Socket").OnClick());
    EXPECT_EQ(scene.Object("Socket").GetComponent<test::CoinSlotProbe>()->drops, 0);
    // Recorded although the tap was refused, so the record does not depend on OnClick returning
    // true.
    EXPECT_EQ(ClickableItem::LastClickable, Type::Collectable);
    // The same socket is tapped again with only the drag added. The count was 0 after the first
    // tap, so the 1 below comes from this one.
    Dragged(scene);
    EXPECT_TRUE(scene.Clickable("Socket").OnClick());
    EXPECT_EQ(scene.Object("Socket").GetComponent<test::CoinSlotProbe>()->drops, 1);
}

TEST(ClickableSceneTest, RefusedReactionSpoilsTheAchievementOnlyWhenTheClickableHasAList) {
    InteractionScene scene("clickables.json");
    ClickableItem& crate = scene.Clickable("Crate");
    EXPECT_FALSE(crate.OnClick());
    EXPECT_TRUE(crate.Achieveable) << "no AchievementObject list";
    // Nothing else changes between the two refused taps, so the presence of the list alone decides
    // whether Achieveable is lost.
    crate.AchievementObject.emplace();  // present, even empty
    EXPECT_FALSE(crate.OnClick());
    EXPECT_FALSE(crate.Achieveable);
}

// The first three flags are the input: two belong to the clickable, while itemMode becomes the
// hero's DisableInputWithItemUsage. The value usesAtOnce counts uses at the moment OnClick
// returns, before a frame has run, so a use on arrival is not part of it.
struct ItemModeCase {
    std::string name;
    bool useWhenInputDisabled;
    bool skipGoTo;
    bool itemMode;
    bool taken;
    int usesAtOnce;
    bool walks;
};

void PrintTo(const ItemModeCase& c, std::ostream* os) { *os << c.name; }

class ClickableItemModeSceneTest : public ::testing::TestWithParam<ItemModeCase> {};

TEST_P(ClickableItemModeSceneTest, UsesAtOnceOrWalks) {
    const ItemModeCase& c = GetParam();
    InteractionScene scene("clickables.json");
    ClickableItem& lever = scene.Clickable("Lever");
    lever.UseWhenInputDisabled = c.useWhenInputDisabled;
    lever.SkipGoTo = c.skipGoTo;
    scene.Hero().DisableInputWithItemUsage = c.itemMode;
    const glm::vec3 start = scene.HeroPosition();
    EXPECT_EQ(lever.OnClick(), c.taken);
    EXPECT_EQ(scene.Reaction("Lever").uses, c.usesAtOnce);
    EXPECT_EQ(!scene.Hero().Stopped(), c.walks);
    // This flag follows the tap being taken, not the walk: with SkipGoTo it is set while the hero
    // stands still.
    EXPECT_EQ(scene.Hero().PlayerGoingToObject, c.taken);
    // Ten frames give a walk that starts late the chance to show. The comparison below can be
    // exact because an unmoved hero keeps the very same position.
    scene.Frames(10);
    if (!c.walks) {
        EXPECT_EQ(scene.HeroPosition(), start) << "the hero does not move";
    }
}

// The two ways to use at once add up: SkipGoTo alone gives 1 use and no walk, item mode with
// UseWhenInputDisabled gives 1 use and a walk, and both together give 2 uses and no walk. Outside
// item mode UseWhenInputDisabled changes nothing, so the tap is an ordinary walk with 0 uses so
// far.
INSTANTIATE_TEST_SUITE_P(
    Modes, ClickableItemModeSceneTest,
    ::testing::Values(
        ItemModeCase{"SkipGoTo", false, true, false, true, 1, false},
        ItemModeCase{"ItemModeRefuses", false, false, true, false, 0, false},
        ItemModeCase{"ItemModeUsesAndWalks", true, false, true, true, 1, true},
        // Used twice for one tap; the close-up starter absorbs it.
        ItemModeCase{"ItemModeWithSkipGoToUsesTwice", true, true, true, true, 2, false},
        ItemModeCase{"UseWhenInputDisabledOutsideTheMode", true, false, false, true, 0, true}),
    [](const auto& p) { return p.param.name; });

TEST(ClickableSceneTest, BestTransformIsTheShortestReachableWalkAndTheFirstOnTies) {
    InteractionScene scene("clickables.json");
    // Markers: one by the closed gate (no path), one 8 away, one nested 3 away.
    EXPECT_EQ(scene.Clickable("Chest").GetBestTransform(), scene.World().Find("Chest/Lid/GoTo"));
    // Both 2 away: the nested one comes first depth first.
    EXPECT_EQ(scene.Clickable("Barrel").GetBestTransform(), scene.World().Find("Barrel/Hoop/GoTo"));
    // Without markers: the object itself.
    EXPECT_EQ(scene.Clickable("Stone").GetBestTransform(), &scene.Object("Stone"));

    // Only the first marker counts without MultipleGotos: here the unreachable one.
    ClickableItem& chest = scene.Clickable("Chest");
    chest.MultipleGotos = false;
    // Null here means that a marker exists but cannot be reached. The object itself steps in only
    // when there is no marker at all, as for the stone above.
    EXPECT_EQ(chest.GetBestTransform(), nullptr);
    // The tap is taken all the same, without a walk or a use.
    EXPECT_TRUE(chest.OnClick());
    EXPECT_TRUE(scene.Hero().Stopped());
    EXPECT_TRUE(scene.Hero().PlayerGoingToObject);
    // No walk was started, so plain frames are stepped to show that no use follows later either.
    scene.Frames(5);
    EXPECT_EQ(scene.Reaction("Chest").uses, 0);
}

TEST(ClickableSceneTest, FindDeepChildrenListsInPreOrder) {
    InteractionScene scene("clickables.json");
    vg::SceneObject& chest = scene.Object("Chest");
    std::vector<vg::SceneObject*> found;
    ClickableItem::FindDeepChildren(chest, "GoTo", found);
    // Guards the three index accesses below.
    ASSERT_EQ(found.size(), 3u);
    // The order follows the tree and not the distance: the marker by the gate comes first and the
    // nearest one, at x 1, last. That is why the chest has no best transform once MultipleGotos is
    // off, since only this first, unreachable marker is then considered.
    EXPECT_EQ(Where(found[0]), glm::vec3(8.5f, 3, 0));
    EXPECT_EQ(Where(found[1]), glm::vec3(6, 0, 0));
    EXPECT_EQ(Where(found[2]), glm::vec3(1, 0, 0));
    EXPECT_EQ(ClickableItem::FindDeepChild(chest, "GoTo"), found[0]);
    EXPECT_EQ(ClickableItem::FindDeepChild(chest, "Chest"), nullptr) << "below, not the parent";
    EXPECT_EQ(ClickableItem::FindDeepChild(scene.Object("Barrel"), "GoTo"),
              scene.World().Find("Barrel/Hoop/GoTo"))
        << "descends into a child before its next sibling";
}

// The three orientation flags are copied to the signpost and may be set together, which is how
// their precedence is tested. When keepLookAtMarker is false, the marker is taken away before the
// tap.
struct FacingCase {
    std::string name;
    bool lookAt, left, right;
    bool keepLookAtMarker;
    bool facesRight;
};

void PrintTo(const FacingCase& c, std::ostream* os) { *os << c.name; }

class ClickableFacingSceneTest : public ::testing::TestWithParam<FacingCase> {};

// The hero walks left to the signpost; its marker "LookAt" lies further left, the signpost itself
// straight above where he stops.
TEST_P(ClickableFacingSceneTest, ArrivalFacing) {
    const FacingCase& c = GetParam();
    InteractionScene scene("clickables.json");
    ClickableItem& sign = scene.Clickable("Signpost");
    sign.ForceLookAtItemOrientation = c.lookAt;
    sign.ForceLeftOrientation = c.left;
    sign.ForceRightOrientation = c.right;
    // The marker is known by its name, so renaming it is enough to make the signpost count as
    // having none.
    if (!c.keepLookAtMarker) scene.Object("Signpost/LookAt").SetName("Elsewhere");
    ASSERT_TRUE(sign.OnClick());
    scene.WalkToEnd();
    EXPECT_NEAR(scene.HeroPosition().x, -5.0f, 1e-4f);
    EXPECT_EQ(scene.HeroFacesRight(), c.facesRight);
}

// The order shown is look-at, then left, then right, then the walking direction. Because the walk
// itself goes left, a false result proves something only beside the Right row, which gives true:
// adding left or look-at to it turns the hero back. In the last row look-at gives true although
// left is set, so it also beats left.
INSTANTIATE_TEST_SUITE_P(
    Precedence, ClickableFacingSceneTest,
    ::testing::Values(FacingCase{"FreeKeepsTheWalkingDirection", false, false, false, true, false},
                      FacingCase{"Right", false, false, true, true, true},
                      FacingCase{"LeftWinsOverRight", false, true, true, true, false},
                      FacingCase{"LookAtWinsOverRight", true, false, true, true, false},
                      // Without a marker the signpost itself, not left of the hero.
                      FacingCase{"LookAtTheObjectWithoutAMarker", true, true, false, false, true}),
    [](const auto& p) { return p.param.name; });

TEST(ClickableSceneTest, StartTagsTheObjectRestoresUseGoToOnWhatToDoAndCachesTheFirstReaction) {
    InteractionScene scene("clickables.json");
    vg::SceneObject& crate = scene.Object("Crate");
    ClickableItem& clickable = scene.Clickable("Crate");
    // Start overwrites the loaded value, so a change to this flag holds only if made after the
    // scene is built, as the shrug cases do in their arrange step.
    EXPECT_TRUE(clickable.UseGoToOnWhatToDo) << "cleared in the scene data, set again at start";
    EXPECT_TRUE(crate.CompareTag("Clickable"));
    EXPECT_EQ(crate.LayerName(), "Clickable");
    EXPECT_EQ(clickable.Pickupscript(), crate.GetComponents<UsableItem>().front());
    // Looks at the first reaction alone: it is true here even though the crate refuses taps
    // because of its second one.
    EXPECT_TRUE(clickable.PickupActive()) << "the first reaction is active";
    clickable.UseGoToOnWhatToDo = false;
    // Two more frames show that the flag is set once at start and not again on each update.
    scene.Frames(2);
    EXPECT_FALSE(clickable.UseGoToOnWhatToDo) << "a script that clears it later keeps it off";
}

TEST(ClickableSceneTest, ActivateClickableObjectOpensUpAnActiveClickableByName) {
    InteractionScene scene("clickables.json");
    vg::SceneObject& stone = scene.Object("Stone");
    // Collider and IsActive are both switched off first, so the two checks after the call can pass
    // only if it turns both on.
    stone.GetComponent<vg::Collider2D>()->SetEnabled(false);
    scene.Clickable("Stone").IsActive = false;
    UsableItem& reaction = scene.Reaction("Lever");

    vg::log::Capture capture;
    reaction.ActivateClickableObject("Stone");
    EXPECT_TRUE(scene.Clickable("Stone").IsActive);
    EXPECT_TRUE(stone.GetComponent<vg::Collider2D>()->Enabled());
    // Checked before the failing calls, because they write to the same capture.
    EXPECT_TRUE(capture.Lines().empty());

    // Each failing call uses another object name and the expected messages contain it, so an
    // earlier error in the shared capture cannot satisfy a later check.
    reaction.ActivateClickableObject("Nowhere");
    EXPECT_TRUE(capture.Contains(vg::log::Level::Error, "Cant find Clickable with name: Nowhere"));
    // Inactive objects are not found.
    reaction.ActivateClickableObject("Hole");
    EXPECT_TRUE(capture.Contains(vg::log::Level::Error, "Cant find Clickable with name: Hole"));
    // A named object without a clickable is reported, not dereferenced.
    reaction.ActivateClickableObject("Plain");
    EXPECT_TRUE(capture.Contains(vg::log::Level::Error, "Plain has no ClickableItem"));
}

}  // namespace
}  // namespace veldgrim
