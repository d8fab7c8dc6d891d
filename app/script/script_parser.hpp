#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/script_command.hpp"

namespace vg::app {

struct ScriptError {
    std::string file;
    int line = 0;  // 0 when the error concerns the whole file
    std::string reason;

    // "<file>:<line>: <reason>", or "<file>: <reason>" without a line.
    std::string Message() const;
};

// Either every command of the script or the first bad line: never a partial script.
struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error;

    bool Ok() const { return !error.has_value(); }
};

struct ScriptParseOptions {
    // When set, `key NAME` with a name it rejects is a bad line.
    std::function<bool(const std::string&)> isKnownKey;
    // When set, `tune NAME VALUE` for which it gives a reason is a bad line with that reason.
    std::function<std::string(const std::string& name, const std::string& value)> checkTune;
};

ScriptParseResult ParseScript(std::string_view text, const std::string& fileName,
                              const ScriptParseOptions& options = {});

ScriptParseResult LoadScriptFile(const std::filesystem::path& path,
                                 const ScriptParseOptions& options = {});

}  // namespace vg::app
