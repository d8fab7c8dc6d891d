#pragma once
// The state dump: a JSON picture of the running game for tests, bug reports and tools. Its shape
// is documented in docs/scripting.md; keep it stable.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace vg {
class World;
}

namespace vg::app {

nlohmann::ordered_json DumpState(vg::World& world,
                                 const std::map<std::string, std::string>& preferences);

}  // namespace vg::app
