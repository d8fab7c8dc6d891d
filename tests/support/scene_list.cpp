/*
 * Answers questions about the shipped scenes from the data directory itself: two functions read
 * the index list in scenes.json, the third lists the scene files on disk. The placeholder search
 * treats a missing or broken list as no match, while DistinctScenes lets the parser's exception
 * through.
 */
#include "tests/support/scene_list.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace veldgrim::test {

namespace {

// An index past the end counts as no placeholder, so a run cannot reach beyond the list.
bool IsPlaceholder(const nlohmann::json& scenes, size_t i) {
    return i < scenes.size() && scenes[i] == "scenes/placeholder.json";
}

// The first index i of the shipped list at which `count` placeholders follow in a row; -1 if none.
int FirstPlaceholderRun(size_t count) {
    std::ifstream file(std::filesystem::path(VELDGRIM_DATA_DIR) / "scenes.json");
    // With exceptions off, bad input gives a discarded value, which is no object and so ends in
    // -1.
    const nlohmann::json list = nlohmann::json::parse(file, nullptr, false);
    if (!list.is_object() || !list.contains("scenes")) return -1;
    const auto& scenes = list["scenes"];
    for (size_t i = 0; i < scenes.size(); ++i) {
        size_t n = 0;
        // With placeholders at 3, 5 and 6 and a count of 2, index 3 stops at n = 1 and index 5
        // reaches 2, so 5 is returned.
        while (n < count && IsPlaceholder(scenes, i + n))
            ++n;
        if (n == count) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int FirstPlaceholderScene() { return FirstPlaceholderRun(1); }

std::vector<int> DistinctScenes() {
    std::ifstream in(std::filesystem::path(VELDGRIM_DATA_DIR) / "scenes.json");
    const nlohmann::json list = nlohmann::json::parse(in)["scenes"];
    std::vector<int> indices;
    std::set<std::string> seen;
    // The insertion succeeds only for a name not seen yet: a, b, a gives 0 and 1.
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (seen.insert(list[static_cast<size_t>(i)].get<std::string>()).second)
            indices.push_back(i);
    return indices;
}

std::vector<std::string> ShippedSceneNames() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(VELDGRIM_DATA_DIR) / "scenes"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory iteration has no set order, so sorting keeps the result the same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace veldgrim::test
