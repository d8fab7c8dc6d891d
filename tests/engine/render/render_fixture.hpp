#pragma once
// Shared set-up of the renderer tests: worlds reading the test pictures, scratch data folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/world.hpp"

namespace vg::test {

// The data directory whose sprites/ folder holds the test pictures (tests/fixtures/sprites).
inline std::filesystem::path RenderFixtureData() {
    return std::filesystem::path(VELDGRIM_TEST_DIR) / "fixtures";
}

inline WorldConfig RenderWorldConfig() {
    WorldConfig config;
    config.dataDir = RenderFixtureData();
    return config;
}

// A data directory of its own for one test, removed afterwards.
class ScratchData {
  public:
    ScratchData() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(::testing::TempDir()) / "veldgrim-render" /
               (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~ScratchData() { std::filesystem::remove_all(dir_); }
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

    const std::filesystem::path& Dir() const { return dir_; }
    void Write(const std::string& relative, const std::string& content) const {
        auto file = dir_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    // Copies a test picture (and its sidecar) into this folder's sprites/.
    void CopySprite(const std::string& name, const std::string& as) const {
        std::filesystem::create_directories((dir_ / "sprites" / as).parent_path());
        for (const char* ext : {".png", ".json"}) {
            auto from = RenderFixtureData() / "sprites" / (name + ext);
            if (std::filesystem::exists(from))
                std::filesystem::copy_file(from, dir_ / "sprites" / (as + ext),
                                           std::filesystem::copy_options::overwrite_existing);
        }
    }
    WorldConfig Config() const {
        WorldConfig config;
        config.dataDir = dir_;
        return config;
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace vg::test
