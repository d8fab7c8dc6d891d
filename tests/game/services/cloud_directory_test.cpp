// The files behind the desktop game services: snapshots that change all at once and stay
// readable across builds, folders for any player id, and file errors that say why.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/render/surface.hpp"
#include "game/services/cloud_directory.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;

constexpr const char* kName = "VeldgrimGameData";

// The version number also sets the play time, 1000 ms for each version, so Version(4, ...) carries
// 4000 ms and a later version always has the longer play time. Contents, version and play time
// differ between calls, while the name stays the same, so each write replaces the one before it.
StoredSnapshot Version(long long version, const std::string& contents) {
    StoredSnapshot snapshot;
    snapshot.metadata.uniqueName = kName;
    snapshot.metadata.description = kName;
    snapshot.metadata.playedTimeMillis = 1000 * version;
    snapshot.metadata.progressValue = 1;
    snapshot.metadata.created = 1;
    snapshot.metadata.version = version;
    snapshot.contents = contents;
    return snapshot;
}

vg::Surface Cover() {
    vg::Surface cover(4, 2);
    cover.SetPixel(1, 1, vg::Rgba8(200, 30, 30, 255));
    return cover;
}

// Directories are returned along with regular files, since the entries are not filtered. A count
// taken with this therefore also notices a leftover subfolder, not just a leftover file.
std::vector<fs::path> FilesBelow(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        files.push_back(entry.path());
    return files;
}

TEST(CloudDirectory, ASnapshotOfTheEarlierLayoutReadsAndIsReplacedWhole) {
    ScratchDir dir("cloud-dir");
    // The test works on a copy, because the write and the delete below remove the files of the
    // earlier layout.
    fs::copy(fs::path(VELDGRIM_TEST_DIR) / "fixtures/cloud/earlier_layout", dir.Path(),
             fs::copy_options::recursive);
    CloudDirectory cloud(dir.Path());
    const fs::path folder = dir.Path() / "players/g1/snapshots";
    // The expected bytes are read now, since the write further down removes this file. Binary mode
    // keeps them exactly as ReadSnapshot has to return them.
    std::ifstream golden(folder / "VeldgrimGameData.data", std::ios::binary);
    const std::string earlierContents((std::istreambuf_iterator<char>(golden)), {});

    std::string error;
    const auto earlier = cloud.ReadSnapshot("g1", kName, &error);
    ASSERT_TRUE(earlier.has_value()) << error;
    EXPECT_EQ(earlier->contents, earlierContents);
    EXPECT_EQ(earlier->metadata.version, 3);
    EXPECT_EQ(earlier->metadata.playedTimeMillis, 812500);
    EXPECT_EQ(earlier->metadata.description, kName);
    EXPECT_EQ(earlier->metadata.coverImage, folder / "VeldgrimGameData.png");

    const vg::Surface cover = Cover();
    // One write has to do the whole changeover: the old .data and .png go away, and three entries
    // take their place. Merely adding the new files next to the old ones would fail the exact
    // count below.
    ASSERT_TRUE(cloud.WriteSnapshot("g1", Version(4, "fourth"), &cover, &error)) << error;
    const auto next = cloud.ReadSnapshot("g1", kName, &error);
    ASSERT_TRUE(next.has_value()) << error;
    EXPECT_EQ(next->contents, "fourth");
    EXPECT_EQ(next->metadata.version, 4);
    ASSERT_FALSE(next->metadata.coverImage.empty());
    const auto picture = vg::Surface::LoadPng(next->metadata.coverImage, &error);
    ASSERT_NE(picture, nullptr) << error;
    EXPECT_EQ(picture->Width(), 4);
    EXPECT_FALSE(fs::exists(folder / "VeldgrimGameData.data")) << "the earlier files are gone";
    EXPECT_FALSE(fs::exists(folder / "VeldgrimGameData.png"));
    EXPECT_EQ(FilesBelow(folder).size(), 3u) << "the manifest, the contents and the cover";
    // The list has to show the snapshot once. A leftover of the earlier layout that was still
    // recognised would appear as a second entry or with version 3.
    const auto list = cloud.ListSnapshots("g1", &error);
    ASSERT_TRUE(list.has_value()) << error;
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front().version, 4);

    ASSERT_TRUE(cloud.DeleteSnapshot("g1", kName, &error)) << error;
    EXPECT_TRUE(FilesBelow(folder).empty());
}

TEST(CloudDirectory, ACommitThatCannotCompleteLeavesOneWholeVersion) {
    ScratchDir dir("cloud-dir");
    CloudDirectory cloud(dir.Path());
    const vg::Surface cover = Cover();
    std::string error;
    ASSERT_TRUE(cloud.WriteSnapshot("g1", Version(1, "first"), &cover, &error)) << error;
    // Something in the way of a cover put in place by name, as a half-finished commit meets it.
    const fs::path obstacle = dir.Path() / "players/g1/snapshots/VeldgrimGameData.png";
    // Removing a path that does not exist is no error, so this works whether or not the cover was
    // stored under this name. The directory put here is not empty, so a file cannot be renamed
    // over it.
    fs::remove(obstacle);
    fs::create_directories(obstacle / "in-the-way");

    error.clear();
    // Either result is accepted, because whether the obstacle matters depends on how the cover is
    // stored. What has to agree is the return value, the version and the contents: true goes with
    // version 2 and "second", false with version 1 and "first".
    const bool committed = cloud.WriteSnapshot("g1", Version(2, "second"), &cover, &error);
    const auto read = cloud.ReadSnapshot("g1", kName, &error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->contents, read->metadata.version == 2 ? "second" : "first")
        << "the contents and the metadata of one commit, version " << read->metadata.version;
    EXPECT_EQ(read->metadata.version, committed ? 2 : 1);
}

TEST(CloudDirectory, LongPlayerIdsGetFoldersOfTheirOwnWithinTheFileNameLimit) {
    ScratchDir dir("cloud-dir");
    CloudDirectory cloud(dir.Path());
    std::string accents;
    for (int i = 0; i < 100; ++i)
        accents += "\xC3\xA9";  // each "é" is six bytes encoded
    // Encoded, a dot takes three bytes, so 85 dots make 255 bytes and 86 make 258, while the 100
    // accents make 600. The first two ids share their first 299 characters, so a folder name that
    // is simply cut short would be the same for both.
    const std::vector<std::string> ids = {
        std::string(300, 'x'),
        std::string(299, 'x') + "y",  // differs only past any prefix that fits
        accents,
        std::string(85, '.'),  // encoded to exactly the limit
        std::string(86, '.'),  // one byte over it
        "g1",
    };
    std::string error;
    // Every id is written before any is read back. If two ids shared a folder, the later write
    // would replace the earlier contents and the second loop would find the wrong "of ..." text.
    for (const std::string& id : ids) {
        SCOPED_TRACE(id.size());
        ASSERT_TRUE(cloud.WriteSnapshot(id, Version(1, "of " + id), nullptr, &error)) << error;
        // Ids with the same first eight characters get the same achievement text, such as the two
        // long x ids. For those pairs it is the contents and the folder count that tell the
        // folders apart.
        ASSERT_TRUE(cloud.AddUnlockedAchievement(id, "a-" + id.substr(0, 8), &error)) << error;
    }
    for (const std::string& id : ids) {
        SCOPED_TRACE(id.size());
        const auto read = cloud.ReadSnapshot(id, kName, &error);
        ASSERT_TRUE(read.has_value()) << error;
        EXPECT_EQ(read->contents, "of " + id);
        EXPECT_EQ(cloud.UnlockedAchievements(id), std::vector<std::string>{"a-" + id.substr(0, 8)});
    }
    // The longest snapshot name the services take, each byte encoded to three.
    StoredSnapshot longest = Version(1, "longest");
    longest.metadata.uniqueName = std::string(CloudDirectory::kMaxNameLength, '.');
    ASSERT_TRUE(cloud.WriteSnapshot("g1", longest, nullptr, &error)) << error;
    const auto read = cloud.ReadSnapshot("g1", longest.metadata.uniqueName, &error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->contents, "longest");

    std::set<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(dir.Path() / "players"))
        folders.insert(entry.path().filename());
    // The extra snapshot with the longest name went to g1 as well, so it adds no folder and the
    // count still equals the number of ids.
    EXPECT_EQ(folders.size(), ids.size()) << "one folder per player";
    EXPECT_TRUE(folders.count("g1")) << "short ids keep the folders they had";
    EXPECT_TRUE(folders.count(EncodeFileName(ids[3]))) << "an id that fits keeps its whole name";
    // The limit is checked on every name below the root, which takes in player folders, snapshot
    // files and whatever the achievements are stored in.
    for (const fs::path& file : FilesBelow(dir.Path()))
        EXPECT_LE(file.filename().string().size(), 255u) << file;
}

std::string SystemText(int error) { return std::strerror(error); }

TEST(CloudDirectory, FileErrorsNameTheFileAndTheSystemsReason) {
    ScratchDir dir("cloud-dir");
    CloudDirectory cloud(dir.Path());
    // A file where the player's folder belongs.
    fs::create_directories(dir.Path() / "players");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the write below runs into it.
    std::ofstream(dir.Path() / "players/blocked") << "not a folder";
    std::string error;
    EXPECT_FALSE(cloud.WriteSnapshot("blocked", Version(1, "x"), nullptr, &error));
    EXPECT_NE(error.find((dir.Path() / "players/blocked").string()), std::string::npos) << error;
    // Which reason comes back depends on the call that meets the file first: creating a directory
    // in its place gives EEXIST, going through it as a folder gives ENOTDIR.
    EXPECT_TRUE(error.find(SystemText(ENOTDIR)) != std::string::npos ||
                error.find(SystemText(EEXIST)) != std::string::npos)
        << error;

    error.clear();
    EXPECT_FALSE(cloud.AddUnlockedAchievement("blocked", "a", &error));
    EXPECT_TRUE(error.find(SystemText(ENOTDIR)) != std::string::npos ||
                error.find(SystemText(EEXIST)) != std::string::npos)
        << error;

    // A snapshot of the earlier layout whose contents cannot be read.
    fs::copy(fs::path(VELDGRIM_TEST_DIR) / "fixtures/cloud/earlier_layout", dir.Path(),
             fs::copy_options::recursive);
    const fs::path contents = dir.Path() / "players/g1/snapshots/VeldgrimGameData.data";
    fs::remove(contents);
    // A directory in place of the contents can be opened for reading on POSIX systems, but reading
    // from it fails with EISDIR. The reason therefore has to be picked up from the read as well,
    // not only from the open.
    fs::create_directory(contents);
    // Cleared so that the text of the earlier failures cannot satisfy the searches below.
    error.clear();
    EXPECT_FALSE(cloud.ReadSnapshot("g1", kName, &error).has_value());
    EXPECT_NE(error.find(contents.string()), std::string::npos) << error;
    EXPECT_NE(error.find(SystemText(EISDIR)), std::string::npos) << error;
}

}  // namespace
}  // namespace veldgrim
