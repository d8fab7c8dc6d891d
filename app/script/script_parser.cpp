/*
 * Turns script text into a list of commands, or into one error naming the file and line.
 * ParseScript cuts the text into lines, ParseLine splits each into words and finds the command in
 * kCommands, and that entry's build function converts the words through Arguments. A bad line is
 * thrown as BadLine, which ParseScript catches and gives its line number, so the caller gets a
 * result and not an exception. Words are views into the text, so it must stay alive until the
 * parse ends; the commands hold copies.
 */
#include "app/script/script_parser.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace vg::app {

namespace {

// Thrown inside the parser only; becomes the ScriptError of the line.
struct BadLine {
    std::string reason;
};

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The words after the command, paired by index with their parameter names. ParseLine makes sure
// both lists are equally long before any method here is called, so the methods index without
// checking.
struct Arguments {
    std::string_view command;
    std::vector<std::string_view> values;
    std::vector<std::string_view> names;  // parameter names from the usage, for messages

    // For "wait -1" this gives "'wait': SECONDS '-1' is negative".
    [[noreturn]] void Fail(std::size_t index, const std::string& problem) const {
        throw BadLine{Quoted(command) + ": " + std::string(names[index]) + " " +
                      Quoted(values[index]) + " " + problem};
    }

    double Number(std::size_t index) const {
        const std::string_view token = values[index];
        double value = 0.0;
        const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (ec == std::errc::result_out_of_range) Fail(index, "is out of range");
        // The number has to use up the whole word: in "1.5s" reading stops at the s, which is an
        // error.
        if (ec != std::errc() || end != token.data() + token.size()) Fail(index, "is not a number");
        // from_chars accepts "nan", which would slip past the comparisons in Coordinate and
        // Seconds, as they are false for it.
        if (!std::isfinite(value)) Fail(index, "is not a finite number");
        return value;
    }

    float Coordinate(std::size_t index) const {
        const double value = Number(index);
        // 1e39 fits a double but not a float, so it is refused before the cast.
        if (std::fabs(value) > std::numeric_limits<float>::max()) Fail(index, "is out of range");
        return static_cast<float>(value);
    }

    double Seconds(std::size_t index) const {
        const double value = Number(index);
        if (value < 0.0) Fail(index, "is negative");
        return value;
    }

    std::int64_t Count(std::size_t index) const {
        const std::string_view token = values[index];
        std::int64_t value = 0;
        const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (ec == std::errc::result_out_of_range) Fail(index, "is out of range");
        // Reading "10.5" as an integer stops at the point, so it is refused rather than cut to 10.
        if (ec != std::errc() || end != token.data() + token.size()) {
            Fail(index, "is not a whole number");
        }
        if (value < 0) Fail(index, "is negative");
        return value;
    }

    std::string Text(std::size_t index) const { return std::string(values[index]); }
};

// Tries the names from DialogAnswerName, so what the formatter writes is what is read here. Case
// matters.
DialogAnswer ParseDialogAnswer(const Arguments& args) {
    constexpr std::array answers{DialogAnswer::Positive, DialogAnswer::Negative,
                                 DialogAnswer::Neutral, DialogAnswer::Cancel};
    for (const DialogAnswer answer : answers) {
        if (args.values[0] == DialogAnswerName(answer)) return answer;
    }
    throw BadLine{Quoted(args.command) + ": " + Quoted(args.values[0]) +
                  " is not one of positive, negative, neutral, cancel"};
}

struct CommandSpec {
    std::string_view name;
    std::string_view usage;  // parameter names, space-separated; also gives the arity
    ScriptAction (*build)(const Arguments&, const ScriptParseOptions&);
};

// The one list of commands: ParseLine finds an entry by name and checks the number of words
// against its usage, so the lambdas can use their indexes freely. A new command needs its entry
// here, with as many words in the usage as its lambda reads.
const std::array kCommands{
    CommandSpec{WaitCommand::kName, "SECONDS",
                [](const Arguments& a, const ScriptParseOptions&) -> ScriptAction {
                    return WaitCommand{a.Seconds(0)};
                }},
    CommandSpec{FramesCommand::kName, "N",
                [](const Arguments& a, const ScriptParseOptions&) -> ScriptAction {
                    return FramesCommand{a.Count(0)};
                }},
    CommandSpec{TapCommand::kName, "X Y",
                [](const Arguments& a, const ScriptParseOptions&) -> ScriptAction {
                    return TapCommand{a.Coordinate(0), a.Coordinate(1)};
                }},
    CommandSpec{TapWorldCommand::kName, "X Y",
                [](const Arguments& a, const ScriptParseOptions&) -> ScriptAction {
                    return TapWorldCommand{a.Coordinate(0), a.Coordinate(1)};
                }},
    CommandSpec{PressCommand::kName, "X Y",
                [](const Arguments& a, const ScriptParseOptions&) -> ScriptAction {
                    return PressCommand{a.Coordinate(0), a.Coordinate(1)};
                }},
    CommandSpec{MoveCommand::kName, "X Y",
                [](const Arguments& a, const ScriptParseOptions&) -> ScriptAction {
                    return MoveCommand{a.Coordinate(0), a.Coordinate(1)};
                }},
    CommandSpec{ReleaseCommand::kName, "X Y",
                [](const Arguments& a, const ScriptParseOptions&) -> ScriptAction {
                    return ReleaseCommand{a.Coordinate(0), a.Coordinate(1)};
                }},
    CommandSpec{DragCommand::kName, "X1 Y1 X2 Y2 SECONDS",
                [](const Arguments& a, const ScriptParseOptions&) -> ScriptAction {
                    return DragCommand{a.Coordinate(0), a.Coordinate(1), a.Coordinate(2),
                                       a.Coordinate(3), a.Seconds(4)};
                }},
    CommandSpec{KeyCommand::kName, "NAME",
                [](const Arguments& a, const ScriptParseOptions& options) -> ScriptAction {
                    std::string name = a.Text(0);
                    if (options.isKnownKey && !options.isKnownKey(name)) {
                        throw BadLine{"unknown key " + Quoted(name)};
                    }
                    return KeyCommand{std::move(name)};
                }},
    CommandSpec{AnswerDialogCommand::kName, "ANSWER",
                [](const Arguments& a, const ScriptParseOptions&) -> ScriptAction {
                    return AnswerDialogCommand{ParseDialogAnswer(a)};
                }},
    CommandSpec{TuneCommand::kName, "NAME VALUE",
                [](const Arguments& a, const ScriptParseOptions& options) -> ScriptAction {
                    TuneCommand tune{a.Text(0), a.Text(1)};
                    // An empty reason means the value is accepted. Otherwise it becomes the line's
                    // message as it stands.
                    if (options.checkTune) {
                        if (std::string reason = options.checkTune(tune.name, tune.value);
                            !reason.empty())
                            throw BadLine{std::move(reason)};
                    }
                    return tune;
                }},
    CommandSpec{ScreenshotCommand::kName, "FILE",
                [](const Arguments& a, const ScriptParseOptions&) -> ScriptAction {
                    return ScreenshotCommand{a.Text(0)};
                }},
    CommandSpec{DumpCommand::kName, "FILE",
                [](const Arguments& a, const ScriptParseOptions&) -> ScriptAction {
                    return DumpCommand{a.Text(0)};
                }},
};

// The carriage return counts as blank so that files with Windows line ends work. The newline is
// missing because ParseScript has already split on it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i]))
            ++i;
        // Blanks at the end leave an empty word here, which is dropped: " tap 10  20 " gives tap,
        // 10 and 20.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::optional<ScriptAction> ParseLine(std::string_view line, const ScriptParseOptions& options) {
    // A '#' starts a comment even inside a word, so no name or file in a script can contain one.
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
        line = line.substr(0, hash);
    }
    std::vector<std::string_view> words = SplitWords(line);
    // An empty or comment line is no error; ParseScript skips it but still counts it.
    if (words.empty()) return std::nullopt;

    const std::string_view name = words.front();
    for (const CommandSpec& spec : kCommands) {
        if (spec.name != name) continue;
        Arguments args{name, {words.begin() + 1, words.end()}, SplitWords(spec.usage)};
        // "tap 10" stops here with "'tap' takes 2 arguments (X Y), got 1".
        if (args.values.size() != args.names.size()) {
            const std::size_t wanted = args.names.size();
            throw BadLine{Quoted(name) + " takes " + std::to_string(wanted) +
                          (wanted == 1 ? " argument (" : " arguments (") + std::string(spec.usage) +
                          "), got " + std::to_string(args.values.size())};
        }
        return spec.build(args, options);
    }
    throw BadLine{"unknown command " + Quoted(name)};
}

}  // namespace

std::string ScriptError::Message() const {
    if (line <= 0) return file + ": " + reason;
    return file + ":" + std::to_string(line) + ": " + reason;
}

ScriptParseResult ParseScript(std::string_view text, const std::string& fileName,
                              const ScriptParseOptions& options) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Some editors put this mark at the start of UTF-8 files; left in, it would become part of the
    // first command's name.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }

    ScriptParseResult result;
    int lineNumber = 0;
    std::size_t start = 0;
    // With <= the last line is read even without a newline: for a text of 3 characters with the
    // newline at 1, the lines start at 0 and 2, then start becomes 4 and the loop ends.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++lineNumber;
        try {
            if (auto action = ParseLine(text.substr(start, end - start), options)) {
                result.commands.push_back(ScriptCommand{lineNumber, std::move(*action)});
            }
        } catch (const BadLine& bad) {
            // The first bad line discards the commands read so far, so a caller never gets half a
            // script.
            result.commands.clear();
            result.error = ScriptError{fileName, lineNumber, bad.reason};
            return result;
        }
        start = end + 1;
    }
    return result;
}

ScriptParseResult LoadScriptFile(const std::filesystem::path& path,
                                 const ScriptParseOptions& options) {
    std::error_code error;
    std::ifstream in(path, std::ios::binary);
    // A directory can open as a stream on some systems, so it is tested for separately.
    if (!in || std::filesystem::is_directory(path, error)) {
        ScriptParseResult result;
        result.error = ScriptError{path.string(), 0, "cannot open the script file"};
        return result;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // The temporary string lives until ParseScript returns, which is long enough, as the result
    // keeps no views into it.
    return ParseScript(buffer.str(), path.string(), options);
}

}  // namespace vg::app
