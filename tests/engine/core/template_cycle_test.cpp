// A template that includes itself, here through a second one, is a broken file like any other:
// it must not recurse until the stack runs out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "fixture_paths.hpp"

using namespace vg;
using namespace vg::test;

namespace {

TEST(EngineTemplateCycle, FailsNamingTheFilesAndOtherTemplatesStillLoad) {
    WorldConfig config;
    config.dataDir = Fixture("data");
    World world(config);
    Resources& res = world.GetResources();
    log::Capture capture;
    // First includes Second as its child 0, and Second includes First as its child 1, so the
    // loader meets First again while still building it.
    EXPECT_EQ(res.LoadTemplate("Cycle/First"), nullptr);
    std::vector<std::string> errors;
    // Keeps errors alone, so lines of other levels cannot satisfy the checks below.
    for (const auto& line : capture.Lines())
        if (line.level == log::Level::Error) errors.push_back(line.text);
    EXPECT_THAT(errors, ::testing::Contains(::testing::AllOf(
                            ::testing::HasSubstr("First.json"),
                            ::testing::HasSubstr("template \"Cycle/First\" includes itself"))));
    // Each including file adds its own place, so the errors trace the chain from the repeated
    // template back to the outermost one.
    EXPECT_THAT(errors, ::testing::Contains(
                            ::testing::HasSubstr("Second.json: /object/children/1/template")));
    EXPECT_THAT(errors, ::testing::Contains(
                            ::testing::HasSubstr("First.json: /object/children/0/template")));
    // Second failed as part of loading First, and asking for it directly must give null again.
    EXPECT_EQ(res.LoadTemplate("Cycle/Second"), nullptr) << "the failure is remembered";
    // A failed cycle must not leave the loader stuck for unrelated templates.
    EXPECT_NE(res.LoadTemplate("Prefabs/Crate"), nullptr);
    EXPECT_EQ(world.Find("Leaf"), nullptr) << "nothing half-built is live";
}

}  // namespace
