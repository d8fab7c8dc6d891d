/*
 * Registers the log's methods under the names that animation events call, so a fired event ends up
 * in `calls`.
 */
#include "anim_test_support.hpp"

#include "engine/core/fields.hpp"

namespace vg::test {

VG_COMPONENT(AnimEventLog, vg::Component) {
    t.Method("Mark", &AnimEventLog::Mark);
    t.Method("Ping", &AnimEventLog::Ping);
    t.Method("Count", &AnimEventLog::Count);
    t.Method("Scale", &AnimEventLog::Scale);
    t.Method("PlayLoop", &AnimEventLog::PlayLoop);
}

}  // namespace vg::test
