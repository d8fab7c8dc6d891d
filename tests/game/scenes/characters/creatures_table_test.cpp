// The smaller creatures of the chapter, each in a fixture scene: what sets it off, what it does,
// and what that changes in the scene, the walking graph and the inventory.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/flow/river_finish.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/bat_wings_pipes.hpp"
#include "game/scenes/characters/bird_collider.hpp"
#include "game/scenes/characters/bird_pieces_disabler.hpp"
#include "game/scenes/characters/bird_spits.hpp"
#include "game/scenes/characters/birds_to_throw_at_script.hpp"
#include "game/scenes/characters/bony_bird.hpp"
#include "game/scenes/characters/cage_traps_cannibal.hpp"
#include "game/scenes/characters/cate_starter.hpp"
#include "game/scenes/characters/chlopek_lady_script.hpp"
#include "game/scenes/characters/fish_eye_script.hpp"
#include "game/scenes/characters/flies_eater.hpp"
#include "game/scenes/characters/free_bird.hpp"
#include "game/scenes/characters/get_water_chlopek.hpp"
#include "game/scenes/characters/lady_free_script.hpp"
#include "game/scenes/characters/meat_hundry_dog_script.hpp"
#include "game/scenes/characters/monster_script.hpp"
#include "game/scenes/characters/random_animator_int.hpp"
#include "game/scenes/characters/rat_impaler_script.hpp"
#include "game/scenes/characters/scary_fishcontainer.hpp"
#include "game/scenes/characters/skeleton_fly_throw.hpp"
#include "game/scenes/characters/spitting_bird.hpp"
#include "game/scenes/characters/tentacle_script.hpp"
#include "game/scenes/characters/witch_contraption_script.hpp"
#include "game/walking/graph/edge.hpp"
#include "tests/game/scenes/characters/message_recorder.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim {
namespace {

using test::SceneWorld;
using test::SceneWorldOptions;

// Checks small scene reactions from a table, one world for each row. The test walks the rows of
// Cases(), builds a new CreatureWorld for each, and passes it first to the row's act, then to its
// check. The world loads the shared creatures scene and adds short ways to reach animators, the
// inventory, the hero's feet and recorded messages. Rows call component methods directly or let
// time run, then read the result from other objects in the scene. Since the world is rebuilt each
// time, a row may destroy objects or spend items without touching the next one.
class CreatureWorld : public SceneWorld {
  public:
    // Two frames run before a row gets the world, so whatever the creatures do on their own at the
    // start has had that long to happen. Times measured in a row start after those frames.
    CreatureWorld()
        : SceneWorld(SceneWorldOptions()
                         .Data(test::FixturePath("characters"))
                         .Fixtures("characters/scenes")
                         .Tag("creatures")) {
        Load("creatures.json");
        Frames(2);
    }
    // Several rows read a null result as "the object is gone". That holds only if a miss comes
    // back as null and a switched-off object is still found; otherwise a hidden object would pass
    // for a destroyed one.
    vg::SceneObject* Find(const std::string& path) override {
        return FindAlsoInactive(path, false);
    }
    vg::Animator& AnimatorOf(const std::string& name) { return Get<vg::Animator>(name); }
    // Sets the position outright, with no walk in between. Nothing reacts inside this call, so
    // rows run a few frames afterwards to let the triggers notice the new place.
    void PutFeet(glm::vec2 at) { Object("PlayerCollider").GetTransform().SetPosition({at, 0}); }
    Inventory& Items() { return Get<Inventory>("UI"); }
    // Returns a copy of the whole list, so a row can compare it in one go. Such a comparison fails
    // on a missing message, an extra one or a changed order.
    std::vector<std::string> Heard(const std::string& name) {
        return Get<test::MessageRecorder>(name).Heard;
    }
};

using Heard = std::vector<std::string>;

// The member text serves only as the label in a failure report. An act may hold expectations of
// its own when a state in the middle matters, because the check sees just what is left at the end.
struct Case {
    const char* member;
    std::function<void(CreatureWorld&)> act;
    std::function<void(CreatureWorld&)> check;
};

// The table is a local static, built at the first call and kept until the program ends. Its
// lambdas capture nothing and work only on the world they are handed, so a row holds no state
// between runs.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"BirdHeadRandomizer turns its head within its rate",
         [](CreatureWorld& w) { w.Seconds(2.1f); },
         [](CreatureWorld& w) {
             // Which pose comes up is not fixed, so the row accepts the range from 0 up to kPoses
             // - 1; a value equal to kPoses would already be out of range.
             const int pose = w.AnimatorOf("Bird Head").GetInteger("AnimNumber");
             EXPECT_GE(pose, 0);
             EXPECT_LT(pose, RandomAnimatorInt::kPoses);
         }},
        {"BirdHeadRandomizer reset by a feeding",
         [](CreatureWorld& w) {
             // The head runs for a while first, so the reset acts on a randomizer already at work.
             // No frame follows ResetTo, which means the check sees pose 6 and counter 0 before
             // another turn of the head could replace them.
             w.Seconds(2.1f);
             w.Get<BirdHeadRandomizer>("Bird Head").ResetTo(6);
         },
         [](CreatureWorld& w) {
             EXPECT_EQ(w.AnimatorOf("Bird Head").GetInteger("AnimNumber"), 6);
             EXPECT_EQ(w.Get<BirdHeadRandomizer>("Bird Head").Counter(), 0);
         }},
        {"BugRandomer changes its set and dies",
         [](CreatureWorld& w) {
             w.Seconds(2.1f);
             w.Get<BugRandomer>("Bugs").Die();
         },
         [](CreatureWorld& w) {
             EXPECT_LT(w.AnimatorOf("Bugs").GetInteger("BugSet"), RandomAnimatorInt::kPoses);
             EXPECT_TRUE(w.AnimatorOf("Bugs").GetBool("Die"));
         }},
        {"Suicider lives out its time, then goes",
         [](CreatureWorld& w) {
             // This brackets the lifetime from both sides: still there after 1.3 seconds, gone
             // after 1.3 + 0.4 = 1.7. Changing the lifetime in the scene means moving both waits.
             w.Seconds(1.3f);
             EXPECT_NE(w.Find("Puff"), nullptr);
             w.Seconds(0.4f);
         },
         [](CreatureWorld& w) { EXPECT_EQ(w.Find("Puff"), nullptr); }},
        {"FishSortingLayerRandomizer picks a depth behind or in front", [](CreatureWorld&) {},
         [](CreatureWorld& w) {
             // Two separate bands are allowed, 5 to 29 and 131 to 149, ends included. A value
             // between them, such as 30 or 130, fails, and the order is printed so the wrong band
             // can be seen.
             const int order = w.Get<vg::SpriteRenderer>("Fish").SortingOrder;
             EXPECT_TRUE((order >= 5 && order <= 29) || (order >= 131 && order <= 149)) << order;
         }},
        {"DogAlert watches the hero close by without meat",
         [](CreatureWorld& w) {
             // This row puts no meat in the inventory, which is the other half of the condition in
             // its title. The flag is checked here while the hero is near; without that, a flag
             // that was never set would pass the later check for false.
             w.PutFeet({5, 0});
             w.Frames(3);
             EXPECT_TRUE(w.AnimatorOf("Dog").GetBool("PlayerClose"));
         },
         [](CreatureWorld& w) {
             // The check acts too: it moves the feet far off and runs frames, because the second
             // half of the reaction is the flag going back down.
             w.PutFeet({-20, 0});
             w.Frames(3);
             EXPECT_FALSE(w.AnimatorOf("Dog").GetBool("PlayerClose")) << "the hero left";
         }},
        {"CannibalCutscene, CutsceneFennickTrigger, WejscieBlankiControler start their scenes",
         [](CreatureWorld&) {},
         [](CreatureWorld& w) {
             // The act is empty on purpose of the row: these three flags must be set by the two
             // frames the world runs after loading, with no call from outside.
             EXPECT_TRUE(w.AnimatorOf("Cannibal Cutscene").GetBool("Cutscene"));
             EXPECT_TRUE(w.AnimatorOf("Fennick").GetBool("IsCutscene"));
             EXPECT_TRUE(w.AnimatorOf("Blanki").GetBool("WejscieBlanki"));
         }},
        {"BlankiCutsceneStairs waits out its timer",
         [](CreatureWorld& w) {
             // The timer has to end between 0.8 and 0.8 + 0.3 = 1.1 seconds. The early look shows
             // that the flag is not simply set from the start.
             w.Seconds(0.8f);
             EXPECT_FALSE(w.AnimatorOf("Stairs").GetBool("CutsceneStairs"));
             w.Seconds(0.3f);
         },
         [](CreatureWorld& w) { EXPECT_TRUE(w.AnimatorOf("Stairs").GetBool("CutsceneStairs")); }},
        {"FishEyeScript goes with the knife",
         [](CreatureWorld& w) {
             // One frame passes before the lookup, so the row also holds if the object is removed
             // at the end of a frame and not inside the call.
             w.Get<FishEyeScript>("Fish Eye").KnifeGone();
             w.Frames(1);
         },
         [](CreatureWorld& w) { EXPECT_EQ(w.Find("Fish Eye"), nullptr); }},
        {"GetWaterChlopek fills the bucket",
         [](CreatureWorld& w) { w.Get<GetWaterChlopek>("Hero Scoop").GetWater(); },
         [](CreatureWorld& w) { EXPECT_TRUE(w.AnimatorOf("BucketWithWater").GetBool("Appear")); }},
        {"CateStarter starts moving and sounding",
         [](CreatureWorld& w) { w.Get<CateStarter>("Cate").StartCate(); },
         [](CreatureWorld& w) {
             EXPECT_TRUE(w.AnimatorOf("Cate").GetBool("Start"));
             EXPECT_TRUE(w.Get<vg::AudioSource>("Cate").Enabled());
         }},
        {"BirdSpits: the spit flies and the rat runs",
         [](CreatureWorld& w) {
             // The component sits on an object of its own, while the results show on the animators
             // of two others, the spit and the rat.
             auto& bird = w.Get<BirdSpits>("Spitting Bird Events");
             bird.Spit();
             bird.SpitOnGround();
         },
         [](CreatureWorld& w) {
             EXPECT_TRUE(w.AnimatorOf("Spit").GetBool("Spit"));
             EXPECT_TRUE(w.AnimatorOf("Rat").GetBool("Move"));
         }},
        {"BirdDeactivatesOctagram clears what it lists when it shows",
         [](CreatureWorld& w) {
             // Becoming active is itself the event here. The frame gives the component its chance
             // to run before the listed objects are examined.
             w.Object("Octagram Bird").SetActive(true);
             w.Frames(1);
         },
         [](CreatureWorld& w) {
             EXPECT_FALSE(w.Object("Octagram 1").ActiveSelf());
             EXPECT_FALSE(w.Object("Octagram 2").ActiveSelf());
         }},
        {"SpittingBird is poked", [](CreatureWorld& w) { w.Get<SpittingBird>("Perch").Use(); },
         [](CreatureWorld& w) { EXPECT_TRUE(w.AnimatorOf("Bird").GetBool("PokeHigh")); }},
        {"MeatHundryDogScript eats the meat once and opens its way",
         [](CreatureWorld& w) {
             // Two pieces are needed to tell one meal from two. Two less one leaves one, so the
             // meat is still in the inventory; if the second StartsEating ate as well, none would
             // remain.
             w.Items().AddItem("Meat");
             w.Items().AddItem("Meat");
             auto& dog = w.Get<MeatHundryDogScript>("Hungry Dog");
             dog.StartsEating();
             dog.StartsEating();
             dog.MeatReady();
         },
         [](CreatureWorld& w) {
             EXPECT_TRUE(w.Items().InInventory("Meat")) << "a second call eats nothing more";
             EXPECT_TRUE(w.Get<Edge>("Dog Way").IsActive);
             EXPECT_TRUE(w.Object("Bowl Meat").ActiveSelf());
         }},
        {"SkeletonFlyThrow throws a swarm, FliesEater eats it and stops the skeleton",
         [](CreatureWorld& w) {
             w.Get<SkeletonFlyThrow>("Skeleton").FliesThrow();
             w.Frames(1);
             // ASSERT leaves only this lambda, not the whole test. If no swarm appears, the rest
             // of the act is skipped but the check still runs and may report further failures that
             // follow from this one.
             ASSERT_NE(w.World().FindWithTag("Flies"), nullptr) << "a swarm flies";
             // The sound is started by hand, so finding it silent at the end means something
             // stopped it, not that it never played.
             w.Get<vg::AudioSource>("FliesSound").Play();
             auto& eater = w.Get<FliesEater>("Flies Eater");
             eater.EatFlies();
             eater.SkeletonStopThrowing();
             w.Frames(1);
         },
         [](CreatureWorld& w) {
             EXPECT_EQ(w.World().FindWithTag("Flies"), nullptr) << "eaten";
             EXPECT_FALSE(w.AnimatorOf("SkeletonTorso").GetBool("ThrowFlies"));
             EXPECT_FALSE(w.Get<vg::AudioSource>("FliesSound").IsPlaying());
         }},
        {"FreeBird sends the tail off",
         [](CreatureWorld& w) { w.Get<FreeBird>("Bird Freed").BirdToFreedom(); },
         [](CreatureWorld& w) { EXPECT_TRUE(w.AnimatorOf("BirdTail").GetBool("Free")); }},
        {"LadyFreeScript opens the crate once",
         [](CreatureWorld& w) {
             // The crate's collider is switched off by hand between the two calls. If the second
             // FreedLady did its work again, the collider would come back on and the check would
             // fail.
             auto& lady = w.Get<LadyFreeScript>("Lady");
             lady.FreedLady();
             EXPECT_TRUE(w.Get<vg::Collider2D>("Crate").Enabled()) << "freed, the crate takes taps";
             w.Get<vg::Collider2D>("Crate").SetEnabled(false);
             lady.FreedLady();
         },
         [](CreatureWorld& w) {
             EXPECT_FALSE(w.Get<vg::Collider2D>("Crate").Enabled())
                 << "a second call changes nothing";
         }},
        {"Monster eats what the dead men lost, sends the bird up and goes",
         [](CreatureWorld& w) {
             // KillMyself comes last because it removes the very object this reference belongs to.
             // After the following frame the reference must not be used, so the check looks the
             // monster up by name instead.
             auto& monster = w.Get<Monster>("Water Monster");
             monster.EatDeadManArm();
             monster.EatDeadmanHead();
             monster.BirdFly();
             monster.KillMyself();
             w.Frames(1);
         },
         [](CreatureWorld& w) {
             EXPECT_EQ(w.Find("DeadManArm"), nullptr);
             EXPECT_EQ(w.Find("DeadmanHead"), nullptr);
             EXPECT_TRUE(w.AnimatorOf("Bird").GetBool("Fly1"));
             EXPECT_EQ(w.Find("Water Monster"), nullptr);
         }},
        {"TentacleScript: dead tentacles break the shards and let the water in",
         [](CreatureWorld& w) { w.Get<TentacleScript>("Tentacle Events").Ded(); },
         [](CreatureWorld& w) {
             // A single call to Ded has to reach all four objects read here: three animators and
             // the sound object, which is switched off.
             EXPECT_TRUE(w.AnimatorOf("Shards").GetBool("Hit"));
             EXPECT_TRUE(w.AnimatorOf("Tentacles").GetBool("Die"));
             EXPECT_TRUE(w.AnimatorOf("Water").GetBool("Flood"));
             EXPECT_FALSE(w.Object("TentacleSounds").ActiveSelf());
         }},
        {"RatImpalerScript impales the rat in the cat's sight",
         [](CreatureWorld& w) { w.Get<RatImpalerScript>("Impaler").Impale(); },
         [](CreatureWorld& w) {
             EXPECT_TRUE(w.Get<vg::Collider2D>("CatChecker").Enabled());
             EXPECT_TRUE(w.AnimatorOf("Cat").GetBool("RatImpaled"));
             EXPECT_TRUE(w.AnimatorOf("Rat").GetBool("DesolateRat"));
         }},
        {"WitchContraptionScript sets the rat on and frees the broom",
         [](CreatureWorld& w) { w.Get<WitchContraptionScript>("Witch").WtchreadyToEat(); },
         [](CreatureWorld& w) {
             EXPECT_TRUE(w.AnimatorOf("Rat").GetBool("Attack"));
             EXPECT_TRUE(w.Get<vg::Collider2D>("Broom").Enabled());
         }},
        {"ScaryFishcontainer frees the fish, makes it swim and readies the floating finish",
         [](CreatureWorld& w) {
             auto& fish = w.Get<ScaryFishcontainer>("Fish Container");
             fish.Free();
             // Free is read before Swim is called, so the row does not depend on whether swimming
             // leaves that flag set.
             EXPECT_TRUE(w.AnimatorOf("AnimatorFish").GetBool("Free"));
             fish.Swim();
             fish.FishEnd();
         },
         [](CreatureWorld& w) {
             EXPECT_TRUE(w.AnimatorOf("AnimatorFish").GetBool("Swim"));
             EXPECT_TRUE(w.Get<FinishScriptFloat>("Floating Finish").fishready);
         }},
        {"ChlopekLadyScript goes to her place and comes to the front",
         [](CreatureWorld& w) {
             auto& lady = w.Get<ChlopekLadyScript>("Lady Walking");
             lady.GoToPlace();
             lady.EnableMyRenderers();
         },
         [](CreatureWorld& w) {
             EXPECT_TRUE(w.AnimatorOf("Lady Walking").GetBool("Go"));
             const auto& dress = w.Get<vg::SpriteRenderer>("Dress");
             EXPECT_TRUE(dress.Enabled());
             EXPECT_EQ(dress.SortingOrder, ChlopekLadyScript::kFrontOrder);
         }},
        {"BirdPiecesDisabler hides with the piece it copies",
         [](CreatureWorld& w) {
             // The copy is first seen showing while its original shows. Only then does its
             // disappearance, one frame after the original is hidden, prove that it follows.
             w.Frames(1);
             EXPECT_TRUE(w.Get<vg::SpriteRenderer>("Bird Wing Copy").Enabled());
             w.Get<vg::SpriteRenderer>("Bird Wing").SetEnabled(false);
             w.Frames(1);
         },
         [](CreatureWorld& w) {
             EXPECT_FALSE(w.Get<vg::SpriteRenderer>("Bird Wing Copy").Enabled());
         }},
        {"BonyBird flies once in play after a moment, and its hourglass is handled",
         [](CreatureWorld& w) {
             // The flight must start between 4.8 and 4.8 + 0.3 = 5.1 seconds after the world is
             // ready.
             w.Seconds(4.8f);
             EXPECT_FALSE(w.AnimatorOf("Bony Bird").GetBool("Fly"));
             w.Seconds(0.3f);
             EXPECT_TRUE(w.AnimatorOf("Bony Bird").GetBool("Fly"));
             // The trigger is cleared by hand and then left for 15 seconds, about three times the
             // first wait. If the bird flew again the flag would be set once more, so finding it
             // clear shows a single flight.
             w.AnimatorOf("Bony Bird").ResetTrigger("Fly");
             w.Seconds(15);
             auto& bird = w.Get<BonyBird>("Bony Bird");
             bird.ShrinkHourglass();
             bird.PlaceHourglass();
             bird.HideHourglass();
         },
         [](CreatureWorld& w) {
             EXPECT_FALSE(w.AnimatorOf("Bony Bird").GetBool("Fly")) << "only once in play";
             const auto& glass = w.Get<vg::SpriteRenderer>("Hourglass Top");
             EXPECT_FALSE(glass.Enabled());
             // Size and place are still read from the hidden hourglass, since disabling its
             // renderer does not undo what the two earlier calls did to its transform.
             EXPECT_FLOAT_EQ(glass.GetTransform().LocalScale().x, BonyBird::kShrunk);
             EXPECT_FLOAT_EQ(glass.GetTransform().Position().x, 3.0f);
         }},
        {"BatWingsPipes spits at its places in turn until stopped, the show at every second call",
         [](CreatureWorld& w) {
             w.Items().AddItem("BatWings");
             auto& pipes = w.Get<BatWingsPipes>("Pipes");
             pipes.SeriesOffSpits();
             for (int spit = 0; spit < 3; ++spit)
                 pipes.Spit();
             // The show needs pairs of calls: after the first it must still be hidden, and the
             // second brings it on. The look between them is what tells "every second call" from
             // "every call".
             pipes.SetTrigger();
             EXPECT_FALSE(w.AnimatorOf("Stuff Show").GetBool("Appear"));
             pipes.SetTrigger();
             pipes.StopMyEffect();
             pipes.Spit();
         },
         [](CreatureWorld& w) {
             EXPECT_FALSE(w.Items().InInventory("BatWings"));
             // Counts of 2, 1 and 1 are what a round of 1, 2, 3 and back to 1 leaves. A spit still
             // landing after StopMyEffect would raise one of the three.
             EXPECT_EQ(w.Object("Place 1").GetTransform().Children().size(), 2u)
                 << "places in turn";
             EXPECT_EQ(w.Object("Place 2").GetTransform().Children().size(), 1u);
             EXPECT_EQ(w.Object("Place 3").GetTransform().Children().size(), 1u)
                 << "nothing after the stop";
             EXPECT_TRUE(w.AnimatorOf("Stuff Show").GetBool("Appear"));
         }},
        {"BirdCollider readies the child the first time the hero passes under the perch",
         [](CreatureWorld& w) {
             w.PutFeet({40, 0});
             w.Frames(3);
             // The child's collider is switched off after the first entry, then the feet leave and
             // come back. A second reaction would show up as a second "ready" in the recorder or
             // as the collider switched on again.
             w.Get<vg::Collider2D>("Child").SetEnabled(false);
             w.PutFeet({-20, 0});
             w.Frames(3);
             w.PutFeet({40, 0});
             w.Frames(3);
         },
         [](CreatureWorld& w) {
             EXPECT_EQ(w.Heard("Child"), Heard{"ready"}) << "only the first entry counts";
             EXPECT_FALSE(w.Get<vg::Collider2D>("Child").Enabled());
         }},
        {"BirdsToThrowAtScript uses the stick up; the feather falls and the child fetches it",
         [](CreatureWorld& w) {
             // Two are added so that the one left over shows that Use took exactly one. The row
             // calls Use directly, without a tap or a held item.
             w.Items().AddItem("ChildObjectToCarry");
             w.Items().AddItem("ChildObjectToCarry");
             auto& birds = w.Get<BirdsToThrowAtScript>("Wall Birds");
             birds.Use();
             birds.FeatherDown();
             birds.ChildPickUp();
         },
         [](CreatureWorld& w) {
             EXPECT_EQ(w.Items().GetItemsQuantity("ChildObjectToCarry"), 1);
             EXPECT_FALSE(w.Object("Feather Air").ActiveSelf());
             EXPECT_TRUE(w.Object("Feather Ground").ActiveSelf());
             EXPECT_FALSE(w.Object("Basket Empty").ActiveSelf());
             EXPECT_TRUE(w.Object("Basket Full").ActiveSelf());
             // The three messages must arrive in this order, with the pick up between the two
             // stations. The extra parentheses keep the commas inside the braces from splitting
             // the macro's arguments.
             EXPECT_EQ(w.Heard("Child"), (Heard{"station 4", "pick up", "station 5"}));
         }},
        {"CageTrapsCannibal tells the chase the trap is down",
         [](CreatureWorld& w) { w.Get<CageTrapsCannibal>("Cage").TrapGoesDown(); },
         [](CreatureWorld& w) { EXPECT_EQ(w.Heard("Chase"), Heard{"trap down"}); }},
    };
    return cases;
}

TEST(CreaturesTable, EachMemberReactsAndChangesTheScene) {
    for (const Case& c : Cases()) {
        // All rows share one test, so the trace is what names the failing row in the report.
        SCOPED_TRACE(c.member);
        // Built inside the loop, the world is torn down before the next row. Several rows use the
        // same objects, such as the rat, the bird and the child, and would otherwise find them
        // already changed.
        CreatureWorld world;
        c.act(world);
        // No frame runs between act and check. A row whose effect needs time to show must run its
        // own frames, in either half.
        c.check(world);
    }
}

}  // namespace
}  // namespace veldgrim
