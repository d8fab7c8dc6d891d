#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vg {

// Reads one environment variable; tests pass their own table.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

EnvironmentLookup ProcessEnvironment();

// The user's two-letter language code, lower case, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG:
// the first of them that is set and not empty decides. "pl_PL.UTF-8" gives "pl"; in a list such
// as "pt_BR:en" the first usable entry counts. "C" and "POSIX" (with any codeset) and values
// whose language part is not two letters give none. Empty when there is none.
std::string EnvironmentLanguageCode(const EnvironmentLookup& environment);

}  // namespace vg
