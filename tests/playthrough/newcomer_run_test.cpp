// A newcomer's run: the walking demo, the crate room and the river played from what the screen
// shows alone. Every target is found by its name among the things drawn on screen, as the state
// dump of the running game lists them, and the river is steered by reading its caption; nothing
// is read from the scene files and no coordinate is known in advance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "app/state_dump.hpp"
#include "game/inventory/inventory.hpp"
#include "tests/playthrough/chapter_checks.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

using test::ChapterRun;

// One thing drawn on the screen, as the state dump describes it.
struct Seen {
    std::string path, name;
    float left = 0, top = 0, right = 0, bottom = 0;
    nlohmann::ordered_json components;
    glm::vec2 Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

std::vector<Seen> OnScreen(ChapterRun& run) {
    std::vector<Seen> seen;
    const auto dump = vg::app::DumpState(run.World(), {});
    for (const auto& object : dump["objects"]) {
        const auto& box = object["screen"];
        if (box.is_null()) continue;
        seen.push_back(
            {object["path"], object["name"], box[0], box[1], box[2], box[3], object["components"]});
    }
    return seen;
}

std::optional<Seen> Named(const std::vector<Seen>& seen, const std::string& name) {
    for (const Seen& s : seen)
        if (s.name == name) return s;
    return std::nullopt;
}

std::optional<Seen> Named(ChapterRun& run, const std::string& name) {
    return Named(OnScreen(run), name);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The line of the scene's caption bar, as drawn.
std::string Caption(const std::vector<Seen>& seen) {
    for (const Seen& s : seen) {
        if (s.path.find("Story Caption/Label") == std::string::npos) continue;
        for (const auto& component : s.components)
            if (component["type"] == "Text") return component["fields"]["Content"];
    }
    return {};
}

std::string Caption(ChapterRun& run) { return Caption(OnScreen(run)); }

// A tap on the thing of that name; false when the screen shows none.
bool TapOn(ChapterRun& run, const std::string& name) {
    const std::optional<Seen> target = Named(run, name);
    if (!target) return false;
    run.Tap(target->Centre());
    return true;
}

// The item in the bar, and the hero done with taking it (he takes no taps meanwhile).
bool Holds(ChapterRun& run, const std::string& item) {
    if (!run.FramesUntil([&] { return test::Items(run).InInventory(item); }, 60 * 20)) return false;
    run.Seconds(1.5f);
    return true;
}

void WalkingDemo(ChapterRun& run) {
    EXPECT_NE(Caption(run).find("key"), std::string::npos) << "the goal is told: " << Caption(run);
    ASSERT_TRUE(TapOn(run, "Bone"));
    ASSERT_TRUE(Holds(run, "Bone"));
    ASSERT_TRUE(TapOn(run, "Knife"));
    ASSERT_TRUE(Holds(run, "SharpBone"));
    ASSERT_TRUE(TapOn(run, "Key"));
    ASSERT_TRUE(Holds(run, "Key"));
    const std::optional<Seen> door = Named(run, "Door");
    ASSERT_TRUE(door);
    run.Drag(test::IconOf(run, "Key"), door->Centre(), 0.3f);
    run.Seconds(8);
    ASSERT_FALSE(test::Items(run).InInventory("Key")) << "the key opened the door";
    ASSERT_TRUE(TapOn(run, "DoorOpen")) << "the open door shows";
    ASSERT_TRUE(run.WaitForSceneAfter(1));
}

void CrateRoom(ChapterRun& run) {
    EXPECT_NE(Caption(run).find("stack"), std::string::npos) << Caption(run);
    ASSERT_TRUE(TapOn(run, "Crate West"));
    run.Seconds(6);
    // Carried, the crate shows where it may go; the key lies high, so the highest place it is.
    std::optional<Seen> highest;
    for (const Seen& s : OnScreen(run))
        if (s.name == "Outline" && (!highest || s.top < highest->top)) highest = s;
    ASSERT_TRUE(highest) << "no place is outlined for the carried crate";
    run.Tap(highest->Centre());
    run.Seconds(6);
    ASSERT_TRUE(TapOn(run, "Key"));
    ASSERT_TRUE(Holds(run, "Key"));
    run.Tap(test::IconOf(run, "Key"));
    run.Seconds(1);
    ASSERT_TRUE(TapOn(run, "Door"));
    run.Seconds(8);
    ASSERT_FALSE(test::Items(run).InInventory("Key")) << "the key opened the door";
    ASSERT_TRUE(TapOn(run, "DoorOpen")) << "the open door shows";
    ASSERT_TRUE(run.WaitForSceneAfter(4));
}

// The river's caption says what to do; each line names what to tap.
void River(ChapterRun& run) {
    ASSERT_TRUE(TapOn(run, "Halberd"));
    ASSERT_TRUE(Holds(run, "Halberd"));
    run.Tap(test::IconOf(run, "Halberd"));
    run.Frames(2);
    const std::vector<std::string> drifting = {"Red Plank", "Yellow Round Board", "Purple Wedge",
                                               "Blue Arrow Board", "Chest"};
    // Looked at every few frames: a drifting piece crosses the place to swing at in a dozen.
    constexpr int kLookEvery = 3;
    for (int frame = 0; frame < 60 * 300 && run.ActiveIndex() == 5; frame += kLookEvery) {
        const std::vector<Seen> seen = OnScreen(run);
        const std::string line = Lower(Caption(seen));
        if (line.find("hook the") != std::string::npos) {
            // Swing as the piece named reaches the middle of the halberd's reach.
            const std::optional<Seen> reach = Named(seen, "Halberd Reach");
            ASSERT_TRUE(reach) << "the reach shows while the halberd is selected";
            const float width = reach->right - reach->left;
            for (const Seen& s : seen) {
                if (std::find(drifting.begin(), drifting.end(), s.name) == drifting.end()) continue;
                if (line.find(Lower(s.name)) == std::string::npos) continue;
                const float at = (s.Centre().x - reach->left) / width;
                if (at < 0.40f || at > 0.475f) continue;
                run.Tap(s.Centre());
                run.Seconds(0.6f);
                break;
            }
            run.Frames(kLookEvery);
            continue;
        }
        std::string target;
        if (line.find("take the hammer") != std::string::npos) target = "Chest";
        if (line.find("tap the raft") != std::string::npos) target = "Raft";
        if (line.find("take the oar") != std::string::npos) target = "Oar";
        if (line.find("knife") != std::string::npos) target = "Knife";
        ASSERT_FALSE(target.empty()) << "the caption says nothing to do: " << line;
        ASSERT_TRUE(TapOn(run, target)) << target << " is not on screen";
        run.Seconds(4);
    }
    EXPECT_EQ(run.ActiveIndex(), 6) << "the raft reached the next scene";
}

TEST(NewcomerRun, TheWalkingDemoTheCrateRoomAndTheRiverFromWhatTheScreenShows) {
    const test::ScratchDir dir("newcomer");
    ChapterRun run(dir / "save");
    ASSERT_EQ(test::LoadNow(run, 1), "");
    ASSERT_NO_FATAL_FAILURE(WalkingDemo(run));
    ASSERT_EQ(test::LoadNow(run, 4), "");
    ASSERT_NO_FATAL_FAILURE(CrateRoom(run));
    ASSERT_EQ(test::LoadNow(run, 5), "");
    ASSERT_NO_FATAL_FAILURE(River(run));
}

}  // namespace
}  // namespace veldgrim
