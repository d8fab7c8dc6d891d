// The rest of the props' catalogue on the bakehouse: the checkers that count, watch a picture or
// the hero's place, the inventory keepers, the swaps made at an event, the answers to the slot
// checkers, the small machines and the particle and tint helpers.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/props/activators.hpp"
#include "game/scenes/props/machines.hpp"
#include "game/scenes/props/prop_effects.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/player_character.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

// Tries one prop at a time on fresh objects in a loaded scene: a test attaches the component,
// wires its references, sets it off by a call, a message or passing frames, and reads the result
// from the objects it touched. The fixture loads the scene anew for each test, so nothing carries
// over. The parameterised suites derive from the same fixture and create their component by its
// registered name, which lets one body check several types that share a base class.
class PropCatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("fireplace.json"), {"scenes/fireplace.json"}, 0);
        run.Frames(2);
    }
    // Names need not be unique: the rock test makes three objects called Rock and tells them apart
    // by what is returned.
    vg::SceneObject& At(const std::string& name, glm::vec3 position = {0, 0, 0}) {
        vg::SceneObject& object = run.World().CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }
    // Items the bakehouse does not know, drawn with the icon of one it does.
    Inventory& Knowing(std::initializer_list<const char*> items) {
        // The items become known here but are not yet held; a test adds them itself. The scene
        // must define at least one item, whose icon is borrowed.
        auto& inventory = run.Get<Inventory>("UI");
        for (const char* item : items) {
            ItemDefinition definition;
            definition.Name = item;
            definition.Icon = inventory.ItemDefinitions.front().Icon;
            inventory.ItemDefinitions.push_back(definition);
        }
        return inventory;
    }
    // The result of the search is used unchecked, so the scene must contain a hero.
    vg::Transform& Hero() { return PlayerCharacter::Find(run.World())->GetTransform(); }
    test::PuzzleWorld run;
};

TEST_F(PropCatalogueTest, TheRockCounterActsAtTheLastRockAndEachRockCountsOnce) {
    vg::SceneObject& way = At("Way");
    way.SetActive(false);
    auto* counter = At("Counter").AddComponent<RockCounter>();
    counter->Objects.emplace_back(&way);
    RockScript* rocks[3];
    for (auto*& rock : rocks) {
        rock = At("Rock").AddComponent<RockScript>();
        rock->Counter.Reset(counter);
    }
    // Three landings by two rocks must give 2. Counting landings instead of rocks would give 3 and
    // open the way too early.
    rocks[0]->Landed();
    rocks[0]->Landed();
    rocks[1]->Landed();
    EXPECT_EQ(counter->Count(), 2) << "a rock landing twice counts once";
    EXPECT_FALSE(way.ActiveSelf());
    rocks[2]->Landed();
    EXPECT_TRUE(way.ActiveSelf());
    EXPECT_TRUE(counter->Done());
}

TEST_F(PropCatalogueTest, TheBookCaseCheckerActsOnceItsWatchedPictureShows) {
    vg::SceneObject& book = At("Book");
    book.SetActive(false);
    vg::SceneObject& door = At("Door");
    door.SetActive(false);
    auto* checker = At("Case").AddComponent<BookCaseChecker>();
    checker->Watched.Reset(&book);
    checker->Objects.emplace_back(&door);
    // Time passing with the picture hidden must not set the checker off.
    run.Seconds(0.5f);
    EXPECT_FALSE(door.ActiveSelf());
    book.SetActive(true);
    run.Frames(2);
    EXPECT_TRUE(door.ActiveSelf());
}

TEST_F(PropCatalogueTest, TheTunnelHidesTheHillOnlyWhileTheHeroIsInside) {
    const glm::vec3 start = Hero().Position();
    vg::SceneObject& hill = At("Hill");
    // The trigger is four units to the side and 1.5 wide, so the hero starts outside it.
    vg::SceneObject& tunnel = At("Tunnel", start + glm::vec3(4, 0, 0));
    auto* area = tunnel.AddComponent<vg::BoxCollider2D>();
    area->IsTrigger = true;
    area->Size = {1.5f, 3.0f};
    auto* check = tunnel.AddComponent<CheckIfIsInTunnel>();
    check->Objects.emplace_back(&hill);
    run.Frames(2);
    EXPECT_FALSE(check->InTunnel());
    // The hero is put inside without walking; the frames after it let the check notice his new
    // place.
    Hero().SetPosition(start + glm::vec3(4, 0, 0));
    run.Frames(3);
    EXPECT_TRUE(check->InTunnel());
    EXPECT_FALSE(hill.ActiveSelf());
    Hero().SetPosition(start);
    run.Frames(3);
    EXPECT_FALSE(check->InTunnel());
    EXPECT_TRUE(hill.ActiveSelf());
}

TEST_F(PropCatalogueTest, TheSwordCombinerWaitsForBothHalvesAndMakesTheSwordOnce) {
    Inventory& inventory = Knowing({"SwordHilt", "SwordBlade", "Sword"});
    At("Smithy").AddComponent<SwordCombiner>();
    inventory.AddItem("SwordHilt");
    run.Frames(2);
    EXPECT_TRUE(inventory.InInventory("SwordHilt")) << "one half is no sword";
    EXPECT_FALSE(inventory.InInventory("Sword"));
    inventory.AddItem("SwordBlade");
    run.Frames(2);
    EXPECT_FALSE(inventory.InInventory("SwordHilt"));
    EXPECT_FALSE(inventory.InInventory("SwordBlade"));
    EXPECT_TRUE(inventory.InInventory("Sword"));
    // Both halves are held again, which was enough to make the sword before. The hilt staying in
    // the inventory shows that they are not used up a second time.
    inventory.AddItem("SwordHilt");
    inventory.AddItem("SwordBlade");
    run.Frames(2);
    EXPECT_TRUE(inventory.InInventory("SwordHilt")) << "once only";
}

TEST_F(PropCatalogueTest, LostMeatComesBackOnItsHookButNotWhileTheHeroHoldsIt) {
    Inventory& inventory = Knowing({"Meat"});
    vg::SceneObject& meat = At("Meat");
    At("Hook").AddComponent<MeatRefresher>()->Meat.Reset(&meat);
    inventory.AddItem("Meat");
    // The meat is already held when its object is hidden, and no frame runs in between, so the
    // refresher has no chance to see it both missing and not held.
    meat.SetActive(false);
    run.Frames(2);
    EXPECT_FALSE(meat.ActiveSelf()) << "held, not doubled";
    inventory.RemoveItem("Meat");
    run.Frames(2);
    EXPECT_TRUE(meat.ActiveSelf()) << "given away, it is back";
}

// The parameter is the registered name of a component that must derive from ShowInstead.
class ShowInsteadTest : public PropCatalogueTest,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(ShowInsteadTest, HidesOneShowsTheOtherAndSoundsOnceAtItsEvent) {
    vg::SceneObject& before = At("Before");
    vg::SceneObject& after = At("After");
    after.SetActive(false);
    // Creation by name returns a base pointer, so the cast yields null if the named component is
    // not a swap. The assertion then stops the test before the pointer is used.
    auto* swap = dynamic_cast<ShowInstead*>(At(GetParam()).AddComponent(GetParam()));
    ASSERT_NE(swap, nullptr) << GetParam() << " is registered as a swap";
    swap->Hide.emplace_back(&before);
    swap->Show.emplace_back(&after);
    swap->Sound = "PickUpSound";
    auto& sound = run.Get<vg::AudioSource>("PickUpSound");
    // A sound that was already playing would make the later check pass without the swap having
    // started it.
    ASSERT_FALSE(sound.IsPlaying());
    swap->Switch();
    EXPECT_FALSE(before.ActiveSelf());
    EXPECT_TRUE(after.ActiveSelf());
    EXPECT_TRUE(sound.IsPlaying());
    // The hidden object is shown again by hand. A second Switch that still acted would hide it, so
    // its staying visible proves the swap is spent.
    before.SetActive(true);
    swap->Switch();
    EXPECT_TRUE(before.ActiveSelf()) << "once";
}

INSTANTIATE_TEST_SUITE_P(Props, ShowInsteadTest,
                         ::testing::Values("SwordSocketSwitcher", "PoisonSwitcher", "AppearLeaves",
                                           "DestroyBuilding"));

// The parameter names a component deriving from SlotCheckOpener, which is reached through a
// message to its object and not by a direct call.
class SlotAnswerTest : public PropCatalogueTest,
                       public ::testing::WithParamInterface<const char*> {};

TEST_P(SlotAnswerTest, TheSlotCheckersMessageOpensTheWayAndSwapsTheObjects) {
    Edge& way = run.Get<Edge>("edge.Ladder Bridge");
    // The way must start closed, or finding it open at the end would prove nothing.
    ASSERT_FALSE(way.IsActive);
    vg::SceneObject& lid = At("Lid");
    vg::SceneObject& clue = At("Clue");
    clue.SetActive(false);
    vg::SceneObject& checker = At("Checker");
    auto* answer = dynamic_cast<SlotCheckOpener*>(checker.AddComponent(GetParam()));
    ASSERT_NE(answer, nullptr);
    answer->EdgesToOpen.emplace_back(&way);
    answer->ObjectsToHide.emplace_back(&lid);
    answer->ObjectsToShow.emplace_back(&clue);
    // No frame runs before the checks, so the message has to be handled within this call.
    checker.SendMessage("OnSlotCheck");
    EXPECT_TRUE(way.IsActive);
    EXPECT_FALSE(lid.ActiveSelf());
    EXPECT_TRUE(clue.ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Props, SlotAnswerTest, ::testing::Values("OnBasketCheck", "OnGraveCheck"));

TEST_F(PropCatalogueTest, AMachineTravelsToThePickedPointAtItsSpeedAndStopsThere) {
    vg::SceneObject& down = At("Down", {0, 0, 0});
    vg::SceneObject& up = At("Up", {0, 2, 0});
    auto* platform = At("Platform", {0, 0, 0}).AddComponent<PlatformController>();
    platform->Points = {vg::Ref<vg::SceneObject>(&down), vg::Ref<vg::SceneObject>(&up)};
    platform->Speed = 2;
    // With two points the valid indices are 0 and 1; 5 must be ignored without starting a journey.
    platform->MoveTo(5);
    EXPECT_TRUE(platform->Arrived()) << "no such point: it stays";
    platform->Raise();
    // Two units at speed 2 take one second, so half a second should bring it to about y = 1. The
    // bounds 0.6 and 1.4 allow 0.2 s of frame timing either way.
    run.Seconds(0.5f);
    const float halfway = platform->GetTransform().Position().y;
    EXPECT_GT(halfway, 0.6f);
    EXPECT_LT(halfway, 1.4f);
    // This makes 1.5 s for a one-second journey. The spare half second would show up as a height
    // above 2 if it did not stop at the point.
    run.Seconds(1);
    EXPECT_TRUE(platform->Arrived());
    EXPECT_FLOAT_EQ(platform->GetTransform().Position().y, 2);
    platform->Lower();
    run.Seconds(1.5f);
    EXPECT_FLOAT_EQ(platform->GetTransform().Position().y, 0);
}

TEST_F(PropCatalogueTest, TrackersTurnAndLeanTowardsWhatTheyTrack) {
    vg::SceneObject& hero = At("Tracked", {3, 0, 0});
    vg::SceneObject& canister = At("Canister", {0, 0, 0});
    auto* picture = canister.AddComponent<vg::SpriteRenderer>();
    canister.AddComponent<CanisterLook>()->Tracked.Reset(&hero);
    vg::SceneObject& eye = At("Eye", {1, 0, 0});
    auto* eyes = At("Eyes").AddComponent<SpecialTrackersController>();
    eyes->Trackers.emplace_back(&eye);
    eyes->Tracked.Reset(&hero);
    // The eye may move 0.2 from its starting x of 1: to 1.2 with the hero on the right, to 0.8
    // with him on the left. Measured from where it last stood, the second step would end at 1.0.
    eyes->Reach = 0.2f;
    run.Frames(2);
    EXPECT_FALSE(picture->FlipX);
    EXPECT_FLOAT_EQ(eye.GetTransform().Position().x, 1.2f);
    hero.GetTransform().SetPosition({-3, 0, 0});
    run.Frames(2);
    EXPECT_TRUE(picture->FlipX);
    EXPECT_FLOAT_EQ(eye.GetTransform().Position().x, 0.8f) << "from where it started, not further";
    // The tracked object is still on the left, so a picture drawn facing left needs no flip; the
    // mirroring depends on both the side and the drawn direction.
    canister.GetComponent<CanisterLook>()->FacesRight = false;
    run.Frames(1);
    EXPECT_FALSE(picture->FlipX) << "drawn facing left, it already looks that way";
}

TEST_F(PropCatalogueTest, PiecesComeOutOneAtATimeAndBallsTradePlaces) {
    vg::SceneObject& first = At("Piece 1");
    vg::SceneObject& second = At("Piece 2");
    first.SetActive(false);
    second.SetActive(false);
    auto* creator = At("Creator").AddComponent<PieceCreator>();
    creator->Pieces = {vg::Ref<vg::SceneObject>(&first), vg::Ref<vg::SceneObject>(&second)};
    creator->Create();
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
    creator->Create();
    // One call more than there are pieces: it must do no harm and leave the shown pieces alone.
    creator->Create();
    EXPECT_TRUE(second.ActiveSelf());

    auto* swapper = At("Swapper").AddComponent<BallSwapper>();
    first.GetTransform().SetPosition({1, 0, 0});
    second.GetTransform().SetPosition({5, 2, 0});
    swapper->First.Reset(&first);
    swapper->Second.Reset(&second);
    // Each ball is checked on a coordinate where the two places differ. If the first place were
    // overwritten before being saved, both would end at (5, 2) and the second ball's y would be 2,
    // not 0.
    swapper->Swap();
    EXPECT_FLOAT_EQ(first.GetTransform().Position().x, 5);
    EXPECT_FLOAT_EQ(second.GetTransform().Position().y, 0);
}

// The parameter names a component deriving from ParticleSwitch; Play and Stop act at once, with no
// frame between call and check.
class ParticleSwitchTest : public PropCatalogueTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(ParticleSwitchTest, ItsEffectComesAndGoesAtItsEvents) {
    vg::SceneObject& dust = At("Dust");
    dust.SetActive(false);
    auto* effect = dynamic_cast<ParticleSwitch*>(At(GetParam()).AddComponent(GetParam()));
    ASSERT_NE(effect, nullptr);
    effect->Particles.Reset(&dust);
    effect->Play();
    EXPECT_TRUE(dust.ActiveSelf());
    effect->Stop();
    EXPECT_FALSE(dust.ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Props, ParticleSwitchTest,
                         ::testing::Values("PlayLadderParticles", "BallParticleEnable",
                                           "BasketParticleController", "CloudsParticleController"));

TEST_F(PropCatalogueTest, AKilledEffectGoesOutAfterItsLifetimeEachTimeItComes) {
    vg::SceneObject& puff = At("Puff");
    puff.SetActive(false);
    puff.AddComponent<ParticleKiller>()->Lifetime = 1;
    // The lifetime of 1 s lies between the checks at 0.6 s and 1.2 s. The second round fails if
    // the time from the first is not cleared, since the effect would then go out too soon.
    for (int time = 0; time < 2; ++time) {
        puff.SetActive(true);
        run.Seconds(0.6f);
        EXPECT_TRUE(puff.ActiveSelf()) << "time " << time;
        run.Seconds(0.6f);
        EXPECT_FALSE(puff.ActiveSelf()) << "time " << time;
    }
}

TEST_F(PropCatalogueTest, TintsSwapAndPropsPlayTheirOwnAnimations) {
    vg::SceneObject& prop = At("Prop");
    auto* picture = prop.AddComponent<vg::SpriteRenderer>();
    auto* tint = prop.AddComponent<SwapMaterialHelper>();
    // The other tint has no green, so the green channel alone tells which of the two is on: 0
    // after one swap, 1 again after the next.
    tint->Other = {1, 0, 0, 1};
    tint->Swap();
    EXPECT_FLOAT_EQ(picture->Color.g, 0);
    tint->Swap();
    EXPECT_FLOAT_EQ(picture->Color.g, 1) << "and back";

    auto* animator = prop.AddComponent<vg::Animator>();
    animator->Controller = "Props/Altar";
    auto* own = prop.AddComponent<MiscellanousAnimations>();
    // Gives the helper a frame to start, with the animator already on the same object, before it
    // is asked to set anything.
    run.Frames(1);
    own->SetOn("StrongPotion");
    EXPECT_TRUE(animator->GetBool("StrongPotion")) << "its own animator, unnamed";

    vg::SceneObject& idler = At("Idler");
    auto* idle = idler.AddComponent<vg::Animator>();
    idle->Controller = "Props/Altar";
    auto* every = idler.AddComponent<MiscellaneousScript>();
    every->Trigger = "BrewPotion";
    every->Interval = 1;
    // With an interval of 1 s the trigger must not have fired at 0.8 s and must have by 1.3 s.
    run.Seconds(0.8f);
    EXPECT_FALSE(idle->GetCurrentState().IsName("Brewing"));
    run.Seconds(0.5f);
    // The state change may still be blending at this moment, so being in transition counts as well
    // as having arrived.
    EXPECT_TRUE(idle->GetCurrentState().IsName("Brewing") || idle->IsInTransition());
}

}  // namespace
}  // namespace veldgrim
