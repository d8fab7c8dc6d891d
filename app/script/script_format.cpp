/*
 * Writes a script command back as the line that the script parser reads. FormatScriptAction visits
 * the command with Formatter, whose overloads list the arguments in the parser's order, and Line
 * puts the command's own kName in front, the same constant the parser matches.
 */
#include <array>
#include <charconv>
#include <initializer_list>

#include "app/script/script_command.hpp"

namespace vg::app {

namespace {

// Shortest text that reads back as the same value.
template <class Number>
std::string NumberText(Number value) {
    // The number's own type matters: 0.1 as a float gives "0.1", but widened to double it would
    // give 0.10000000149011612. to_chars writes no closing zero, so the end of the text comes from
    // its result.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

template <class Command>
std::string Line(std::initializer_list<std::string> arguments) {
    std::string line(Command::kName);
    for (const std::string& argument : arguments)
        line += " " + argument;
    return line;
}

// Matches the commands with members x and y. A drag has x1 to y2 instead and needs its own
// overload.
template <class Command>
concept ScreenPointCommand = requires(Command c) {
    c.x;
    c.y;
};

// A command type with neither x and y nor an overload here doesn't compile in the visit.
struct Formatter {
    template <ScreenPointCommand C>
    std::string operator()(const C& c) const {
        return Line<C>({NumberText(c.x), NumberText(c.y)});
    }
    std::string operator()(const WaitCommand& c) const {
        return Line<WaitCommand>({NumberText(c.seconds)});
    }
    std::string operator()(const FramesCommand& c) const {
        return Line<FramesCommand>({NumberText(c.count)});
    }
    std::string operator()(const DragCommand& c) const {
        return Line<DragCommand>({NumberText(c.x1), NumberText(c.y1), NumberText(c.x2),
                                  NumberText(c.y2), NumberText(c.seconds)});
    }
    std::string operator()(const KeyCommand& c) const { return Line<KeyCommand>({c.name}); }
    std::string operator()(const AnswerDialogCommand& c) const {
        return Line<AnswerDialogCommand>({DialogAnswerName(c.answer)});
    }
    std::string operator()(const TuneCommand& c) const {
        return Line<TuneCommand>({c.name, c.value});
    }
    std::string operator()(const ScreenshotCommand& c) const {
        return Line<ScreenshotCommand>({c.file});
    }
    std::string operator()(const DumpCommand& c) const { return Line<DumpCommand>({c.file}); }
};

}  // namespace

// The parser compares with these words as well, so changing one changes what scripts must say.
const char* DialogAnswerName(DialogAnswer answer) {
    switch (answer) {
        case DialogAnswer::Positive:
            return "positive";
        case DialogAnswer::Negative:
            return "negative";
        case DialogAnswer::Neutral:
            return "neutral";
        case DialogAnswer::Cancel:
            return "cancel";
    }
    return "?";
}

std::string FormatScriptAction(const ScriptAction& action) {
    return std::visit(Formatter{}, action);
}

}  // namespace vg::app
