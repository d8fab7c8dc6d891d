/*
 * Registers the field names of the font table and its entries; there is no logic here.
 */
#include "game/audio/localization_variables.hpp"

#include "engine/core/fields.hpp"

using veldgrim::LocalizationVariables;
using veldgrim::Setting;

// Registered too, because Settings holds these records.
VG_RECORD(Setting) {
    t.Field("MyTotalId", &Setting::MyTotalId);
    t.Field("MyFontSize", &Setting::MyFontSize);
    t.Field("MyFont", &Setting::MyFont);
}

VG_COMPONENT(LocalizationVariables, vg::Component) {
    t.Field("Settings", &LocalizationVariables::Settings);
}
