#pragma once

namespace vg {

// Which of a frame's pointer positions a question is about: where the pointer is, or where this
// frame's press or release happened (a tap can arrive with a jump, all in one frame).
enum class PointerMoment { Now, Press, Release };

}  // namespace vg
