/*
 * Binds the recorder's methods to message names, so that a message sent by name ends up as a line
 * in Heard.
 */
#include "tests/game/scenes/characters/message_recorder.hpp"

#include "engine/core/fields.hpp"

namespace veldgrim::test {

VG_COMPONENT(MessageRecorder, vg::Component) {
    // Each string has to match the name senders pass to SendMessage; renaming only the C++ method
    // leaves it unchanged.
    t.Method("SetReadyToGive", &MessageRecorder::SetReadyToGive);
    t.Method("GoToStation", &MessageRecorder::GoToStation);
    t.Method("PickUp", &MessageRecorder::PickUp);
    t.Method("TrapGoesDown", &MessageRecorder::TrapGoesDown);
}

}  // namespace veldgrim::test
