// The props of the water, the boats and the swimming (and the last of the items used) in the
// props' table, and the floating things and shore watchers that are not use reactions.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.hpp"
#include "game/scenes/props/floating.hpp"
#include "game/scenes/props/water_props.hpp"
#include "tests/game/scenes/props/props_table.hpp"

namespace veldgrim::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Water, PropsTableTest,
    ::testing::Values(PropCase{"SwimToBarrel", "", "PickLow", "", "SplashSound"},
                      PropCase{"SwimToChest", "", "TakeItem", "", "SplashSound"},
                      PropCase{"ShipStick", "", "PickHigh", ""},
                      PropCase{"ShipHelper", "ShipStick", "PushMed", "", "BoatSound", true},
                      PropCase{"RaftController", "", "PushMed", "", "BoatSound"},
                      PropCase{"MudScript", "Barrel", "PokeLow", "", "MudSound"},
                      PropCase{"GoUnderWaterScript", "", "PokeLow", "", "SplashSound"},
                      PropCase{"FixedFirePlace", "Tinder", "PokeLow", "", "FireSound"},
                      PropCase{"MakeFlour", "Wheat", "MakeFlour", "Flour"}),
    [](const auto& info) { return info.param.type; });

INSTANTIATE_TEST_SUITE_P(Water, PropsGatherTest,
                         ::testing::Values(GatherCase{
                             "HandOnTableScript", {"Hand", "CrystalBall"}, false, "PokeMed", ""}),
                         [](const auto& info) { return info.param.type; });

class FloatingTest : public ::testing::Test, public PropsWorld {
  protected:
    vg::SceneObject& Afloat(const std::string& type) {
        vg::SceneObject& thing = run.World().CreateObject(type);
        thing.GetTransform().SetLocalPosition({1, 2, 0});
        thing.AddComponent(type);
        return thing;
    }
    // The lowest and highest the thing rides over `seconds`.
    static std::pair<float, float> Rides(PuzzleWorld& run, vg::SceneObject& thing, float seconds) {
        float low = 1e9f, high = -1e9f;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            run.Frame();
            const float y = thing.GetTransform().LocalPosition().y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        return {low, high};
    }
};

// Each floating thing rides its own swell about where it was put; stopped, it rests there; a
// changed swell carries it higher.
TEST_F(FloatingTest, RidesItsSwellUntilStoppedAndFollowsAChangedSwell) {
    for (const char* type : {"Wave", "FloatingPiecesScript", "RealRaftScript"}) {
        SCOPED_TRACE(type);
        vg::SceneObject& thing = Afloat(type);
        const float amplitude = thing.GetComponent<Floating>()->Amplitude;
        const auto [low, high] = Rides(run, thing, 3.5f);
        EXPECT_NEAR(low, 2 - amplitude, amplitude * 0.2f);
        EXPECT_NEAR(high, 2 + amplitude, amplitude * 0.2f);
        EXPECT_FLOAT_EQ(thing.GetTransform().LocalPosition().x, 1);
    }

    vg::SceneObject& raft = Afloat("RealRaftScript");
    vg::SceneObject& wave = Afloat("Wave");
    auto& storm = *dynamic_cast<WavesChangeScript*>(
        run.World().CreateObject("Storm").AddComponent("WavesChangeScript"));
    storm.Targets = {vg::Ref<vg::SceneObject>(&wave), vg::Ref<vg::SceneObject>(&raft)};
    storm.Amplitude = 0.3f;
    storm.Change();
    EXPECT_NEAR(Rides(run, wave, 2.5f).second, 2.3f, 0.06f) << "the storm's swell";

    auto& ashore = *dynamic_cast<StopFloating*>(
        run.World().CreateObject("Ashore").AddComponent("StopFloating"));
    ashore.Targets = {vg::Ref<vg::SceneObject>(&raft)};
    run.World().Destroy(wave);
    run.Frames(1);
    storm.Change();  // a destroyed target is skipped
    ashore.Stop();
    const auto [low, high] = Rides(run, raft, 1.5f);
    EXPECT_FLOAT_EQ(low, 2);
    EXPECT_FLOAT_EQ(high, 2);
}

// The shore's watchers, by their moment: the rod comes with the twig, the bubbles after their
// delay, the spray at its animation event.
TEST_F(FloatingTest, ShoreWatchersActAtTheirOwnMoment) {
    Know({"Twig2"});
    auto watcher = [&](const std::string& type) {
        vg::SceneObject& shown = run.World().CreateObject(type + " Shows");
        shown.SetActive(false);
        auto* w = dynamic_cast<PropWatcher*>(run.World().CreateObject(type).AddComponent(type));
        w->Objects = {vg::Ref<vg::SceneObject>(&shown)};
        return std::pair{w, &shown};
    };
    auto [rod, rodShown] = watcher("WaterRodActivator");
    auto [bubbles, bubblesShown] = watcher("BubbleController");
    auto [spray, sprayShown] = watcher("WaterParticleController");
    auto [water, splash] = watcher("WaterScript");
    EXPECT_EQ(water->When(), PropWatcher::Moment::Entered);

    run.Seconds(2);
    EXPECT_FALSE(rodShown->ActiveSelf()) << "no twig yet";
    EXPECT_FALSE(bubblesShown->ActiveSelf()) << "before the delay";
    Items().AddItem("Twig2");
    run.Seconds(1.5f);
    EXPECT_TRUE(rodShown->ActiveSelf());
    EXPECT_TRUE(bubblesShown->ActiveSelf());
    EXPECT_FALSE(sprayShown->ActiveSelf());
    spray->Act();
    EXPECT_TRUE(sprayShown->ActiveSelf());
    EXPECT_FALSE(splash->ActiveSelf()) << "the hero never stepped in";
}

}  // namespace
}  // namespace veldgrim::test
