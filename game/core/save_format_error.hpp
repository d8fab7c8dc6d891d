#pragma once
// A save text that cannot be written or read. The message names the member path (for example
// "UserProgress.Achievements[3]") and, when reading, the line and column in the text.
#include <stdexcept>
#include <string>

namespace veldgrim {

class SaveFormatError : public std::runtime_error {
  public:
    SaveFormatError(std::string path, std::string problem)
        : std::runtime_error(path.empty() ? problem : path + ": " + problem),
          path_(std::move(path)),
          problem_(std::move(problem)) {}

    // Empty for syntax errors, which happen before any member is known.
    const std::string& Path() const { return path_; }
    const std::string& Problem() const { return problem_; }

  private:
    std::string path_;
    std::string problem_;
};

}  // namespace veldgrim
