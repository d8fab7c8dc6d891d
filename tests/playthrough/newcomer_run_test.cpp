// A newcomer's run: the walking demo, the crate room and the river played from what the screen
// shows alone. Every target is found by the name the game shows beside the pointer over it, among
// the things drawn on screen as the state dump of the running game lists them (the outlines and
// the halberd's reach, drawn but not interactive, by what they are); the river is steered by
// reading its caption. Nothing is read from the scene files and no coordinate is known in advance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/state_dump.hpp"
#include "engine/text/localization.hpp"
#include "game/input/hover_name_label.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/clickable_texts.hpp"
#include "game/inventory/inventory.hpp"
#include "tests/playthrough/chapter_checks.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

using test::ChapterRun;

// One thing drawn on the screen, as the state dump describes it, with the name shown beside the
// pointer over it when it is interactive.
struct Seen {
    std::string path, name, hover;
    float left = 0, top = 0, right = 0, bottom = 0;
    nlohmann::ordered_json components;
    glm::vec2 Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The hover name over the drawn object at `path` (its own, or that of the interactive object it is
// drawn for), as the label beside the pointer would read it.
std::string HoverNameAt(ChapterRun& run, const std::string& path) {
    vg::SceneObject* object = run.World().Find(path);
    const auto* clickable = object ? object->GetComponentInParent<ClickableItem>() : nullptr;
    const auto* localization = run.World().Service<vg::Localization>();
    if (!clickable || !localization) return {};
    return localization->Translate(NameKeyOf(*clickable));
}

std::vector<Seen> OnScreen(ChapterRun& run) {
    std::vector<Seen> seen;
    const auto dump = vg::app::DumpState(run.World(), {});
    // The interactive objects' names, looked up once each; a drawn part shows its owner's.
    std::map<std::string, std::string> names;
    for (const auto& object : dump["objects"])
        for (const auto& component : object["components"])
            if (component["type"] == "ClickableItem")
                names[object["path"]] = HoverNameAt(run, object["path"]);
    for (const auto& object : dump["objects"]) {
        const auto& box = object["screen"];
        if (box.is_null()) continue;
        const std::string path = object["path"];
        std::string hover;
        for (std::string owner = path; !owner.empty() && hover.empty();) {
            if (auto it = names.find(owner); it != names.end()) hover = it->second;
            const size_t slash = owner.rfind('/');
            owner = slash == std::string::npos ? "" : owner.substr(0, slash);
        }
        seen.push_back(
            {path, object["name"], hover, box[0], box[1], box[2], box[3], object["components"]});
    }
    return seen;
}

// A drawn thing that takes no taps, by what it is.
std::optional<Seen> Drawn(const std::vector<Seen>& seen, const std::string& name) {
    for (const Seen& s : seen)
        if (s.name == name) return s;
    return std::nullopt;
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

// Where the pointer, swept over everything drawn, shows the name `words` beside it (leftmost; an
// exact name before one that only contains them).
std::optional<glm::vec2> PointAt(ChapterRun& run, const std::string& words, bool report = true) {
    const auto* localization = run.World().Service<vg::Localization>();
    auto* label = run.World().FindObjectOfType<HoverNameLabel>();
    if (!localization || !label) return std::nullopt;
    std::vector<std::pair<glm::vec2, std::string>> shown;
    for (const Seen& s : OnScreen(run)) {
        // The interface's own widgets name nothing in the scene.
        if (s.path.rfind("UI", 0) == 0 || s.path.find("SceneSingleton") != std::string::npos)
            continue;
        run.World().GetInput().PointerMove(s.Centre());
        run.Frames(1);
        if (label->Showing())
            shown.push_back({s.Centre(), Lower(localization->Translate(label->ShownKey()))});
    }
    for (const bool exact : {true, false}) {
        std::optional<glm::vec2> found;
        for (const auto& [at, name] : shown) {
            const bool match =
                exact ? name == Lower(words) : name.find(Lower(words)) != std::string::npos;
            if (match && (!found || at.x < found->x)) found = at;
        }
        if (found) return found;
    }
    std::string names;
    for (const auto& entry : shown)
        if (names.find("[" + entry.second + "]") == std::string::npos)
            names += " [" + entry.second + "]";
    if (report)
        ADD_FAILURE() << "the pointer shows no \"" << words << "\" anywhere; it shows:" << names;
    return std::nullopt;
}

// A tap where the pointer shows that name; false when it shows it nowhere.
bool TapOn(ChapterRun& run, const std::string& words) {
    const std::optional<glm::vec2> at = PointAt(run, words);
    if (at) run.Tap(*at);
    return at.has_value();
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
    const std::optional<glm::vec2> door = PointAt(run, "Locked door");
    ASSERT_TRUE(door);
    run.Drag(test::IconOf(run, "Key"), *door, 0.3f);
    run.Seconds(8);
    ASSERT_FALSE(test::Items(run).InInventory("Key")) << "the key opened the door";
    ASSERT_TRUE(TapOn(run, "Way out")) << "the open door shows";
    ASSERT_TRUE(run.WaitForSceneAfter(1));
}

void CrateRoom(ChapterRun& run) {
    EXPECT_NE(Caption(run).find("stack"), std::string::npos) << Caption(run);
    ASSERT_TRUE(TapOn(run, "Crate"));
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
    ASSERT_TRUE(TapOn(run, "Locked door"));
    run.Seconds(8);
    ASSERT_FALSE(test::Items(run).InInventory("Key")) << "the key opened the door";
    ASSERT_TRUE(TapOn(run, "Way out")) << "the open door shows";
    ASSERT_TRUE(run.WaitForSceneAfter(4));
}

// The river's caption says what to do; each line names what to tap.
void River(ChapterRun& run) {
    ASSERT_TRUE(TapOn(run, "Halberd"));
    ASSERT_TRUE(Holds(run, "Halberd"));
    run.Tap(test::IconOf(run, "Halberd"));
    run.Frames(2);
    // Looked at every few frames: a drifting piece crosses the place to swing at in a dozen.
    constexpr int kLookEvery = 3;
    for (int frame = 0; frame < 60 * 300 && run.ActiveIndex() == 5; frame += kLookEvery) {
        const std::vector<Seen> seen = OnScreen(run);
        const std::string line = Lower(Caption(seen));
        if (line.find("hook the") != std::string::npos) {
            // Swing as the piece named reaches the middle of the halberd's reach.
            const std::optional<Seen> reach = Drawn(seen, "Halberd Reach");
            ASSERT_TRUE(reach) << "the reach shows while the halberd is selected";
            const float width = reach->right - reach->left;
            // The thing the caption names, by the name shown over it.
            for (const Seen& s : seen) {
                if (s.hover.empty() || s.hover == "Halberd") continue;
                if (line.find(Lower(s.hover)) == std::string::npos) continue;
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
        if (line.find("take the hammer") != std::string::npos) target = "chest";
        if (line.find("tap the raft") != std::string::npos) target = "raft";
        if (line.find("take the oar") != std::string::npos) target = "oar";
        if (line.find("rope") != std::string::npos) target = "rope";
        ASSERT_FALSE(target.empty()) << "the caption says nothing to do: " << line;
        // What lies still is found by the pointer; what drifts moves on while it sweeps, so it is
        // taken by the name it shows.
        std::optional<glm::vec2> at = PointAt(run, target, false);
        for (const bool exact : {true, false})
            for (const Seen& s : seen)
                if (!at && !s.hover.empty() &&
                    (exact ? Lower(s.hover) == target
                           : Lower(s.hover).find(target) != std::string::npos))
                    at = s.Centre();
        ASSERT_TRUE(at) << target << " is not on screen";
        run.Tap(*at);
        run.Seconds(4);
    }
    EXPECT_EQ(run.ActiveIndex(), 6) << "the raft reached the next scene";
}

// The river is watched through a full state dump every few frames for minutes of game time: under
// AddressSanitizer that alone takes a quarter of an hour. The scenes themselves run under the
// sanitizers in the chapter playthrough; this run checks what the screen tells, in the plain build.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELDGRIM_UNDER_ASAN 1
#endif
#endif

TEST(NewcomerRun, TheWalkingDemoTheCrateRoomAndTheRiverFromWhatTheScreenShows) {
#ifdef VELDGRIM_UNDER_ASAN
    GTEST_SKIP() << "too slow under AddressSanitizer; run in the plain build";
#endif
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
