/*
 * Turns script commands into per-frame input for a fixed frame time. Instant commands are attached
 * to a frame, while the others span a computed number of frames. Next starts commands until one
 * occupies the frame, then fills it according to how far that command has run. A world tap breaks
 * this path: its frame must go through InjectTap before Next is called again, and the queued
 * release then takes a whole frame of its own.
 */
#include "app/script/script_player.hpp"

#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace vg::app {

namespace {

// Merges lambdas into one visitor. A lambda for an exact type wins over the generic auto one,
// which therefore catches just the commands not listed.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// Gives a copy of the command, or nothing when it needs frames. A command type missing both here
// and in FrameLength would count as zero frames and be skipped silently.
std::optional<InstantAction> AsInstant(const ScriptAction& action) {
    return std::visit(
        [](const auto& command) -> std::optional<InstantAction> {
            using T = std::decay_t<decltype(command)>;
            if constexpr (std::is_same_v<T, TapWorldCommand> ||
                          std::is_same_v<T, AnswerDialogCommand> ||
                          std::is_same_v<T, TuneCommand> || std::is_same_v<T, ScreenshotCommand> ||
                          std::is_same_v<T, DumpCommand>) {
                return InstantAction{command};
            } else {
                return std::nullopt;
            }
        },
        action);
}

// Frames a non-instant command spans; instants span none.
std::int64_t FrameLength(const ScriptAction& action, double dt) {
    // A drag of 0.1 s at 0.02 s takes 5 moves plus the press and the release, so 7 frames.
    return std::visit(
        Overloaded{
            [dt](const WaitCommand& c) { return FramesForSeconds(c.seconds, dt); },
            [](const FramesCommand& c) { return c.count; },
            [](const TapCommand&) -> std::int64_t { return 2; },
            [dt](const DragCommand& c) { return FramesForSeconds(c.seconds, dt) + 2; },
            [](const PressCommand&) -> std::int64_t { return 1; },
            [](const MoveCommand&) -> std::int64_t { return 1; },
            [](const ReleaseCommand&) -> std::int64_t { return 1; },
            [](const KeyCommand&) -> std::int64_t { return 1; },
            [](const auto&) -> std::int64_t { return 0; },
        },
        action);
}

PointerEvent Pointer(PointerEventKind kind, float x, float y) { return PointerEvent{kind, x, y}; }

float Lerp(float from, float to, double t) {
    return static_cast<float>(from + (static_cast<double>(to) - from) * t);
}

// Fills frame `index` (0-based) of a command of `length` frames.
void FillFrame(const ScriptAction& action, std::int64_t index, std::int64_t length,
               FrameInput& frame) {
    std::visit(Overloaded{
                   [&](const TapCommand& c) {
                       frame.pointer =
                           Pointer(index == 0 ? PointerEventKind::Press : PointerEventKind::Release,
                                   c.x, c.y);
                   },
                   [&](const DragCommand& c) {
                       // Index 0 presses, 1 to moves move, moves + 1 releases. With 3 moves from x
                       // 0 to 9 the pointer visits 0, 3, 6, 9 and releases at 9. With no moves,
                       // index 1 is already the release and the division is never reached.
                       const std::int64_t moves = length - 2;
                       if (index == 0) {
                           frame.pointer = Pointer(PointerEventKind::Press, c.x1, c.y1);
                       } else if (index > moves) {
                           frame.pointer = Pointer(PointerEventKind::Release, c.x2, c.y2);
                       } else if (index == moves) {
                           // Uses the end point itself, so rounding in Lerp cannot leave the last
                           // move slightly off.
                           frame.pointer = Pointer(PointerEventKind::Move, c.x2, c.y2);
                       } else {
                           const double t = static_cast<double>(index) / static_cast<double>(moves);
                           frame.pointer = Pointer(PointerEventKind::Move, Lerp(c.x1, c.x2, t),
                                                   Lerp(c.y1, c.y2, t));
                       }
                   },
                   [&](const PressCommand& c) {
                       frame.pointer = Pointer(PointerEventKind::Press, c.x, c.y);
                   },
                   [&](const MoveCommand& c) {
                       frame.pointer = Pointer(PointerEventKind::Move, c.x, c.y);
                   },
                   [&](const ReleaseCommand& c) {
                       frame.pointer = Pointer(PointerEventKind::Release, c.x, c.y);
                   },
                   [&](const KeyCommand& c) { frame.keys.push_back(c.name); },
                   [](const auto&) {},
               },
               action);
}

}  // namespace

std::int64_t FramesForSeconds(double seconds, double frameSeconds) {
    // Far beyond any run; keeps the conversion to an integer defined.
    constexpr double kMaxFrames = 1e15;
    const double frames = seconds / frameSeconds;
    // The negated comparison also catches NaN, which a plain >= test would let through.
    if (!(frames < kMaxFrames)) return static_cast<std::int64_t>(kMaxFrames);
    const double nearest = std::round(frames);
    // The tolerance grows with the count: one part in 1e9, and at least 1e-9 frames. A quotient of
    // 2.5 is outside it and rounds up to 3.
    if (std::fabs(frames - nearest) <= 1e-9 * std::fmax(1.0, nearest)) {
        return static_cast<std::int64_t>(nearest);
    }
    return static_cast<std::int64_t>(std::ceil(frames));
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, double frameSeconds)
    : commands_(std::move(commands)), frameSeconds_(frameSeconds) {
    // Must precede SkipEmptyCommands, which may divide by the frame time.
    if (!std::isfinite(frameSeconds) || frameSeconds <= 0.0) {
        throw std::invalid_argument("the frame time must be a positive number of seconds");
    }
    SkipEmptyCommands();
}

bool ScriptPlayer::Done() const {
    return !injectedRelease_ && !Active() && next_ == commands_.size();
}

void ScriptPlayer::Next(FrameInput& frame) {
    frame = FrameInput{};
    // The release owns this frame: no instant or later command starts until the next call.
    if (injectedRelease_) {
        frame = std::move(*injectedRelease_);
        injectedRelease_.reset();
        SkipEmptyCommands();
        return;
    }
    // Instants collect in script order until a command with frames becomes active; a zero-length
    // command leaves Active false, so the loop passes over it.
    while (!Active() && next_ < commands_.size()) {
        const ScriptCommand& command = commands_[next_++];
        if (auto instant = AsInstant(command.action)) {
            const bool tapWorld = std::holds_alternative<TapWorldCommand>(*instant);
            frame.instants.push_back(ScriptInstant{command.line, std::move(*instant)});
            if (tapWorld) {
                SkipEmptyCommands();
                return;
            }
            continue;
        }
        active_ = next_ - 1;
        activeFrame_ = 0;
        activeLength_ = FrameLength(command.action, frameSeconds_);
    }
    // Still false when the script has run out, and the frame then carries only its instants.
    if (Active()) {
        const ScriptCommand& command = commands_[active_];
        FillFrame(command.action, activeFrame_, activeLength_, frame);
        if (frame.pointer.kind != PointerEventKind::None || !frame.keys.empty()) {
            frame.line = command.line;
        }
        ++activeFrame_;
    }
    SkipEmptyCommands();
}

void ScriptPlayer::InjectTap(FrameInput& frame, float screenX, float screenY) {
    if (frame.pointer.kind != PointerEventKind::None || injectedRelease_) {
        throw std::logic_error("InjectTap needs a frame whose pointer is free");
    }
    // Next stops at the first TapWorld, so a frame it filled holds at most one.
    int line = 0;
    for (const ScriptInstant& instant : frame.instants) {
        if (std::holds_alternative<TapWorldCommand>(instant.action)) line = instant.line;
    }
    frame.pointer = Pointer(PointerEventKind::Press, screenX, screenY);
    frame.line = line;
    FrameInput release;
    release.pointer = Pointer(PointerEventKind::Release, screenX, screenY);
    release.line = line;
    // Keeps Done false until the release is handed out, even when the tap was the last command.
    injectedRelease_ = std::move(release);
}

// Passes commands that produce no frame, so a trailing zero-length wait does not cost an extra
// idle frame before Done. Instants also have length 0 but must stay, since they still need a frame
// to ride on.
void ScriptPlayer::SkipEmptyCommands() {
    if (Active()) return;
    while (next_ < commands_.size() && !AsInstant(commands_[next_].action) &&
           FrameLength(commands_[next_].action, frameSeconds_) == 0) {
        ++next_;
    }
}

}  // namespace vg::app
