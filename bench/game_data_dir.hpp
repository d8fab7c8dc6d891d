#pragma once
// Where benchmarks that run the shipped game find its data: VELDGRIM_DATA_DIR, or the first
// "data" folder with a scene list at or above the working directory.
#include <cstdlib>
#include <filesystem>

namespace veldgrim::bench {

inline std::filesystem::path GameDataDir() {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("VELDGRIM_DATA_DIR")) return env;
    for (fs::path dir = fs::current_path(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::exists(dir / "data" / "scenes.json")) return dir / "data";
        if (dir == dir.parent_path()) break;
    }
    return "data";
}

}  // namespace veldgrim::bench
