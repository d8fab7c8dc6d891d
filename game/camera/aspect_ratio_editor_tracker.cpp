// A marker the scene editor looks for; it does nothing in play, but scenes that carry it load.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace veldgrim {

class AspectRatioEditorTracker : public vg::Component {};

}  // namespace veldgrim

using veldgrim::AspectRatioEditorTracker;

VG_COMPONENT(AspectRatioEditorTracker, vg::Component) {}
