/*
 * Forwards calls made by name to the world, queuing a scene by index or quitting the app, and
 * registers both methods below.
 */
#include "engine/core/scene_switch.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"

namespace vg {

void SceneSwitch::Load(int index) { GetWorld().Scenes().LoadScene(index); }

void SceneSwitch::Quit() { GetWorld().App().Quit(); }

}  // namespace vg

using vg::SceneSwitch;

VG_COMPONENT(SceneSwitch, vg::Component) {
    t.Method("Load", &SceneSwitch::Load);
    t.Method("Quit", &SceneSwitch::Quit);
}
