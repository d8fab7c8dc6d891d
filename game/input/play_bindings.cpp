/*
 * Holds the table that ties each play action to its keys and controller buttons, and answers
 * whether an action is pressed or held. Both questions look up the action's row through BindingOf
 * and accept any one of its keys. PlayBindings hands out the same table, so a listing and the
 * input checks cannot disagree.
 */
#include "game/input/play_bindings.hpp"

#include <algorithm>

#include "engine/input/input.hpp"

namespace veldgrim {
namespace {

// The back key needs no entry: Escape, and the controller's B, step back everywhere.
constexpr PlayBinding kBindings[] = {
    {PlayAction::CursorLeft, {"Left", "Pad Left"}, "bindings.cursor"},
    {PlayAction::CursorRight, {"Right", "Pad Right"}, "bindings.cursor"},
    {PlayAction::CursorUp, {"Up", "Pad Up"}, "bindings.cursor"},
    {PlayAction::CursorDown, {"Down", "Pad Down"}, "bindings.cursor"},
    {PlayAction::NextObject, {"Tab", "Pad RightShoulder"}, "bindings.next_object"},
    {PlayAction::PreviousObject, {"Q", "Pad LeftShoulder"}, "bindings.previous_object"},
    {PlayAction::Use, {"Return", "Space", "Pad A"}, "bindings.use"},
    {PlayAction::Hold, {"G", "Pad LeftStick"}, "bindings.hold"},
    {PlayAction::NextItem, {"X", "Pad RightTrigger"}, "bindings.next_item"},
    {PlayAction::PreviousItem, {"Z", "Pad LeftTrigger"}, "bindings.previous_item"},
    {PlayAction::UseItem, {"U", "Pad X"}, "bindings.use_item"},
    {PlayAction::Hint, {"H", "Pad Y"}, "bindings.hint"},
    {PlayAction::Pause, {"P", "Pad Start"}, "bindings.pause"},
};

}  // namespace

std::span<const PlayBinding> PlayBindings() { return kBindings; }

// Every action must have a row: the search result is dereferenced without a check, so a new
// PlayAction needs its entry in the table too.
const PlayBinding& BindingOf(PlayAction action) {
    return *std::find_if(std::begin(kBindings), std::end(kBindings),
                         [&](const PlayBinding& b) { return b.action == action; });
}

bool ActionPressed(const vg::Input& input, PlayAction action) {
    const PlayBinding& binding = BindingOf(action);
    // Rows with fewer than three keys leave the remaining slots empty, and those are skipped
    // before the input is asked.
    return std::any_of(std::begin(binding.keys), std::end(binding.keys),
                       [&](std::string_view key) { return !key.empty() && input.KeyPressed(key); });
}

// Same lookup as ActionPressed, but asks for the held state, for actions that go on while a key
// stays down.
bool ActionHeld(const vg::Input& input, PlayAction action) {
    const PlayBinding& binding = BindingOf(action);
    return std::any_of(std::begin(binding.keys), std::end(binding.keys),
                       [&](std::string_view key) { return !key.empty() && input.KeyHeld(key); });
}

}  // namespace veldgrim
