#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/program_run.hpp"

namespace {

// The shipped demo scene, run by the program headless: a tap above the terrace walks the hero up
// the stairs to the point of the terrace below the tap.
TEST(PathMoverSceneTest, DemoSceneHeadlessTapWalksTheHeroToTheTapsProjection) {
    veldgrim::test::ProgramRun run("demo-walk");
    run.Script("frames 2\ntap-world 6 4\nwait 6\n");
    ASSERT_TRUE(run.Run("--scene 1 --dump-state " + (run.Dir() / "dump.json").string()))
        << run.Output();
    nlohmann::json dump = run.Dump("dump.json");
    EXPECT_EQ(dump["scene"]["name"], "Demo Walk");
    const nlohmann::json* hero = nullptr;
    for (const auto& object : dump["objects"])
        if (object["name"] == "Player") hero = &object;
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ((*hero)["path"], "edge.terrace/Player") << "stands on the terrace edge";
    EXPECT_NEAR((*hero)["position"][0].get<float>(), 6.0f, 1e-3f);
    EXPECT_NEAR((*hero)["position"][1].get<float>(), 3.0f, 1e-3f);
    for (const auto& line : dump["log"])
        EXPECT_NE(line["level"], "error") << line["text"];
}

}  // namespace
