#pragma once
// The keys and game-controller buttons of play without a pointer. One table, read by the virtual
// cursor, listed in the settings panel and in the README.
#include <span>
#include <string_view>

namespace vg {
class Input;
}

namespace veldgrim {

enum class PlayAction {
    CursorLeft,
    CursorRight,
    CursorUp,
    CursorDown,
    NextObject,
    PreviousObject,
    Use,
    Hold,
    NextItem,
    PreviousItem,
    UseItem,
    Hint,
    Pause,
};

struct PlayBinding {
    PlayAction action;
    // Key names as the input reports them; "Pad …" names are game-controller buttons.
    std::string_view keys[3];
    // The text key of the action's description in the settings' list.
    std::string_view textKey;
};

std::span<const PlayBinding> PlayBindings();
const PlayBinding& BindingOf(PlayAction action);
bool ActionPressed(const vg::Input& input, PlayAction action);
bool ActionHeld(const vg::Input& input, PlayAction action);

}  // namespace veldgrim
