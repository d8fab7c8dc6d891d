/*
 * Puts the chosen cursor picture, its visibility and its hold through to the application.
 * SetCursor turns a type into the one matching entry of _CustomCursors and remembers it in
 * _CurrentCursor, which keeps repeated requests from reaching the application. Visibility is not
 * stored here but read from the application each time, so it cannot get out of step.
 */
#include "game/input/hardware_pointer.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {
namespace {

// Takes the name from the field traits, so messages spell a type as VG_ENUM_NAMES does, such as
// "PickUpActive". If the traits give something other than a string, its JSON text is used.
std::string TypeName(CursorType type) {
    const vg::Json name = vg::FieldTraits<CursorType>::Write(type, vg::DumpContext());
    return name.is_string() ? name.get<std::string>() : name.dump();
}

}  // namespace

void HardwarePointer::SetCursor(CursorType type) {
    // The cursor controller asks every frame, so an unchanged type must cost nothing.
    if (type == _CurrentCursor) return;
    // Counting tells a missing entry from a doubled one: 0 and 2 matches get different messages,
    // and both keep the present cursor.
    const auto matches = std::count_if(_CustomCursors.begin(), _CustomCursors.end(),
                                       [type](const CustomCursor& c) { return c.Type == type; });
    if (matches != 1) {
        // A throw would end the frame loop; the scene data is at fault, so say where.
        vg::log::Error(matches == 0 ? "Could not find custom cursor with type " + TypeName(type) +
                                          " (HardwarePointer on '" + Object().Name() + "')"
                                    : "HardwarePointer on '" + Object().Name() + "' has " +
                                          std::to_string(matches) + " custom cursors with type " +
                                          TypeName(type) + "; the scene data must give one");
        // _CurrentCursor stays as it was, so asking for the same type again searches and reports
        // again.
        return;
    }
    // The count above was exactly one, so this search cannot reach the end.
    const auto cursor = std::find_if(_CustomCursors.begin(), _CustomCursors.end(),
                                     [type](const CustomCursor& c) { return c.Type == type; });
    GetWorld().App().SetCursorImage(cursor->Texture, cursor->Hotspot);
    _CurrentCursor = type;
}

bool HardwarePointer::Visible() const { return GetWorld().App().CursorVisible(); }

void HardwarePointer::SetVisible(bool visible) { GetWorld().App().SetCursorVisible(visible); }

void HardwarePointer::SetLockState(CursorLockMode mode) {
    _LockState = mode;
    // Every mode except None confines the cursor; the exact mode is kept only in _LockState.
    GetWorld().App().SetCursorConfined(mode != CursorLockMode::None);
}

}  // namespace veldgrim

using veldgrim::CustomCursor;
using veldgrim::HardwarePointer;

VG_RECORD(CustomCursor) {
    t.Field("Name", &CustomCursor::Name);
    t.Field("Type", &CustomCursor::Type);
    t.Field("Texture", &CustomCursor::Texture);
    t.Field("Hotspot", &CustomCursor::Hotspot);
    t.Field("CursorMode", &CustomCursor::CursorMode);
}

VG_COMPONENT(HardwarePointer, vg::Component) {
    HardwarePointer::DescribeAuthored(
        [&t](std::string_view name, auto member) { t.Field(std::string(name), member); });
}
