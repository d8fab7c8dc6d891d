#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace vg::app {

// One command of the input script. Coordinates are screen pixels, origin top-left, y down.
struct WaitCommand {
    static constexpr std::string_view kName = "wait";
    double seconds = 0.0;
    bool operator==(const WaitCommand&) const = default;
};
struct FramesCommand {
    static constexpr std::string_view kName = "frames";
    std::int64_t count = 0;
    bool operator==(const FramesCommand&) const = default;
};
struct TapCommand {
    static constexpr std::string_view kName = "tap";
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const TapCommand&) const = default;
};
// A world point; the runner converts it through the main camera and injects the tap.
struct TapWorldCommand {
    static constexpr std::string_view kName = "tap-world";
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const TapWorldCommand&) const = default;
};
struct PressCommand {
    static constexpr std::string_view kName = "press";
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const PressCommand&) const = default;
};
struct MoveCommand {
    static constexpr std::string_view kName = "move";
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const MoveCommand&) const = default;
};
struct ReleaseCommand {
    static constexpr std::string_view kName = "release";
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const ReleaseCommand&) const = default;
};
struct DragCommand {
    static constexpr std::string_view kName = "drag";
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    double seconds = 0.0;
    bool operator==(const DragCommand&) const = default;
};
struct KeyCommand {
    static constexpr std::string_view kName = "key";
    std::string name;
    bool operator==(const KeyCommand&) const = default;
};

enum class DialogAnswer { Positive, Negative, Neutral, Cancel };

struct AnswerDialogCommand {
    static constexpr std::string_view kName = "answer-dialog";
    DialogAnswer answer = DialogAnswer::Positive;
    bool operator==(const AnswerDialogCommand&) const = default;
};
// The value stays text: the tuning table knows each entry's type.
struct TuneCommand {
    static constexpr std::string_view kName = "tune";
    std::string name;
    std::string value;
    bool operator==(const TuneCommand&) const = default;
};
struct ScreenshotCommand {
    static constexpr std::string_view kName = "screenshot";
    std::string file;
    bool operator==(const ScreenshotCommand&) const = default;
};
struct DumpCommand {
    static constexpr std::string_view kName = "dump";
    std::string file;
    bool operator==(const DumpCommand&) const = default;
};

using ScriptAction =
    std::variant<WaitCommand, FramesCommand, TapCommand, TapWorldCommand, PressCommand, MoveCommand,
                 ReleaseCommand, DragCommand, KeyCommand, AnswerDialogCommand, TuneCommand,
                 ScreenshotCommand, DumpCommand>;

struct ScriptCommand {
    int line = 0;  // 1-based line in the script file
    ScriptAction action;
    bool operator==(const ScriptCommand&) const = default;
};

const char* DialogAnswerName(DialogAnswer answer);

// The script line for a command, e.g. "drag 10 20 300 20 0.5". It parses back to the same
// command (names and files without blanks or '#'), so recorded input can be saved as a script.
std::string FormatScriptAction(const ScriptAction& action);

}  // namespace vg::app
