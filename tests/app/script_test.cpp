/*
 * Checks the input script from text to per-frame input. ParseScript turns lines into commands or
 * one error with its line number, and ScriptPlayer then hands out one FrameInput per Next call
 * until Done. Commands either fill frames, as taps, drags and waits do, or are instants that ride
 * on a frame. The small helpers join both stages, so most timing tests read as script text in,
 * list of frames out. No window or real clock is involved; frame time is a constant passed to the
 * player.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/script/script_parser.hpp"
#include "app/script/script_player.hpp"

namespace vg::app {
namespace {

// One sixtieth has no exact binary form, so whole-second waits also exercise the rounding of frame
// counts.
constexpr double kDt = 1.0 / 60.0;

// Parses a line that must hold exactly one command. On any other count it records a failure and
// returns a default command, because front() on an empty list is undefined and ADD_FAILURE does
// not stop the test.
ScriptAction ParseOne(const std::string& line) {
    const ScriptParseResult result = ParseScript(line, "t.script");
    if (!result.Ok()) ADD_FAILURE() << result.error->Message();
    if (result.commands.size() != 1) {
        ADD_FAILURE() << "expected one command from '" << line << "'";
        return FramesCommand{};
    }
    return result.commands.front().action;
}

std::vector<ScriptCommand> Commands(const std::string& text) {
    ScriptParseResult result = ParseScript(text, "t.script");
    // The streamed message is evaluated only when the check fails, so the error is not
    // dereferenced on success.
    EXPECT_TRUE(result.Ok()) << result.error->Message();
    return result.commands;
}

// Every frame of a script; tap-world is left unresolved.
std::vector<FrameInput> Frames(const std::string& text) {
    ScriptPlayer player(Commands(text), kDt);
    std::vector<FrameInput> frames;
    // The cap turns a player that never finishes into a wrong frame count instead of a hanging
    // test.
    while (!player.Done() && frames.size() < 10000) {
        frames.emplace_back();
        player.Next(frames.back());
    }
    return frames;
}

void ExpectPointer(const FrameInput& frame, PointerEventKind kind, float x, float y) {
    EXPECT_EQ(frame.pointer.kind, kind);
    EXPECT_FLOAT_EQ(frame.pointer.x, x);
    EXPECT_FLOAT_EQ(frame.pointer.y, y);
}

// The line number is left out on purpose of the comparison: a waiting frame counts as idle
// whichever command it belongs to.
bool Idle(const FrameInput& frame) {
    return frame.pointer.kind == PointerEventKind::None && frame.keys.empty() &&
           frame.instants.empty();
}

TEST(InputScript, ParsesEveryCommandAndFormatsItBack) {
    struct Case {
        std::string line;
        ScriptAction expected;
    };
    // The tuning value stays text here ("2.5"), while coordinates and times become numbers. The
    // last row mixes tabs, repeated spaces and a trailing comment.
    const std::vector<Case> cases = {
        {"wait 0.5", WaitCommand{0.5}},
        {"wait 0", WaitCommand{0.0}},
        {"wait 1e-1", WaitCommand{0.1}},
        {"frames 12", FramesCommand{12}},
        {"tap 640 360", TapCommand{640.0f, 360.0f}},
        {"tap 12.5 -3", TapCommand{12.5f, -3.0f}},
        {"tap-world 1.25 -0.5", TapWorldCommand{1.25f, -0.5f}},
        {"press 1 2", PressCommand{1.0f, 2.0f}},
        {"move 3 4", MoveCommand{3.0f, 4.0f}},
        {"release 5 6", ReleaseCommand{5.0f, 6.0f}},
        {"drag 100 200 300 210 0.25", DragCommand{100.0f, 200.0f, 300.0f, 210.0f, 0.25}},
        {"key Escape", KeyCommand{"Escape"}},
        {"answer-dialog positive", AnswerDialogCommand{DialogAnswer::Positive}},
        {"answer-dialog negative", AnswerDialogCommand{DialogAnswer::Negative}},
        {"answer-dialog neutral", AnswerDialogCommand{DialogAnswer::Neutral}},
        {"answer-dialog cancel", AnswerDialogCommand{DialogAnswer::Cancel}},
        {"tune Hero.Speed 2.5", TuneCommand{"Hero.Speed", "2.5"}},
        {"screenshot out/menu.png", ScreenshotCommand{"out/menu.png"}},
        {"dump state.json", DumpCommand{"state.json"}},
        {"  tap\t1   2  # trailing comment", TapCommand{1.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptAction parsed = ParseOne(c.line);
        EXPECT_TRUE(parsed == c.expected) << "got: " << FormatScriptAction(parsed);
        // The round trip starts from the expected action and compares actions, not text, so the
        // formatter may choose its own spelling of a number.
        const std::string formatted = FormatScriptAction(c.expected);
        EXPECT_TRUE(ParseOne(formatted) == c.expected) << "formatted as: " << formatted;
    }
}

TEST(InputScript, KeepsLineNumbersPastCommentsBlanksAndWindowsLineEnds) {
    // A hex escape swallows every hex digit that follows, so the character after the byte order
    // mark must not be one; '#' ends it.
    const std::string text =
        "\xEF\xBB\xBF# menu smoke test\r\n"
        "wait 1\r\n"
        "\r\n"
        "   # indented comment\n"
        "tap 10 20\n"
        "\t\n"
        "key Escape";  // no newline at the end
    const std::vector<ScriptCommand> commands = Commands(text);
    ASSERT_EQ(commands.size(), 3U);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[1].line, 5);
    EXPECT_EQ(commands[2].line, 7);
    EXPECT_TRUE(commands[2].action == ScriptAction{KeyCommand{"Escape"}});
}

TEST(InputScript, RejectsBadLinesWithLineAndReason) {
    struct Case {
        std::string text;
        int line;
        std::string reason;
    };
    // Reasons are compared as whole strings, so any rewording in the parser must be repeated here.
    // The range limits depend on the target type: 1e39 fits a double but not the float of a
    // coordinate, while 1e400 is too large even for the double of a wait. File names split at
    // spaces like any other argument, hence the count of 2 for the screenshot.
    const std::vector<Case> cases = {
        {"wait 1\njump 3 4", 2, "unknown command 'jump'"},
        {"Tap 1 2", 1, "unknown command 'Tap'"},
        {"tap 1", 1, "'tap' takes 2 arguments (X Y), got 1"},
        {"tap 1 2 3", 1, "'tap' takes 2 arguments (X Y), got 3"},
        {"# intro\n\nwait", 3, "'wait' takes 1 argument (SECONDS), got 0"},
        {"drag 1 2 3 4", 1, "'drag' takes 5 arguments (X1 Y1 X2 Y2 SECONDS), got 4"},
        {"key", 1, "'key' takes 1 argument (NAME), got 0"},
        {"screenshot my shot.png", 1, "'screenshot' takes 1 argument (FILE), got 2"},
        {"tap 12px 3", 1, "'tap': X '12px' is not a number"},
        {"tap 1 0x10", 1, "'tap': Y '0x10' is not a number"},
        {"wait 0.5s", 1, "'wait': SECONDS '0.5s' is not a number"},
        {"wait -1", 1, "'wait': SECONDS '-1' is negative"},
        {"drag 0 0 10 10 -0.5", 1, "'drag': SECONDS '-0.5' is negative"},
        {"wait nan", 1, "'wait': SECONDS 'nan' is not a finite number"},
        {"move inf 0", 1, "'move': X 'inf' is not a finite number"},
        {"press 1e39 0", 1, "'press': X '1e39' is out of range"},
        {"wait 1e400", 1, "'wait': SECONDS '1e400' is out of range"},
        {"frames 1.5", 1, "'frames': N '1.5' is not a whole number"},
        {"frames -2", 1, "'frames': N '-2' is negative"},
        {"frames 99999999999999999999", 1, "'frames': N '99999999999999999999' is out of range"},
        {"answer-dialog maybe", 1,
         "'answer-dialog': 'maybe' is not one of positive, negative, neutral, cancel"},
        {"tap 1 1\nanswer-dialog Positive", 2,
         "'answer-dialog': 'Positive' is not one of positive, negative, neutral, cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ScriptParseResult result = ParseScript(c.text, "menu.script");
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.error->line, c.line);
        EXPECT_EQ(result.error->reason, c.reason);
        EXPECT_EQ(result.error->Message(),
                  "menu.script:" + std::to_string(c.line) + ": " + c.reason);
        EXPECT_TRUE(result.commands.empty()) << "a bad script must yield no commands";
    }
}

TEST(InputScript, RejectsKeysTheInputDoesNotKnow) {
    ScriptParseOptions options;
    // The parser learns the key names through this callback, so the test needs no real input
    // system.
    options.isKnownKey = [](const std::string& name) { return name == "Escape"; };
    EXPECT_TRUE(ParseScript("key Escape", "k.script", options).Ok());
    const ScriptParseResult result = ParseScript("key Escape\nkey Esc", "k.script", options);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.error->Message(), "k.script:2: unknown key 'Esc'");
}

TEST(InputScript, LoadsScriptFilesAndNamesTheFileInErrors) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "input_script";
    std::filesystem::create_directories(dir);
    const std::filesystem::path good = dir / "good.script";
    const std::filesystem::path bad = dir / "bad.script";
    // Both streams are temporaries and close at once, so the loader sees complete files. Opening
    // also truncates what an earlier run left in this fixed directory.
    std::ofstream(good) << "tap 1 2\nwait 0.5\n";
    std::ofstream(bad) << "tap 1 2\n\nfly 3\n";

    const ScriptParseResult loaded = LoadScriptFile(good);
    ASSERT_TRUE(loaded.Ok()) << loaded.error->Message();
    EXPECT_EQ(loaded.commands.size(), 2U);

    const ScriptParseResult broken = LoadScriptFile(bad);
    ASSERT_FALSE(broken.Ok());
    EXPECT_EQ(broken.error->Message(), bad.string() + ":3: unknown command 'fly'");

    const ScriptParseResult missing = LoadScriptFile(dir / "missing.script");
    ASSERT_FALSE(missing.Ok());
    // A file that cannot be opened has no line to blame, so the message goes straight from the
    // path to the reason. A directory gets the same answer below.
    EXPECT_EQ(missing.error->Message(),
              (dir / "missing.script").string() + ": cannot open the script file");
    EXPECT_EQ(LoadScriptFile(dir).error->Message(), dir.string() + ": cannot open the script file");
}

TEST(InputScript, TapPressesThenReleasesOnTheNextFrame) {
    const std::vector<FrameInput> frames = Frames("tap 10 20\ntap 30 40");
    // Each tap fills two frames, so the second press waits until the first release has been
    // delivered.
    ASSERT_EQ(frames.size(), 4U);
    ExpectPointer(frames[0], PointerEventKind::Press, 10, 20);
    ExpectPointer(frames[1], PointerEventKind::Release, 10, 20);
    ExpectPointer(frames[2], PointerEventKind::Press, 30, 40);
    ExpectPointer(frames[3], PointerEventKind::Release, 30, 40);
    // The release frame still reports the line of the tap that caused it.
    EXPECT_EQ(frames[1].line, 1);
    EXPECT_EQ(frames[2].line, 2);
}

TEST(InputScript, DragMovesAlongTheLineThenReleasesAtTheEnd) {
    // 0.05 s at 1/60 s: three moves.
    const std::vector<FrameInput> frames = Frames("drag 0 0 60 30 0.05");
    // One press, three moves and one release. Move k of 3 lies at k/3 of the way, so x runs 20,
    // 40, 60; the last move already reaches the end and the release repeats that point.
    ASSERT_EQ(frames.size(), 5U);
    ExpectPointer(frames[0], PointerEventKind::Press, 0, 0);
    ExpectPointer(frames[1], PointerEventKind::Move, 20, 10);
    ExpectPointer(frames[2], PointerEventKind::Move, 40, 20);
    ExpectPointer(frames[3], PointerEventKind::Move, 60, 30);
    ExpectPointer(frames[4], PointerEventKind::Release, 60, 30);

    // A part frame rounds up: 0.04 s is 2.4 frames, so three moves.
    const std::vector<FrameInput> partial = Frames("drag 100 0 40 0 0.04");
    ASSERT_EQ(partial.size(), 5U);
    // The 60 units to the left are split over three moves of 20, so the first lands on 80.
    ExpectPointer(partial[1], PointerEventKind::Move, 80, 0);
    ExpectPointer(partial[3], PointerEventKind::Move, 40, 0);

    // A drag of no duration has no moves; the release alone carries the jump to the end point.
    const std::vector<FrameInput> instant = Frames("drag 5 5 9 9 0");
    ASSERT_EQ(instant.size(), 2U);
    ExpectPointer(instant[0], PointerEventKind::Press, 5, 5);
    ExpectPointer(instant[1], PointerEventKind::Release, 9, 9);
}

TEST(InputScript, WaitsAreWholeIdleFramesRoundedUp) {
    struct Case {
        std::string line;
        std::size_t frames;
    };
    // At 60 frames a second, 0.01 s is 0.6 of a frame and becomes 1, and 0.02 s is 1.2 frames and
    // becomes 2.
    const std::vector<Case> cases = {
        {"wait 0", 0},     {"wait 0.01", 1}, {"wait 0.02", 2}, {"wait 0.5", 30}, {"wait 1", 60},
        {"wait 2.5", 150}, {"wait 10", 600}, {"frames 0", 0},  {"frames 3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The tap marks where the wait ends and adds its own press and release, hence the 2 extra
        // frames below.
        const std::vector<FrameInput> frames = Frames(c.line + "\ntap 1 1");
        ASSERT_EQ(frames.size(), c.frames + 2);
        for (std::size_t i = 0; i < c.frames; ++i)
            EXPECT_TRUE(Idle(frames[i])) << "frame " << i;
        ExpectPointer(frames[c.frames], PointerEventKind::Press, 1, 1);
    }
}

TEST(InputScript, FrameCountsForgiveTheRoundingOfTheFrameTime) {
    struct Case {
        double seconds;
        double dt;
        std::int64_t frames;
    };
    // 0.14 / 0.02 is 7.000000000000001 in doubles: a plain ceil would add a frame.
    const std::vector<Case> cases = {
        {0.14, 0.02, 7},   {1.12, 0.02, 56},
        {2.22, 0.02, 111}, {0.07, 0.01, 7},
        {0.5, kDt, 30},    {0.021, 0.02, 2},
        {0.139, 0.02, 7},  {0.141, 0.02, 8},
        {0.0, 0.02, 0},    {1e300, kDt, 1000000000000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FramesForSeconds(c.seconds, c.dt), c.frames) << c.seconds << " s at " << c.dt;
    }
}

TEST(InputScript, PointerCommandsAndKeysTakeOneFrameEach) {
    const std::vector<FrameInput> frames =
        Frames("press 1 2\nmove 3 4\nrelease 5 6\nkey Escape\nkey Space");
    ASSERT_EQ(frames.size(), 5U);
    ExpectPointer(frames[0], PointerEventKind::Press, 1, 2);
    ExpectPointer(frames[1], PointerEventKind::Move, 3, 4);
    ExpectPointer(frames[2], PointerEventKind::Release, 5, 6);
    EXPECT_EQ(frames[3].keys, std::vector<std::string>{"Escape"});
    // A key frame carries no pointer event, so keys and taps never share a frame in this script.
    EXPECT_EQ(frames[3].pointer.kind, PointerEventKind::None);
    EXPECT_EQ(frames[4].keys, std::vector<std::string>{"Space"});
    EXPECT_EQ(frames[4].line, 5);
}

TEST(InputScript, InstantsRideOnTheNextFrameOrOneLastIdleFrame) {
    const std::vector<FrameInput> frames =
        Frames("screenshot a.png\ntune Hero.Speed 2\nwait 0\ntap 5 5\ndump end.json");
    // The wait of 0 adds no frame, so the screenshot and the tune both ride on the press of the
    // tap. The dump has no command after it and gets an idle frame of its own, making three.
    ASSERT_EQ(frames.size(), 3U);
    ASSERT_EQ(frames[0].instants.size(), 2U);
    EXPECT_EQ(frames[0].instants[0].line, 1);
    EXPECT_TRUE(frames[0].instants[0].action == InstantAction{ScreenshotCommand{"a.png"}});
    // The extra parentheses keep the comma inside the braces from splitting the macro's argument
    // in two.
    EXPECT_TRUE((frames[0].instants[1].action == InstantAction{TuneCommand{"Hero.Speed", "2"}}));
    ExpectPointer(frames[0], PointerEventKind::Press, 5, 5);
    EXPECT_TRUE(frames[1].instants.empty());
    ASSERT_EQ(frames[2].instants.size(), 1U);
    EXPECT_TRUE(frames[2].instants[0].action == InstantAction{DumpCommand{"end.json"}});
    EXPECT_EQ(frames[2].pointer.kind, PointerEventKind::None);
}

TEST(InputScript, TapWorldLeavesItsFrameForTheInjectedTap) {
    // The player passes the world position out as an instant and leaves the pointer free; the
    // caller works out the screen point and hands it back through InjectTap before the next call
    // to Next.
    ScriptPlayer player(Commands("dump a.json\ntap-world 2 3\nkey Escape\ntap 7 7"), kDt);
    FrameInput frame;
    player.Next(frame);
    ASSERT_EQ(frame.instants.size(), 2U);
    EXPECT_TRUE((frame.instants[1].action == InstantAction{TapWorldCommand{2, 3}}));
    EXPECT_EQ(frame.pointer.kind, PointerEventKind::None);
    EXPECT_TRUE(frame.keys.empty()) << "the key comes after the tap";

    player.InjectTap(frame, 100, 200);
    ExpectPointer(frame, PointerEventKind::Press, 100, 200);
    EXPECT_EQ(frame.line, 2);
    // The first injection used up the pending tap, so a second one in the same frame is a logic
    // error.
    EXPECT_THROW(player.InjectTap(frame, 1, 1), std::logic_error);

    // The same FrameInput is reused throughout, so Next has to clear the instants and keys of the
    // previous frame. The release comes from the injected tap, ahead of the key.
    player.Next(frame);
    ExpectPointer(frame, PointerEventKind::Release, 100, 200);
    EXPECT_TRUE(frame.instants.empty());
    player.Next(frame);
    EXPECT_EQ(frame.keys, std::vector<std::string>{"Escape"});
    player.Next(frame);
    ExpectPointer(frame, PointerEventKind::Press, 7, 7);
    player.Next(frame);
    EXPECT_TRUE(player.Done());
}

TEST(InputScript, UnresolvedTapWorldLeavesAnIdleFrame) {
    ScriptPlayer player(Commands("tap-world 2 3\ntap-world 4 5"), kDt);
    FrameInput frame;
    // Without an injected tap no release is owed, so the next tap-world follows on the very next
    // frame and the script ends after two.
    player.Next(frame);
    EXPECT_EQ(frame.instants.size(), 1U);
    EXPECT_FALSE(player.Done());
    player.Next(frame);
    ASSERT_EQ(frame.instants.size(), 1U);
    EXPECT_TRUE((frame.instants[0].action == InstantAction{TapWorldCommand{4, 5}}));
    EXPECT_TRUE(player.Done());
}

TEST(InputScript, DoneSkipsCommandsWithoutFrames) {
    EXPECT_TRUE(ScriptPlayer({}, kDt).Done());
    // Done has to look past commands that produce no frames; otherwise a loop like the one in
    // Frames would play an extra idle frame.
    EXPECT_TRUE(ScriptPlayer(Commands("# nothing\nwait 0\nframes 0\n"), kDt).Done());

    ScriptPlayer player(Commands("tap 1 1\nwait 0"), kDt);
    FrameInput frame;
    player.Next(frame);
    player.Next(frame);
    EXPECT_TRUE(player.Done());
    // Calling Next after the end is allowed and must overwrite the release still held in the
    // frame.
    player.Next(frame);
    EXPECT_TRUE(Idle(frame));
}

TEST(InputScript, LongWaitsAreSteppedNotExpandedUpFront) {
    // Four trillion frames could not be held as a list, so the player has to count them down. One
    // step is enough to show that.
    ScriptPlayer player(Commands("frames 4000000000000\nwait 1e300"), kDt);
    FrameInput frame;
    player.Next(frame);
    EXPECT_TRUE(Idle(frame));
    EXPECT_FALSE(player.Done());
}

TEST(InputScript, RejectsAFrameTimeThatIsNotPositive) {
    // NaN needs its own entry because every ordered comparison with it is false: a test for dt <=
    // 0 would let it pass. Infinity is positive but would also make frame counts meaningless.
    for (const double dt : {0.0, -kDt, std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(ScriptPlayer({}, dt), std::invalid_argument) << dt;
    }
}

}  // namespace
}  // namespace vg::app
