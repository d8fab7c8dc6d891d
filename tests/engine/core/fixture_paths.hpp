/*
 * Builds paths to files in the test tree's fixtures folder.
 */
#pragma once
#include <filesystem>
#include <string>

namespace vg::test {
inline std::filesystem::path Fixture(const std::string& relative) {
    return std::filesystem::path(VELDGRIM_TEST_DIR) / "fixtures" / relative;
}
}  // namespace vg::test
