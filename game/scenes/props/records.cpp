/*
 * Registers components that hold data and no behaviour; the markers at the end have no fields,
 * since being on an object is all they can tell.
 */
#include "game/scenes/props/records.hpp"

#include "engine/core/fields.hpp"

namespace veldgrim {

VG_COMPONENT(MyObject, vg::Component) { t.Field("Target", &MyObject::Target); }
VG_COMPONENT(ConnectionDuo, vg::Component) {
    t.Field("First", &ConnectionDuo::First);
    t.Field("Second", &ConnectionDuo::Second);
}
VG_COMPONENT(ParticleOriginalcheck, vg::Component) {
    t.Field("Original", &ParticleOriginalcheck::Original);
}
VG_COMPONENT(Backup2, vg::Component) {}
VG_COMPONENT(Backup3, vg::Component) {}
VG_COMPONENT(Backup4, vg::Component) {}
VG_COMPONENT(Backup5, vg::Component) {}

}  // namespace veldgrim
