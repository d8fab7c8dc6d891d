#pragma once
// A fresh, empty directory under the system's temporary one, named after the running test and
// removed with the object. Worlds and program runs keep their saves, scripts and dumps in one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace veldgrim::test {

class ScratchDir {
  public:
    // `tag` names the folder of tests it serves; a counter keeps two directories of one test
    // apart.
    explicit ScratchDir(const std::string& tag) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            "veldgrim-" + tag + "-" + std::to_string(::getpid()) + "-" +
            (info ? std::string(info->test_suite_name()) + "." + info->name() : "none") + "-" +
            std::to_string(++count_);
        // Parameterised tests have slashes in their names; the directory stays one level deep.
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = std::filesystem::temp_directory_path() / name;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_, ec);
        EXPECT_FALSE(ec) << "cannot make " << path_ << ": " << ec.message();
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }

  private:
    static inline int count_ = 0;
    std::filesystem::path path_;
};

}  // namespace veldgrim::test
