/*
 * On each enable, writes "Version: " followed by the application's version into the referenced
 * text, and does nothing when the reference yields none.
 */
#include "game/core/helpers/version_component.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

void VersionComponent::OnEnable() {
    if (vg::Text* text = _VersionText.Get())
        text->SetContent("Version: " + GetWorld().App().Version());
}

}  // namespace veldgrim

using veldgrim::VersionComponent;

VG_COMPONENT(VersionComponent, vg::Component) {
    t.Field("_VersionText", &VersionComponent::_VersionText);
}
