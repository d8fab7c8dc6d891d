/*
 * Loads scenes, scene lists, templates and assets from fixture or scratch directories and checks
 * both what appears in the World and what a refused load leaves alone. Loads that must fail often
 * run beside an object made beforehand, with the error text and the captured log compared against
 * an exact file, place and problem. Tests of lists, templates and assets set the data directory in
 * the config before the World is built, since paths are taken relative to it. A later group
 * follows scene changes over several frames: queued, in the background and with objects that
 * outlive their scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_io.hpp"
#include "engine/core/scene_manager.hpp"
#include "fixture_paths.hpp"
#include "probe.hpp"
#include "tests/support/param_names.hpp"
#include "tests/support/scratch_dir.hpp"

using namespace vg;
using namespace vg::test;

namespace {

TEST(EngineSceneFile, LoadsObjectsFieldsAndReferencesByIdThenRunsTheLifecycle) {
    World world;
    ClearCalls();
    ASSERT_TRUE(world.Scenes().LoadSceneFile(Fixture("scenes/probes.json")));
    EXPECT_EQ(world.ActiveScene()->name, "Probes");
    SceneObject* a = world.Find("A");
    ASSERT_NE(a, nullptr);
    auto* pa = a->GetComponent<Probe>();
    ASSERT_NE(pa, nullptr);
    EXPECT_EQ(pa->Label, "a");
    EXPECT_EQ(pa->Counter, 4);
    EXPECT_FLOAT_EQ(pa->Speed, 2.0f);
    EXPECT_EQ(world.Find("B"), nullptr) << "inactive objects are not found by name";
    // B is inactive and hidden from Find, so the test reaches it through the reference that the
    // loader filled in.
    SceneObject* b = pa->Target.Get();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Name(), "B");
    EXPECT_EQ(pa->Peer.Get(), b->GetComponent<Probe>());
    ASSERT_EQ(pa->Targets.size(), 3u);
    EXPECT_EQ(pa->Targets[0].Get(), a);
    // An empty entry keeps its place in the list instead of being dropped, so the size stays 3.
    EXPECT_FALSE(pa->Targets[2]);
    EXPECT_EQ(a->GetComponentInChildren<Quiet>()->Value, 9);
    EXPECT_FALSE(b->GetComponent<Probe>()->Enabled());
    // Only the active object's probe woke up; b is inactive.
    EXPECT_THAT(Calls(), ::testing::ElementsAre("a.Awake", "a.OnEnable"));
}

struct BrokenCase {
    const char* file;
    const char* where;  // JSON pointer or line
    const char* problem;
};

// Makes a failing case show up under its file name.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.file; }

class EngineSceneFileErrors : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(EngineSceneFileErrors, FailWithOneLineNamingFilePlaceAndProblemAndLeaveNothingBehind) {
    World world;
    world.CreateObject("Survivor");
    log::Capture capture;
    std::string error;
    // The error text is returned through the last argument as well as logged, and the checks below
    // look at both.
    EXPECT_FALSE(world.Scenes().LoadSceneFile(
        Fixture(std::string("scenes/broken/") + GetParam().file), -1, &error));
    EXPECT_THAT(error, ::testing::HasSubstr(GetParam().file));
    EXPECT_THAT(error, ::testing::HasSubstr(GetParam().where));
    EXPECT_THAT(error, ::testing::HasSubstr(GetParam().problem));
    // One failure gives one log line: no layer on the way up may report it again.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, log::Level::Error);
    EXPECT_NE(world.Find("Survivor"), nullptr) << "the running scene stays";
    EXPECT_EQ(world.Find("A"), nullptr) << "nothing of the broken file is left";
}

// A file the parser cannot read is located by line and column. One that parses but does not fit
// the registered types or the ids is located by a JSON pointer to the offending value.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineSceneFileErrors,
    ::testing::Values(
        BrokenCase{"syntax.json", "line 3, column 19", "syntax error"},
        BrokenCase{"unknown_type.json", "/objects/1/components/1/type",
                   "unknown component type \"NoSuchThing\""},
        BrokenCase{"unknown_field.json", "/objects/0/components/0/Sped",
                   "unknown field \"Sped\" of Probe"},
        BrokenCase{"wrong_kind.json", "/objects/0/children/0/components/0/Speed",
                   "expected number, got string"},
        BrokenCase{"dangling.json", "/objects/0/components/0/Targets/0", "dangling id \"nowhere\""},
        BrokenCase{"duplicate_id.json", "/objects/1/id", "duplicate id \"x\""},
        BrokenCase{"unknown_key.json", "/objects/0/positon", "unknown object key"},
        // The parser throws this one without a place; it must not end the game.
        BrokenCase{"number_too_large.json", "line 3, column 17", "number too large: 1e400"},
        // Converted as it stands, 2^32 + 1 would load as Counter 1.
        BrokenCase{"integer_too_large.json", "/objects/0/components/0/Counter",
                   "integer 4294967297 is out of range"}),
    veldgrim::test::PrintedName{});

TEST(EngineSceneFile, EveryObjectOfALoadedSceneIsActiveBeforeTheFirstAwake) {
    World world;
    ClearCalls();
    ASSERT_TRUE(world.Scenes().LoadSceneFile(Fixture("scenes/seekers.json")));
    // In the order of the file; each start-up finds objects listed after it, inactive ones stay
    // hidden, and the inactive object's seeker does not wake.
    EXPECT_THAT(Calls(),
                ::testing::ElementsAre("first.found Last/Deep", "first.OnEnable",
                                       "child.found Last", "child.OnEnable", "deep.found First",
                                       "deep.OnEnable", "late.missed Off", "late.OnEnable"));
}

// A chain of `levels` objects, each the only child of the one before, as JSON text.
std::string NestedChain(int levels, const std::string& innermost = "{\"name\": \"Leaf\"}") {
    std::string open, close;
    // Starts at 1 because the innermost object is a level itself: three levels are two wrappers
    // named L around one Leaf.
    for (int i = 1; i < levels; ++i) {
        open += "{\"name\": \"L\", \"children\": [";
        close += "]}";
    }
    return open + innermost + close;
}

// The chain's outermost object is the scene's only root, so the level count of the chain is also
// that of the scene.
std::string NestedScene(int levels, const std::string& innermost = "{\"name\": \"Leaf\"}") {
    return "{\"objects\": [" + NestedChain(levels, innermost) + "]}";
}

std::string NestedPointer(int levels) {
    // Points at the object on the given level of such a chain: level 1 is /objects/0, level 3 is
    // /objects/0/children/0/children/0.
    std::string pointer = "/objects/0";
    for (int i = 1; i < levels; ++i)
        pointer += "/children/0";
    return pointer;
}

TEST(EngineSceneFile, NestingIsLimitedWithAnErrorNamingFileAndPlace) {
    // The expected messages below spell out 256, so they have to change together with this limit.
    constexpr int kMax = SceneIO::kMaxDepth;
    veldgrim::test::ScratchDir dir("nesting");
    // A template as tall as the limit: used below a root, its levels add to the root's.
    std::filesystem::create_directories(dir / "templates");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before anything loads it.
    std::ofstream(dir / "templates/Tall.json") << "{\"object\": " << NestedChain(kMax) << "}";
    struct Case {
        const char* what;
        std::string text;
        std::string where;  // empty: the scene loads
        std::string problem;
    };
    // The chain of fifty thousand must be reported at the same place as the one that is a single
    // level too deep, because the first object past the limit ends the load. In the last case the
    // root takes one level and the template brings 256 more, which makes 257, and the place is the
    // template key rather than an object inside the template.
    const Case cases[] = {
        {"at the limit", NestedScene(kMax), "", ""},
        {"one level more", NestedScene(kMax + 1), NestedPointer(kMax + 1) + ":",
         "objects nest deeper than 256 levels"},
        {"fifty thousand levels", NestedScene(50000), NestedPointer(kMax + 1) + ":",
         "objects nest deeper than 256 levels"},
        {"a tall template one level down", NestedScene(2, "{\"template\": \"Tall\"}"),
         NestedPointer(2) + "/template:", "template \"Tall\" nests objects deeper than 256"},
    };
    WorldConfig config;
    config.dataDir = dir.Path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new World for each case, so objects from the case that loads cannot satisfy or upset
        // the checks of the next.
        World world(config);
        world.CreateObject("Survivor");
        const auto file = dir / "nested.json";
        // Overwrites the previous case's text and is closed again at once, ready for the load
        // below.
        std::ofstream(file) << c.text;
        log::Capture capture;
        std::string error;
        const bool loaded = world.Scenes().LoadSceneFile(file, -1, &error);
        if (c.where.empty()) {
            EXPECT_TRUE(loaded) << error;
            // Finding the innermost object shows that the whole chain was built, down to the last
            // permitted level.
            EXPECT_NE(world.Find("Leaf"), nullptr);
            continue;
        }
        EXPECT_FALSE(loaded);
        // The place is the first object too deep, exactly.
        EXPECT_THAT(error, ::testing::HasSubstr(file.string() + ": " + c.where + " "));
        EXPECT_THAT(error, ::testing::HasSubstr(c.problem));
        // The pointer to a deeper object begins with the pointer to a shallower one, so a
        // substring match alone would also accept a place too far down. This rules that out.
        EXPECT_THAT(error, ::testing::Not(::testing::HasSubstr(NestedPointer(kMax + 2))));
        EXPECT_NE(world.Find("Survivor"), nullptr) << "the running scene stays";
        EXPECT_EQ(world.Find("L"), nullptr) << "nothing of the deep file is left";
    }
}

TEST(EngineScenes, SceneListEntriesOutsideTheDataDirectoryAreRefused) {
    veldgrim::test::ScratchDir dir("scene-list");
    std::filesystem::create_directories(dir / "data/scenes");
    // The file really exists and is a valid scene, so an entry pointing to it cannot be refused
    // merely for being missing.
    std::ofstream(dir / "outside.json") << "{\"name\": \"Outside\", \"objects\": []}";
    std::ofstream(dir / "data/scenes/inside.json") << "{\"name\": \"Inside\", \"objects\": []}";
    WorldConfig config;
    config.dataDir = dir / "data";
    // Three ways out: an absolute path, a step up at the start, and one hidden behind a folder
    // that does exist. From data, scenes/../../outside.json goes in once and up twice.
    const std::string entries[] = {(dir / "outside.json").string(), "../outside.json",
                                   "scenes/../../outside.json"};
    for (const std::string& entry : entries) {
        SCOPED_TRACE(entry);
        World world(config);
        const auto list = dir / "data/scenes.json";
        // The good entry comes first on purpose. A loader that added entries as it read them would
        // be left with one scene when the second is refused.
        std::ofstream(list) << "{\"scenes\": [\"scenes/inside.json\", \"" + entry + "\"]}";
        log::Capture capture;
        EXPECT_FALSE(world.Scenes().LoadSceneList(list));
        EXPECT_EQ(world.Scenes().SceneCount(), 0) << "no part of the list is taken";
        EXPECT_TRUE(capture.Contains(log::Level::Error, list.string() + ": /scenes/1: \"" + entry +
                                                            "\" leaves the data directory"));
        // Index 1 is where the refused entry would have been.
        EXPECT_FALSE(world.Scenes().LoadSceneNow(1));
    }
}

TEST(EngineSceneFile, MissingFileIsAClearError) {
    World world;
    std::string error;
    log::Capture capture;
    EXPECT_FALSE(world.Scenes().LoadSceneFile(Fixture("scenes/nope.json"), -1, &error));
    EXPECT_THAT(error, ::testing::HasSubstr("nope.json: cannot open file"));
}

TEST(EngineInstantiate, CopiesFieldsAndRemapsInnerReferencesButKeepsOuterOnes) {
    World world;
    SceneObject& outside = world.CreateObject("Outside");
    SceneObject& root = world.CreateObject("Root");
    SceneObject& child = world.CreateObject("Child", &root);
    child.GetTransform().SetLocalPosition({1, 2, 0});
    auto* rp = root.AddComponent<Probe>();
    auto* cp = child.AddComponent<Probe>();
    rp->Label = "root";
    rp->Counter = 5;
    rp->Target = &child;
    rp->Peer = cp;
    // One reference leads out of the copied tree and one back to its root, so the copy's list must
    // end up mixed: Outside unchanged, but the new root in place of the old.
    rp->Targets = {Ref<SceneObject>(&outside), Ref<SceneObject>(&root)};
    cp->SetEnabled(false);

    SceneObject& copy = world.Instantiate(root);
    auto* copyProbe = copy.GetComponent<Probe>();
    ASSERT_NE(copyProbe, nullptr);
    EXPECT_NE(copyProbe, rp);
    EXPECT_EQ(copyProbe->Label, "root");
    EXPECT_EQ(copyProbe->Counter, 5);
    // Searched below the copy, since the world now holds two objects named Child.
    SceneObject* copyChild = copy.GetTransform().Find("Child");
    ASSERT_NE(copyChild, nullptr);
    EXPECT_EQ(copyProbe->Target.Get(), copyChild);
    EXPECT_EQ(copyProbe->Peer.Get(), copyChild->GetComponent<Probe>());
    EXPECT_EQ(copyProbe->Targets[0].Get(), &outside);
    // Still pointing at Root here would tie the copy to the original, and changes made through it
    // would land on the wrong object.
    EXPECT_EQ(copyProbe->Targets[1].Get(), &copy);
    EXPECT_FALSE(copyChild->GetComponent<Probe>()->Enabled());
    EXPECT_EQ(copyChild->GetTransform().LocalPosition(), glm::vec3(1, 2, 0));
}

TEST(EngineScenes, SceneListLoadsByIndexWithTemplatesAndPersistentObjectsSurvive) {
    WorldConfig config;
    config.dataDir = Fixture("data");
    World world(config);
    ASSERT_TRUE(world.Scenes().LoadSceneList(Fixture("data/scenes.json")));
    std::vector<std::string> loaded;
    // Hears of both ways of loading: the immediate one for Zero and the one at the end of the
    // frame for One.
    world.Scenes().sceneLoaded.Add([&](Scene& s) { loaded.push_back(s.name); });
    ASSERT_TRUE(world.Scenes().LoadSceneNow(0));
    EXPECT_EQ(world.Scenes().ActiveSceneIndex(), 0);
    SceneObject* keeper = world.Find("Keeper");
    world.DontDestroyOnLoad(*keeper);
    // Held as a Ref rather than a pointer because this object goes away with its scene, and the
    // check after the change needs something that reads empty by then.
    Ref<SceneObject> local(world.Find("Local"));

    // Only queues the change. Scene 0 stays active, and its objects stay valid, until the step
    // below completes the frame.
    world.Scenes().LoadScene(1);  // at the end of the frame
    EXPECT_EQ(world.Scenes().ActiveSceneIndex(), 0);
    world.Step(0.02f);
    EXPECT_EQ(world.Scenes().ActiveSceneIndex(), 1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Zero", "One"}));
    EXPECT_FALSE(local);
    // The same address as before, so the object itself was carried over and not loaded anew.
    EXPECT_EQ(world.Find("Keeper"), keeper);

    SceneObject* crate = world.Find("Crate 1");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Tag(), "Clickable");
    EXPECT_FLOAT_EQ(crate->GetTransform().Position().x, 3.0f);
    auto* probe = crate->GetComponent<Probe>();
    EXPECT_EQ(probe->Label, "crate");
    EXPECT_EQ(probe->Counter, 7) << "the scene's override";
    EXPECT_EQ(probe->Target.Get(), world.Find("Crate 1/Lid"))
        << "template references point into the copy";
    // Here the reference comes from another object of the scene and must lead to the copy made
    // from the template, not to the hidden original.
    EXPECT_EQ(world.Find("Other")->GetComponent<Probe>()->Target.Get(), crate);
    EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 4u)
        << "the hidden template original is never found";
}

TEST(EngineScenes, BackgroundLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    WorldConfig config;
    config.dataDir = Fixture("data");
    World world(config);
    ASSERT_TRUE(world.Scenes().LoadSceneList(Fixture("data/scenes.json")));
    ASSERT_TRUE(world.Scenes().LoadSceneNow(0));
    auto op = world.Scenes().LoadSceneAsync(1);
    // Set before the first step, so the load has no frame in which it could activate the scene.
    op->allowSceneActivation = false;
    int completed = 0;
    op->completed.Add([&] { ++completed; });
    // More frames do not help: progress stops at 0.9 and scene 0 stays active for as long as
    // activation is held back.
    for (int i = 0; i < 5; ++i)
        world.Step(0.02f);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.Scenes().ActiveSceneIndex(), 0);
    op->allowSceneActivation = true;
    // One frame is enough to activate the scene, finish the operation and call the handlers, and
    // the count below shows they are called once.
    world.Step(0.02f);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(world.Scenes().ActiveSceneIndex(), 1);
}

TEST(EngineScenes, IndexOutsideTheListFailsClearly) {
    WorldConfig config;
    config.dataDir = Fixture("data");
    World world(config);
    ASSERT_TRUE(world.Scenes().LoadSceneList(Fixture("data/scenes.json")));
    log::Capture capture;
    std::string error;
    EXPECT_FALSE(world.Scenes().LoadSceneNow(7, &error));
    // The range in the message is that of the valid indices, so a list of two scenes reads 0..1.
    EXPECT_EQ(error, "Scene index 7 is outside the scene list (0..1)");
    // A bad index still returns an operation, already done and marked as failed. Code that waits
    // for isDone therefore goes on instead of waiting for ever, but has to look at failed as well.
    auto op = world.Scenes().LoadSceneAsync(-1);
    EXPECT_TRUE(op->failed);
    EXPECT_TRUE(op->isDone);
}

TEST(EngineResources, TemplatesAssetsAndPathsThatLeaveTheDataDirectory) {
    WorldConfig config;
    config.dataDir = Fixture("data");
    World world(config);
    Resources& res = world.GetResources();
    EXPECT_TRUE(res.TemplateExists("Prefabs/Crate"));
    EXPECT_FALSE(res.TemplateExists("Prefabs/Missing"));
    EXPECT_EQ(res.LoadTemplate("Prefabs/Missing"), nullptr);
    // Returns the one kept original, marked as a template, and not a fresh copy. The second load
    // below must give the same pointer.
    SceneObject* original = res.LoadTemplate("Prefabs/Crate");
    ASSERT_NE(original, nullptr);
    EXPECT_TRUE(original->IsTemplate());
    EXPECT_EQ(res.LoadTemplate("Prefabs/Crate"), original) << "cached";
    // Both a step up and an absolute path are refused with an empty result.
    EXPECT_FALSE(res.Resolve("../secrets.json"));
    EXPECT_FALSE(res.Resolve("/etc/passwd"));
    auto assets = res.LoadAllAssets(*Registry::Global().Find("ProbeSettings"));
    ASSERT_EQ(assets.size(), 1u);
    // The cast is not checked at run time. It relies on LoadAllAssets having returned only assets
    // of the type asked for.
    EXPECT_TRUE(std::static_pointer_cast<ProbeSettings>(assets[0])->DisableIntro);
}

}  // namespace
