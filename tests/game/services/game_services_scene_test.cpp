// The desktop game services on the headless clock: when answers arrive, what reaches the cloud
// directory, forced failures, and concurrent uploads.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/surface.hpp"
#include "game/services/android_cloud.hpp"
#include "game/services/game_services.hpp"
#include "tests/game/services/services_world.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;
using test::ServicesWorld;

ServicesWorld::Setup SetupIn(const ScratchDir& dir) {
    ServicesWorld::Setup setup = ServicesWorld::In(dir);
    setup.scene = "plain";  // the services alone, without a game controller signing in
    return setup;
}

// Signs the profile in (interactively) and lets the answer arrive.
void SignIn(ServicesWorld& run) {
    // The flag is set only by a successful answer, so a refused sign-in also runs out the three
    // frames and fails here. The assertion returns from this helper alone, and the calling test
    // continues.
    bool done = false;
    run.Services().InteractiveSignIn([&](const SignInResult& r) { done = r.success; });
    ASSERT_TRUE(run.StepUntil([&] { return done; }, 3));
}

// Waits for the answer, which the services give on a later frame. The test is marked as failed
// only if no answer comes; an open that is refused gives a null pointer, so callers can check for
// that as an expected result.
std::shared_ptr<Snapshot> OpenNow(ServicesWorld& run, const std::string& name, bool create) {
    std::optional<OpenResult> opened;
    run.Services().Open(name, create, ConflictPolicy::LongestPlaytime,
                        [&](const OpenResult& r) { opened = r; });
    EXPECT_TRUE(run.StepUntil([&] { return opened.has_value(); }, 3));
    return opened && opened->success ? opened->snapshot : nullptr;
}

// The contents have to be written to the snapshot beforehand, as the change carries only the
// description, the play time and no cover. A refused commit is returned as false without failing
// the test, which lets callers expect it.
bool CommitNow(ServicesWorld& run, const std::shared_ptr<Snapshot>& snapshot, long long millis) {
    std::optional<CommitResult> committed;
    SnapshotMetadataChange change;
    change.description = "test";
    change.playedTimeMillis = millis;
    run.Services().CommitAndClose(snapshot, change, [&](const CommitResult& r) { committed = r; });
    EXPECT_TRUE(run.StepUntil([&] { return committed.has_value(); }, 3));
    return committed && committed->success;
}

TEST(GameServicesSceneTest, AnswersArriveOnALaterFrameOnceTheLatencyHasPassed) {
    struct Case {
        double latency;
        float dt;
        int framesBefore;  // frames after the request's own that pass without the answer
    };
    // The answer comes on the first later frame at which the latency has passed. With 0.5 s and
    // frames of 0.1 s, four frames reach only 0.4 s and the fifth brings the answer; with frames
    // of 0.25 s one passes and the second brings it. A latency of zero still takes one frame.
    const Case cases[] = {{0.0, 0.1f, 0}, {0.5, 0.1f, 4}, {0.5, 0.25f, 1}, {2.0, 1.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("latency " + std::to_string(c.latency) + ", dt " + std::to_string(c.dt));
        ScratchDir dir("services");
        ServicesWorld::Setup setup = SetupIn(dir);
        setup.latency = c.latency;
        ServicesWorld run(setup);
        run.Frames(1, c.dt);
        long long answeredAt = -1;
        run.Services().InteractiveSignIn(
            [&](const SignInResult&) { answeredAt = run.World().GetTime().frameCount; });
        // No frame runs between the request and this line, so this is the frame of the request
        // even though it is read afterwards.
        const long long asked = run.World().GetTime().frameCount;
        EXPECT_EQ(answeredAt, -1) << "never in the calling frame";
        run.Frames(c.framesBefore, c.dt);
        EXPECT_EQ(answeredAt, -1);
        run.Frames(1, c.dt);
        EXPECT_EQ(answeredAt, asked + c.framesBefore + 1);
    }
}

TEST(GameServicesSceneTest, ASnapshotIsCommittedWithItsMetadataAndCoverAndReadBack) {
    ScratchDir dir("services");
    ServicesWorld run(SetupIn(dir));
    run.Frames(1);
    SignIn(run);

    // Opening without permission to create must fail and leave nothing behind, so the next line is
    // the one that creates the snapshot.
    EXPECT_EQ(OpenNow(run, "Slot", false), nullptr) << "no snapshot yet and none created";
    std::shared_ptr<Snapshot> snapshot = OpenNow(run, "Slot", true);
    ASSERT_NE(snapshot, nullptr);
    snapshot->WriteBytes("progress text");
    std::shared_ptr<vg::Surface> cover;
    run.Services().TakeScreenshot(512, [&](std::shared_ptr<vg::Surface> s) { cover = s; });
    ASSERT_TRUE(run.StepUntil([&] { return cover != nullptr; }, 3));
    // The longer side is brought down to 512, a factor of 512 / 1280 = 0.4, and the height follows
    // as 720 * 0.4 = 288.
    EXPECT_EQ(cover->Width(), 512) << "1280x720 scaled to fit 512";
    EXPECT_EQ(cover->Height(), 288);

    std::optional<CommitResult> committed;
    SnapshotMetadataChange change{"VeldgrimGameData", 12345, 1, cover};
    run.Services().CommitAndClose(snapshot, change, [&](const CommitResult& r) { committed = r; });
    ASSERT_TRUE(run.StepUntil([&] { return committed.has_value(); }, 3));
    EXPECT_TRUE(committed->success) << committed->message;

    // The snapshot is opened afresh, so its contents and metadata come from the store and not from
    // the object that was just committed.
    std::shared_ptr<Snapshot> again = OpenNow(run, "Slot", false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ReadFully(), "progress text");
    EXPECT_EQ(again->Metadata().description, "VeldgrimGameData");
    EXPECT_EQ(again->Metadata().playedTimeMillis, 12345);
    EXPECT_EQ(again->Metadata().progressValue, 1);
    std::string error;
    const auto png = vg::Surface::LoadPng(again->Metadata().coverImage, &error);
    ASSERT_NE(png, nullptr) << error;
    EXPECT_EQ(png->Size(), cover->Size());
    // The first handle has been used up by its commit. A second commit through it has to be
    // refused, or it could overwrite what others have stored since.
    EXPECT_FALSE(CommitNow(run, snapshot, 1)) << "a committed snapshot is closed";
}

TEST(GameServicesSceneTest, PlayerIdsAndSnapshotNamesStayInsideTheCloudDirectory) {
    ScratchDir dir("services");
    const fs::path cloud = dir.Path() / "shared" / "cloud";
    // These are paths that climb out, an absolute path, the two dot names, both kinds of
    // separator, text outside ASCII, names Windows reserves for devices, and a control character.
    // "%2E%2E" already looks like an encoded "..", so the percent sign has to be encoded too, or
    // the two ids would share a folder.
    const char* hostile[] = {"../../escaped", "/tmp/absolute", "..",  ".",      "a/b\\c",
                             "名前",          "%2E%2E",        "con", "nul\x01"};
    for (const char* name : hostile) {
        SCOPED_TRACE(name);
        ServicesWorld::Setup setup = SetupIn(dir);
        setup.cloudDir = cloud;
        // The same text serves as player id and as snapshot name, so both ways of turning a text
        // into a path are tried with each entry.
        setup.playerId = name;
        ServicesWorld run(setup);
        run.Frames(1);
        SignIn(run);
        std::shared_ptr<Snapshot> snapshot = OpenNow(run, name, true);
        ASSERT_NE(snapshot, nullptr);
        snapshot->WriteBytes(name);
        EXPECT_TRUE(CommitNow(run, snapshot, 1));
        run.Services().UnlockAchievement("CgkI8Vgr1m-EAIQA01");
        std::shared_ptr<Snapshot> read = OpenNow(run, name, false);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->ReadFully(), name);
    }
    // Everything written lies below cloud/players/<one folder per player>.
    std::set<fs::path> players;
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
        const fs::path relative = fs::relative(entry.path(), dir.Path());
        // The device's own save folder also lies in the scratch directory and is not part of the
        // cloud.
        if (*relative.begin() == "device") continue;
        ASSERT_EQ(relative.begin()->string(), "shared") << relative;
        if (entry.is_regular_file()) {
            const fs::path inCloud = fs::relative(entry.path(), cloud / "players");
            // A relative path that starts with ".." lies outside the players folder. Otherwise its
            // first part is the player's folder, which is what the set collects.
            ASSERT_FALSE(inCloud.empty() || *inCloud.begin() == "..") << entry.path();
            players.insert(*inCloud.begin());
        }
    }
    // The set holds each folder once, so two ids that were mapped to the same folder would make it
    // smaller than the list of names.
    EXPECT_EQ(players.size(), std::size(hostile)) << "one folder for each id";
    EXPECT_FALSE(fs::exists(dir.Path() / "escaped"));
}

TEST(GameServicesSceneTest, EachForcedFailureFailsItsOperationWithAMessage) {
    for (const char* name : {"signin", "player", "open", "commit", "list", "delete"}) {
        SCOPED_TRACE(name);
        ScratchDir dir("services");
        ServicesWorld::Setup setup = SetupIn(dir);
        const ServiceOperation failing = *ParseServiceOperation(name);
        setup.failures = {failing};
        ServicesWorld run(setup);
        run.Frames(1);
        GameServices& s = run.Services();

        // An empty value means the operation succeeded, a text is its failure message. An
        // operation whose callback never ran has no entry at all.
        std::map<ServiceOperation, std::optional<std::string>> failures;  // the failure messages
        const auto record = [&](ServiceOperation op, bool ok, const std::string& message) {
            failures[op] = ok ? std::nullopt : std::optional<std::string>(message);
        };
        s.InteractiveSignIn(
            [&](const SignInResult& r) { record(ServiceOperation::SignIn, r.success, r.message); });
        // Each request gets a frame for its answer before the next is made, because the later
        // steps build on the earlier ones: the commit needs the opened snapshot and the delete
        // needs the committed one.
        run.Frames(1);
        s.CurrentPlayer(
            [&](const PlayerResult& r) { record(ServiceOperation::Player, r.success, r.message); });
        std::shared_ptr<Snapshot> opened;
        s.Open("Slot", true, ConflictPolicy::LongestPlaytime, [&](const OpenResult& r) {
            record(ServiceOperation::Open, r.success, r.message);
            opened = r.snapshot;
        });
        run.Frames(1);
        SnapshotMetadataChange change;
        s.CommitAndClose(opened, change, [&](const CommitResult& r) {
            record(ServiceOperation::Commit, r.success, r.message);
        });
        run.Frames(1);
        std::vector<SnapshotMetadata> listed;
        s.Load([&](const ListResult& r) {
            record(ServiceOperation::List, r.success, r.message);
            listed = r.snapshots;
        });
        run.Frames(1);
        SnapshotMetadata first;
        first.uniqueName = "Slot";
        s.Delete(first, [&](const DeleteResult& r) {
            record(ServiceOperation::Delete, r.success, r.message);
        });
        run.Frames(1);

        // Looking up an operation that never answered adds an empty value, so a missing callback
        // fails here just like an unexpected success.
        ASSERT_TRUE(failures[failing].has_value()) << "the forced failure";
        EXPECT_NE(failures[failing]->find(std::string(name) + " operation was set to fail"),
                  std::string::npos)
            << *failures[failing];
        for (const auto& [op, message] : failures) {
            // A failed sign-in leaves every later operation without a player; otherwise only the
            // forced one (and a commit of a snapshot that was never opened) fails.
            const bool follows =
                failing == ServiceOperation::SignIn ||
                (failing == ServiceOperation::Open && op == ServiceOperation::Commit) ||
                ((failing == ServiceOperation::Open || failing == ServiceOperation::Commit) &&
                 op == ServiceOperation::Delete);
            if (op != failing && !follows) {
                EXPECT_FALSE(message.has_value()) << *message;
            }
        }
    }
}

TEST(GameServicesSceneTest, OverlappingUploadsKeepTheVersionPlayedLongest) {
    struct Case {
        const char* name;
        double firstTime, secondTime;
        const char* kept;
    };
    const Case cases[] = {
        {"the later upload played longer", 100, 5000, "second"},
        {"the earlier upload played longer", 5000, 100, "first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir("services");
        ServicesWorld run(SetupIn(dir));
        run.Frames(1);
        SignIn(run);
        AndroidCloud cloud(run.Services().shared_from_this());
        vg::log::Capture log;
        // Two scene loads in a row: both chains open the snapshot before either commits.
        cloud.Save("first", c.firstTime);
        cloud.Save("second", c.secondTime);
        // Both uploads report success, including the one whose contents are not kept. Losing to a
        // longer play time is a settled conflict, not a failure.
        ASSERT_TRUE(run.StepUntil([&] { return log.Count("Save successful!") == 2; }, 10));
        EXPECT_EQ(log.Count("Snapshot retrieved. Saving data..."), 2u);
        std::shared_ptr<Snapshot> stored = OpenNow(run, "VeldgrimGameData", false);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->ReadFully(), c.kept);
        // The play time is given in seconds and stored in milliseconds. The longer one is 5000 s
        // in both cases, so 5000000 is expected whichever upload came last.
        EXPECT_EQ(stored->Metadata().playedTimeMillis,
                  static_cast<long long>(std::max(c.firstTime, c.secondTime) * 1000));
    }
}

TEST(GameServicesSceneTest, ASnapshotOpenedAfterAnotherCommitIsReplacedWhateverItsPlayTime) {
    ScratchDir dir("services");
    ServicesWorld run(SetupIn(dir));
    run.Frames(1);
    SignIn(run);
    // This commit is finished before the second open below, unlike the overlapping uploads in the
    // test above, so the second snapshot starts from the stored version and there is no conflict
    // to resolve.
    std::shared_ptr<Snapshot> first = OpenNow(run, "Slot", true);
    first->WriteBytes("long game");
    ASSERT_TRUE(CommitNow(run, first, 5000000));
    // No concurrent writer: the store takes the newer version even with less play time (for
    // example after the debug panel reset the play time).
    std::shared_ptr<Snapshot> second = OpenNow(run, "Slot", false);
    second->WriteBytes("after a reset");
    // 10 ms against 5000000 ms would lose any comparison of play times, so the new contents can
    // survive only if no such comparison is made.
    ASSERT_TRUE(CommitNow(run, second, 10));
    EXPECT_EQ(OpenNow(run, "Slot", false)->ReadFully(), "after a reset");
}

TEST(GameServicesSceneTest, SnapshotsAreListedInOrderOfCreationAndDeletedOneByOne) {
    ScratchDir dir("services");
    ServicesWorld run(SetupIn(dir));
    run.Frames(1);
    SignIn(run);
    // Sorted by name the order would be alpha, mid, zeta, so the list below can match only if it
    // follows the order of creation.
    for (const char* name : {"zeta", "alpha", "mid"}) {
        auto s = OpenNow(run, name, true);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(CommitNow(run, s, 1));
    }
    const auto list = [&] {
        std::vector<std::string> names;
        // A flag of its own marks the answer, because an empty list is a valid answer too and
        // could not be told from none.
        bool done = false;
        run.Services().Load([&](const ListResult& r) {
            for (const auto& m : r.snapshots)
                names.push_back(m.uniqueName);
            done = true;
        });
        EXPECT_TRUE(run.StepUntil([&] { return done; }, 3));
        return names;
    };
    EXPECT_EQ(list(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    bool deleted = false;
    SnapshotMetadata alpha;
    // Only the name is filled in, so the delete has to find the snapshot by its name without the
    // other metadata.
    alpha.uniqueName = "alpha";
    run.Services().Delete(alpha, [&](const DeleteResult& r) { deleted = r.success; });
    ASSERT_TRUE(run.StepUntil([&] { return deleted; }, 3));
    EXPECT_EQ(list(), (std::vector<std::string>{"zeta", "mid"}));
}

TEST(GameServicesSceneTest, WithoutASignedInPlayerNothingReachesTheCloud) {
    ScratchDir dir("services");
    ServicesWorld run(SetupIn(dir));
    run.Frames(1);
    std::optional<OpenResult> opened;
    run.Services().Open("Slot", true, ConflictPolicy::LongestPlaytime,
                        [&](const OpenResult& r) { opened = r; });
    // The unlock has no callback to report a refusal. Whether it wrote anything shows only in the
    // cloud directory, which must not even have been created by the end.
    run.Services().UnlockAchievement("CgkI8Vgr1m-EAIQA01");
    ASSERT_TRUE(run.StepUntil([&] { return opened.has_value(); }, 3));
    EXPECT_FALSE(opened->success);
    EXPECT_NE(opened->message.find("SIGN_IN_REQUIRED"), std::string::npos);
    EXPECT_FALSE(fs::exists(run.CloudDir()));
}

}  // namespace
}  // namespace veldgrim
