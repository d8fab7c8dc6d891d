/*
 * Exercises a string key-value store against real files: what survives a save and reload, what a
 * failed save leaves behind, and what becomes of a file that cannot be parsed. The fixture gives a
 * test its own folder path, and the stores it makes report errors into one shared list, so tests
 * check the number of messages as well as the results. Values are read back through a second
 * store, so what is compared has passed through the disk and not just through memory. The folder
 * is left uncreated at the start, because the first test depends on its absence.
 */
#include "engine/core/preferences.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// While alive, files this process writes may not grow past `bytes`: writes beyond fail.
class FileSizeLimit {
  public:
    // The signal is ignored before the limit drops: by default SIGXFSZ ends the process, while
    // ignoring it makes the oversized write fail with an error the store can report.
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Lowering just the soft limit leaves the hard one alone, so an unprivileged process can
        // raise the limit again in the destructor.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse, so the default signal action is not back in force while
    // the small limit still applies.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the process-wide limit and handler a second time, possibly while
    // another guard still needs them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

class Preferences : public ::testing::Test {
  protected:
    // The process id and test name keep test processes running side by side out of each other's
    // folders. Leftovers under the same path are removed, and nothing is created in their place.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("veldgrim-prefs-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A store whose errors are recorded instead of printed.
    vg::Preferences MakeStore() {
        vg::Preferences prefs(dir_);
        // The callback captures the fixture and not the local store, so it stays valid after the
        // store is returned. Stores made here share `errors_`, so a count covers all of them since
        // the last clear.
        prefs.onError = [this](const std::string& message) { errors_.push_back(message); };
        return prefs;
    }

    void WriteFile(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
        // the file closed before the caller goes on.
        std::ofstream(path, std::ios::binary) << text;
    }

    // A file that cannot be opened reads as an empty string, so a comparison with non-empty text
    // also proves that the file exists.
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Throws if the folder is missing. The order of entries is unspecified, so callers either
    // expect a single file or sort what they derive from it.
    std::vector<fs::path> FilesInDir() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir_))
            files.push_back(entry.path());
        return files;
    }

    // `rfind` with position 0 can match only at the start of the name, which makes it a prefix
    // test.
    std::vector<fs::path> CorruptCopies() const {
        std::vector<fs::path> copies;
        for (const auto& file : FilesInDir())
            if (file.filename().string().rfind("prefs.json.corrupt-", 0) == 0)
                copies.push_back(file);
        return copies;
    }

    fs::path dir_;
    std::vector<std::string> errors_;
};

TEST_F(Preferences, RoundTripThroughDiskCreatingTheDirectory) {
    auto prefs = MakeStore();
    EXPECT_FALSE(fs::exists(dir_)) << "constructing must not touch the disk";
    EXPECT_TRUE(prefs.Load()) << "a missing file is an empty store";
    EXPECT_TRUE(prefs.All().empty());

    prefs.SetString("gameSettingsData", "{\"MusicEnabled\":true}");
    prefs.SetString("lastPlayerId", "");
    prefs.SetString("deleted", "x");
    prefs.DeleteKey("deleted");
    ASSERT_TRUE(prefs.Save());

    auto reloaded = MakeStore();
    // Set before loading so that the comparison with `prefs.All()` fails if Load merges into the
    // old contents instead of replacing them.
    reloaded.SetString("stale", "dropped by Load");
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.All(), prefs.All());
    EXPECT_TRUE(reloaded.Has("lastPlayerId")) << "an empty value is still a key";
    EXPECT_EQ(reloaded.GetString("missing", "fallback"), "fallback");
    EXPECT_TRUE(errors_.empty());

    reloaded.DeleteAll();
    ASSERT_TRUE(reloaded.Save());
    auto emptied = MakeStore();
    ASSERT_TRUE(emptied.Load());
    EXPECT_TRUE(emptied.All().empty());
}

TEST_F(Preferences, UnicodeAndEscapesSurvive) {
    // Each string serves as both key and value, so escaping is tested on both sides. The one with
    // an embedded NUL passes its length, 3 + 1 + 6 = 10, because construction from a plain literal
    // would stop after "nul".
    const std::string values[] = {
        "quote \" backslash \\ slash /",
        "lines\nand\ttabs\r\f\b\a",
        std::string("nul\0inside", 10),
        "Zażółć gęślą jaźń, Съешь же ещё, 中文, emoji \xF0\x9F\x8E\xAE",
        "{\"nested\":\"json \\\" text\"}",
    };
    auto prefs = MakeStore();
    for (size_t i = 0; i < std::size(values); ++i)
        prefs.SetString(values[i], values[i]);
    ASSERT_TRUE(prefs.Save());

    auto reloaded = MakeStore();
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.All(), prefs.All());
    EXPECT_TRUE(errors_.empty());
}

TEST_F(Preferences, InvalidUtf8IsSavedReplacedAndReported) {
    auto prefs = MakeStore();
    prefs.SetString("good", "kept");
    // The byte FF cannot occur in UTF-8. The literal is split because "b" is a hex digit and would
    // otherwise be read as part of the escape.
    prefs.SetString("bad",
                    "a\xFF"
                    "b");
    ASSERT_TRUE(prefs.Save()) << "one bad value must not stop every later save";
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("\"bad\""), std::string::npos) << errors_[0];

    auto reloaded = MakeStore();
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.GetString("good"), "kept");
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character. It takes the place of the
    // one bad byte, and the letters around it stay.
    EXPECT_EQ(reloaded.GetString("bad"),
              "a\xEF\xBF\xBD"
              "b");
}

TEST_F(Preferences, SaveIsAtomicAndLeavesNoTemporaryFile) {
    auto prefs = MakeStore();
    prefs.SetString("key", "first");
    ASSERT_TRUE(prefs.Save());
    prefs.SetString("key", "second");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(FilesInDir(), std::vector<fs::path>{dir_ / "prefs.json"});

    // A temporary that cannot be written (a file size limit holds even for root): the save fails
    // loudly, the old file stays whole and the half-written temporary is gone.
    const std::string before = ReadFile(dir_ / "prefs.json");
    prefs.SetString("key", std::string(4096, 'x'));
    {
        // The value alone is 4096 bytes, so the write must hit the 64-byte limit partway. The
        // inner scope lifts the limit before the checks that follow.
        FileSizeLimit limit(64);
        EXPECT_FALSE(prefs.Save());
    }
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("prefs.json.tmp"), std::string::npos) << errors_[0];
    EXPECT_EQ(ReadFile(dir_ / "prefs.json"), before);
    EXPECT_EQ(FilesInDir(), std::vector<fs::path>{dir_ / "prefs.json"});
}

TEST_F(Preferences, PlantedFilesAndLinksAtTemporaryNamesAreNeitherFollowedNorTouched) {
    // This path is a sibling of the test folder and not inside it, so TearDown does not reach it
    // and the test removes it itself.
    const fs::path outside = dir_.string() + "-outside";
    WriteFile(outside, "not the game's");
    fs::create_directories(dir_);
    fs::create_symlink(outside, dir_ / "prefs.json.tmp");
    WriteFile(dir_ / "prefs.json.tmp-1-0", "another instance, halfway through its save");
    auto prefs = MakeStore();
    prefs.SetString("key", "value");
    // Both planted names are taken, so the save has to succeed without writing through the link or
    // reusing the other file.
    EXPECT_TRUE(prefs.Save()) << (errors_.empty() ? "" : errors_[0]);
    EXPECT_EQ(ReadFile(outside), "not the game's");
    EXPECT_TRUE(fs::is_symlink(dir_ / "prefs.json.tmp"));
    EXPECT_EQ(ReadFile(dir_ / "prefs.json.tmp-1-0"), "another instance, halfway through its save");
    // `symlink_status` does not follow links, so this also rules out that the planted link was
    // renamed into place as prefs.json.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / "prefs.json")));
    auto reloaded = MakeStore();
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.GetString("key"), "value");
    fs::remove(outside);
}

TEST_F(Preferences, TwoInstancesSavingIntoOneFolderNeverFailEachOther) {
    constexpr int kSaves = 40;
    // One list per instance: each thread appends to its own, so no lock is needed. They are read
    // after the join.
    std::vector<std::string> errors[2];
    auto saveMany = [&](int instance) {
        vg::Preferences prefs(dir_);
        prefs.onError = [&errors, instance](const std::string& m) {
            errors[instance].push_back(m);
        };
        prefs.SetString("instance", std::to_string(instance));
        for (int i = 0; i < kSaves; ++i) {
            prefs.SetString("save", std::to_string(i));
            prefs.Save();
        }
    };
    fs::create_directories(dir_);
    std::thread other(saveMany, 1);
    saveMany(0);
    other.join();
    // The streamed message is evaluated only when the check fails, so `front()` is not called on
    // an empty list.
    EXPECT_TRUE(errors[0].empty()) << errors[0].front();
    EXPECT_TRUE(errors[1].empty()) << errors[1].front();
    auto reloaded = MakeStore();
    ASSERT_TRUE(reloaded.Load()) << "the last rename wins whole";
    // Whichever instance renames last, it is doing its own final save, so the value is 39 in
    // either case. Which instance won is left open and not checked.
    EXPECT_EQ(reloaded.GetString("save"), std::to_string(kSaves - 1));
    EXPECT_EQ(FilesInDir(), std::vector<fs::path>{dir_ / "prefs.json"});
}

TEST_F(Preferences, SaveFailsWhenTheDirectoryCannotBeCreated) {
    // A regular file now occupies the folder's path, so no directory can be made beneath it. The
    // store is built by hand because MakeStore would use `dir_` itself.
    WriteFile(dir_, "a file where the directory should be");
    vg::Preferences prefs(dir_ / "save");
    prefs.onError = [this](const std::string& message) { errors_.push_back(message); };
    prefs.SetString("key", "value");
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(Preferences, UnreadableFilesAreKeptAsideAndTheStoreStartsEmpty) {
    // Syntax errors, a wrong top-level type and values that are not strings are all refused. An
    // empty file counts as damaged too, unlike a missing file, which loads as an empty store.
    const std::string cases[] = {
        "{\"truncated\": \"val",
        "",
        "[\"not\", \"an\", \"object\"]",
        "{\"number\": 12}",
        "{\"nested\": {\"a\": \"b\"}}",
        // Thrown by the parser as a range error, not a syntax error.
        "{\"overflow\": \"x\", \"n\": -1e999}",
    };
    std::vector<std::string> kept;
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // Cleared per case, so the check for exactly one message is not upset by earlier rounds.
        errors_.clear();
        WriteFile(dir_ / "prefs.json", text);
        auto prefs = MakeStore();
        prefs.SetString("stale", "x");
        EXPECT_FALSE(prefs.Load());
        EXPECT_TRUE(prefs.All().empty());
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find("prefs.json"), std::string::npos) << errors_[0];
        EXPECT_FALSE(fs::exists(dir_ / "prefs.json"));
        kept.push_back(text);

        // Every bad file so far is still there, byte for byte, also after a save.
        prefs.SetString("fresh", "value");
        ASSERT_TRUE(prefs.Save());
        std::vector<std::string> contents;
        for (const auto& copy : CorruptCopies())
            contents.push_back(ReadFile(copy));
        // Directory order says nothing about the order of the cases, so both lists are sorted
        // before comparing.
        std::sort(contents.begin(), contents.end());
        std::vector<std::string> expected = kept;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(contents, expected);
        fs::remove(dir_ / "prefs.json");
    }
    // The name carries a UTC-style time down to the second. Several cases can fall within one
    // second, which is why a numeric suffix is accepted.
    for (const auto& copy : CorruptCopies())
        EXPECT_TRUE(std::regex_match(copy.filename().string(),
                                     std::regex(R"(prefs\.json\.corrupt-\d{8}T\d{6}Z(-\d+)?)")))
            << copy;
}

}  // namespace
