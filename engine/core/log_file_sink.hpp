#pragma once
// The log's file sink: appends to a file that must be a regular file in its folder. A symbolic
// link, a pipe or a device planted under the log's name is refused, never written through.
#include <filesystem>
#include <memory>
#include <string>

namespace spdlog::sinks {
class sink;
}

namespace vg::log {

// The sink, or none with the reason in `reason`.
std::shared_ptr<spdlog::sinks::sink> OpenFileSink(const std::filesystem::path& file,
                                                  std::string& reason);

}  // namespace vg::log
