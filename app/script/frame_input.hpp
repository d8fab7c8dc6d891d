#pragma once

#include <string>
#include <variant>
#include <vector>

#include "app/script/script_command.hpp"

namespace vg::app {

enum class PointerEventKind { None, Press, Move, Release };

struct PointerEvent {
    PointerEventKind kind = PointerEventKind::None;
    float x = 0.0f;  // screen pixels
    float y = 0.0f;
};

// Script commands that take no frame of their own; the runner carries them out before the frame.
using InstantAction =
    std::variant<TapWorldCommand, AnswerDialogCommand, TuneCommand, ScreenshotCommand, DumpCommand>;

struct ScriptInstant {
    int line = 0;
    InstantAction action;
};

// What the script asks of one frame.
struct FrameInput {
    std::vector<ScriptInstant> instants;  // in script order, before the frame runs
    PointerEvent pointer;
    std::vector<std::string> keys;  // keys pressed this frame
    int line = 0;  // line of the command behind the pointer event or keys; 0 if idle
};

}  // namespace vg::app
