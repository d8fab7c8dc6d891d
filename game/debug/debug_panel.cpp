/*
 * Draws the debug panel through a single registered callback: editable values by category, then
 * status lines, then one button per tester action. Edits go into the current tuning options and
 * are announced by name, while the status part only reads the game state. When the ImGui header is
 * not found at compile time, adding does nothing and returns 0, an id that removal ignores, so
 * callers need no condition of their own.
 */
#include "game/debug/debug_panel.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/sdl/debug_overlay.hpp"
#include "game/core/game_state.hpp"
#include "game/debug/debug_actions.hpp"
#include "game/debug/tuning_options.hpp"

#if __has_include(<imgui/imgui.h>)
#define VG_DEBUG_PANEL 1
#include <imgui/imgui.h>
#else
#define VG_DEBUG_PANEL 0
#endif

namespace veldgrim::DebugPanel {

#if VG_DEBUG_PANEL

namespace {

void DrawTuning() {
    TuningOptions& options = TuningOptions::Current();
    // Categories in order of first appearance, entries by their position.
    std::vector<std::string> categories;
    // The linear search keeps the order of first appearance, which a sorted container would lose.
    for (const TuningOptions::Entry& e : TuningOptions::Entries())
        if (std::find(categories.begin(), categories.end(), e.category) == categories.end())
            categories.push_back(e.category);
    for (const std::string& category : categories) {
        if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        // The pointers are used after the collecting loop, so Entries() has to return a lasting
        // table and not a temporary.
        std::vector<const TuningOptions::Entry*> entries;
        for (const TuningOptions::Entry& e : TuningOptions::Entries())
            if (e.category == category) entries.push_back(&e);
        std::sort(entries.begin(), entries.end(),
                  [](const auto* a, const auto* b) { return a->position < b->position; });
        for (const TuningOptions::Entry* e : entries) {
            // The widget edits this copy; the option itself changes only through SetValue.
            double value = e->get(options);
            // A step of 0 makes ImGui leave out the plus and minus buttons. With a step of 0.5 the
            // fast step is 5.
            const double step = e->step.value_or(0.0);
            const bool changed = ImGui::InputDouble(e->name.c_str(), &value, step, step * 10,
                                                    e->isInteger ? "%.0f" : "%.3f");
            // Text typed into the field may be "nan" or far beyond an integer's range.
            if (changed && options.SetValue(*e, value)) options.OnPropertyChanged(e->name);
        }
    }
}

void DrawStatus() {
    if (!ImGui::CollapsingHeader("State", ImGuiTreeNodeFlags_DefaultOpen)) return;
    const GameState* state = TuningOptions::State();
    if (!state) {
        ImGui::TextUnformatted("No game controller");
        return;
    }
    for (const TuningOptions::StatusEntry& e : TuningOptions::StatusEntries())
        ImGui::Text("%s: %s", e.name.c_str(), e.text(*state).c_str());
}

void DrawActions() {
    if (!ImGui::CollapsingHeader("Debug", ImGuiTreeNodeFlags_DefaultOpen)) return;
    // ImGui derives a button's identity from its label, so action names must be unique within the
    // panel.
    for (const DebugActions::Action& action : DebugActions::All())
        if (ImGui::Button(action.name.c_str())) action.run();
}

}  // namespace

int Add() {
    return vg::DebugPanels::Add("Tuning", [] {
        DrawTuning();
        DrawStatus();
        DrawActions();
    });
}

#else

int Add() { return 0; }

#endif

void Remove(int id) {
    if (id) vg::DebugPanels::Remove(id);
}

}  // namespace veldgrim::DebugPanel
