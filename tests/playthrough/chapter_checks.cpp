#include "tests/playthrough/chapter_checks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/scene_manager.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/achievement.hpp"
#include "game/interaction/pickups/collectables.hpp"
#include "game/inventory/inventory.hpp"

namespace veldgrim::test {

namespace fs = std::filesystem;

// Where the run leaves its screenshots: kept after the run, for people to look at.
fs::path ShotsDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "veldgrim-playthrough-shots";
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

namespace {

// How many pixels inside `region` differ between the two frames.
int Differing(const vg::Surface& a, const vg::Surface& b, Region r) {
    int count = 0;
    for (int y = std::max(0, r.y0); y < std::min(a.Height(), r.y1); ++y)
        for (int x = std::max(0, r.x0); x < std::min(a.Width(), r.x1); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) ++count;
    return count;
}

}  // namespace

Region RegionOf(ChapterRun& run, vg::SceneObject& object) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    auto grow = [&](glm::vec2 a, glm::vec2 b) {
        x0 = std::min({x0, a.x, b.x});
        y0 = std::min({y0, a.y, b.y});
        x1 = std::max({x1, a.x, b.x});
        y1 = std::max({y1, a.y, b.y});
    };
    if (auto* rect = object.GetComponent<vg::RectTransform>()) {
        const vg::ScreenRectF b = rect->ScreenBounds();
        grow({b.x, b.y}, {b.x + b.width, b.y + b.height});
    } else {
        for (vg::SpriteRenderer* sprite : object.GetComponentsInChildren<vg::SpriteRenderer>()) {
            const vg::Bounds b = sprite->GetBounds();
            grow(run.ScreenOf(glm::vec2(b.Min())), run.ScreenOf(glm::vec2(b.Max())));
        }
    }
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
}

// Each scene of the chain drawn at 16:9 and 2:1, saved as <name>_<w>x<h>.png. Each thing listed
// must show on screen: drawn with and without it, the frames differ where it stands.
void ExpectRecognisable(ChapterRun& run, const std::string& name,
                        const std::vector<std::string>& things) {
    for (glm::ivec2 size : {kWide, kWider}) {
        const std::string label =
            name + "_" + std::to_string(size.x) + "x" + std::to_string(size.y);
        SCOPED_TRACE(label);
        auto frame = run.Render(size);
        ASSERT_EQ(frame->Size(), size);
        EXPECT_TRUE(frame->SavePng(ShotsDir() / (label + ".png")));
        for (const std::string& thing : things) {
            vg::SceneObject* object = thing == "hero" ? run.Hero() : run.Find(thing);
            ASSERT_NE(object, nullptr) << thing;
            ASSERT_TRUE(object->ActiveInHierarchy()) << thing;
            std::vector<vg::Component*> shown;
            for (auto* c : object->GetComponentsInChildren<vg::SpriteRenderer>())
                shown.push_back(c);
            for (auto* c : object->GetComponentsInChildren<vg::Graphic>())
                shown.push_back(c);
            std::erase_if(shown, [](vg::Component* c) { return !c->Enabled(); });
            ASSERT_FALSE(shown.empty()) << thing << " draws nothing";
            vg::Application& app = run.World().App();
            app.SetScreenSize(size);
            run.Frames(1);
            const vg::Surface with = vg::Renderer::Of(run.World()).Render();
            const Region region = RegionOf(run, *object);
            for (auto* c : shown)
                c->SetEnabled(false);
            const vg::Surface without = vg::Renderer::Of(run.World()).Render();
            for (auto* c : shown)
                c->SetEnabled(true);
            app.SetScreenSize(kWide);
            run.Frames(1);
            const int area = std::max(1, (region.x1 - region.x0) * (region.y1 - region.y0));
            EXPECT_GT(Differing(with, without, region), area / 10)
                << thing << " is not recognisable on screen";
        }
    }
}

std::vector<bool> NoAchievements() { return std::vector<bool>(kAchievementCount, false); }

// What the store holds right after a scene change.
void ExpectSaved(ChapterRun& run, int scene, const std::vector<bool>& achievements,
                 const std::set<int>& collectables) {
    SCOPED_TRACE("saved progress after reaching scene " + std::to_string(scene));
    ASSERT_EQ(run.ActiveIndex(), scene);
    const auto progress = run.SavedProgress();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->LastScene(), scene);
    EXPECT_EQ(progress->LastVisitedScene, scene);
    EXPECT_EQ(progress->Achievements, achievements);
    std::set<int> saved;
    for (const Collectable& c : progress->Collectables)
        saved.insert(c.ID);
    EXPECT_EQ(saved, collectables);
    EXPECT_EQ(progress->Collectables.size(), collectables.size()) << "each herb is saved once";
}

// What the player heard in the scene just played: its music and the sounds of what he did, and
// never the settings' samples, which only sound when their level is moved (the speech sample is
// a line no scene narrates).
void ExpectHeard(ChapterRun& run, const std::vector<std::string>& sounds) {
    const std::set<std::string> heard = run.TakeHeard();
    for (const std::string& sound : sounds)
        EXPECT_TRUE(heard.contains(sound)) << sound << " was not heard";
    EXPECT_FALSE(heard.contains("narration/English/CutScene2"))
        << "the speech sample played on its own";
}

Inventory& Items(ChapterRun& run) { return run.Get<Inventory>("UI"); }

glm::vec2 IconOf(ChapterRun& run, const std::string& item) {
    for (const ItemInstance& held : Items(run).Items)
        if (held.Def.Name == item && held.GUIObject) {
            const vg::ScreenRectF b =
                held.GUIObject->GetComponent<vg::RectTransform>()->ScreenBounds();
            return {b.x + b.width / 2, b.y + b.height / 2};
        }
    ADD_FAILURE() << "no icon for " << item;
    return {};
}

std::string LoadNow(ChapterRun& run, int index) {
    std::string error;
    if (!run.World().Scenes().LoadSceneNow(index, &error))
        return error.empty() ? "not loaded" : error;
    run.Frames(2);
    return {};
}

// The back key (Escape), pressed and released in one frame.
void PressBack(ChapterRun& run) {
    run.World().GetInput().KeyDown("Escape");
    run.World().GetInput().KeyUp("Escape");
    run.Frames(1);
}

// A tap on an item lying in the scene; true once the hero holds it and its icon settled in the bar.
bool Take(ChapterRun& run, glm::vec2 at, const std::string& item) {
    run.TapWorld(at);
    if (!run.FramesUntil([&] { return Items(run).InInventory(item); }, 60 * 20)) return false;
    run.Seconds(1.5f);
    return true;
}

bool DragOnto(ChapterRun& run, const std::string& item, glm::vec2 at,
              const std::function<bool()>& done) {
    run.Drag(IconOf(run, item), run.ScreenOf(at), 0.3f);
    const bool happened = run.FramesUntil(done, 60 * 10);
    run.Seconds(1.5f);
    return happened;
}

// A tap on a herb; true once it is saved as found and gone from the scene.
bool Collect(ChapterRun& run, glm::vec2 at, int id) {
    run.TapWorld(at);
    const auto found = [&] {
        return CollectableSystem::Instance() &&
               CollectableSystem::Instance()->IsCollectableExists(id);
    };
    if (!run.FramesUntil(found, 60 * 20)) return false;
    run.Seconds(1.5f);
    return true;
}

namespace {
std::map<int, ScenePlayer>& Players() {
    static std::map<int, ScenePlayer> players;
    return players;
}
}  // namespace

bool RegisterScenePlayer(int index, ScenePlayer player) {
    return Players().emplace(index, player).second;
}

ScenePlayer ScenePlayerFor(int index) {
    const auto it = Players().find(index);
    return it == Players().end() ? nullptr : it->second;
}

}  // namespace veldgrim::test
