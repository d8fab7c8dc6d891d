/*
 * Keeps the window's size and mode as one JSON text under a single preferences key. Reading
 * accepts the entry only as a whole: one bad value discards all of it, and only a non-empty entry
 * that fails is logged.
 */
#include "app/window_state.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/preferences.hpp"

namespace vg::app {

namespace {
constexpr const char* kKey = "windowState";
constexpr int kLargest = 16384;  // as --resolution allows
}  // namespace

std::optional<WindowState> ReadWindowState(const Preferences& prefs) {
    const std::string text = prefs.GetString(kKey);
    if (text.empty()) return std::nullopt;
    // With exceptions turned off, damaged text yields a discarded value, which is not an object,
    // so the checks below reject it.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // The range is tested as long long before any narrowing to int, where 4294967297 could turn
    // into 1. The key is looked up first because operator[] on a const value requires it to exist.
    const auto integer = [&](const char* name) {
        return j.is_object() && j.contains(name) && j[name].is_number_integer() &&
               j[name].get<long long>() > 0 && j[name].get<long long>() <= kLargest;
    };
    if (!integer("width") || !integer("height") || !j.contains("fullscreen") ||
        !j["fullscreen"].is_boolean()) {
        log::Warning(std::string("The stored window state is not usable, the window opens at its "
                                 "default size: ") +
                     text);
        return std::nullopt;
    }
    return WindowState{{j["width"].get<int>(), j["height"].get<int>()},
                       j["fullscreen"].get<bool>()};
}

void WriteWindowState(Preferences& prefs, const WindowState& state) {
    const nlohmann::json j = {
        {"width", state.size.x}, {"height", state.size.y}, {"fullscreen", state.fullscreen}};
    prefs.SetString(kKey, j.dump());
}

}  // namespace vg::app
