#include "tests/support/scene_list.hpp"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace veldgrim::test {

int FirstPlaceholderScene() {
    std::ifstream file(std::filesystem::path(VELDGRIM_DATA_DIR) / "scenes.json");
    const nlohmann::json list = nlohmann::json::parse(file, nullptr, false);
    if (!list.is_object() || !list.contains("scenes")) return -1;
    const auto& scenes = list["scenes"];
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == "scenes/placeholder.json") return static_cast<int>(i);
    return -1;
}

}  // namespace veldgrim::test
