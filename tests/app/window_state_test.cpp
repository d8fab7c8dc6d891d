// The window's size and mode kept in the preferences store between runs: what is written reads
// back, and a damaged entry opens the window at its default size instead of at a wrong one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window_state.hpp"
#include "engine/core/preferences.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

TEST(WindowState, WhatIsStoredReadsBackAndDamageIsRefused) {
    const veldgrim::test::ScratchDir dir("window-state");
    vg::Preferences prefs(dir.Path());
    EXPECT_FALSE(vg::app::ReadWindowState(prefs)) << "nothing stored yet";

    vg::app::WriteWindowState(prefs, {{900, 600}, true});
    const auto back = vg::app::ReadWindowState(prefs);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size, glm::ivec2(900, 600));
    EXPECT_TRUE(back->fullscreen);

    const std::vector<std::string> damaged = {
        "not json",
        "[1, 2]",
        R"({"width": 900, "height": 600})",
        R"({"width": 0, "height": 600, "fullscreen": false})",
        R"({"width": -5, "height": 600, "fullscreen": false})",
        R"({"width": 99999, "height": 600, "fullscreen": false})",
        R"({"width": 900.5, "height": 600, "fullscreen": false})",
        R"({"width": "900", "height": 600, "fullscreen": false})",
        R"({"width": 900, "height": 600, "fullscreen": "yes"})",
    };
    for (const std::string& text : damaged) {
        prefs.SetString("windowState", text);
        EXPECT_FALSE(vg::app::ReadWindowState(prefs)) << text;
    }
}

}  // namespace
