#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/script/frame_input.hpp"
#include "app/script/script_command.hpp"

namespace vg::app {

// Steps through a parsed script one frame at a time for a fixed frame time:
//   tap          press this frame, release the next
//   drag         press, ceil(SECONDS/dt) moves along the line, release at the end point
//   wait S       ceil(S/dt) idle frames; frames N: N idle frames
//   press, move, release, key: one frame each
// Instant commands ride on the next frame. A TapWorld instant ends its frame's instants and
// leaves its pointer free: the runner converts the point and calls InjectTap on that frame.
// Instants at the very end of the script ride on one last idle frame.
class ScriptPlayer {
  public:
    // Throws std::invalid_argument unless frameSeconds is finite and positive.
    ScriptPlayer(std::vector<ScriptCommand> commands, double frameSeconds);

    bool Done() const;

    // Fills the coming frame; after Done() the frame is idle.
    void Next(FrameInput& frame);

    // Turns the frame carrying a TapWorld into the press at the converted screen point, and
    // queues the release for the next frame. Throws std::logic_error if the frame's pointer is
    // already taken.
    void InjectTap(FrameInput& frame, float screenX, float screenY);

  private:
    void SkipEmptyCommands();
    bool Active() const { return activeFrame_ < activeLength_; }

    std::vector<ScriptCommand> commands_;
    double frameSeconds_;
    std::size_t next_ = 0;  // next command to start
    std::size_t active_ = 0;
    std::int64_t activeFrame_ = 0;
    std::int64_t activeLength_ = 0;
    std::optional<FrameInput> injectedRelease_;
};

// Frames needed to cover `seconds`: ceil(seconds / dt), forgiving the rounding of the division
// (0.14 s at 0.02 s is 7 frames, though the quotient comes out as 7.000000000000001).
std::int64_t FramesForSeconds(double seconds, double frameSeconds);

}  // namespace vg::app
