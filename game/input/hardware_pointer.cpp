/*
 * Picks the cursor picture for a requested type and puts it on screen by one of two routes: the
 * system cursor, or an image widget placed on the pointer once a frame. SetCursor chooses the
 * route, and ShowSoftware stores the software picture, whose presence decides whether the system
 * cursor is hidden. LateUpdate then reads that picture, the override and the hotspot to size and
 * place the widget. An override takes effect only while a software picture is set.
 */
#include "game/input/hardware_pointer.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace veldgrim {
namespace {

std::string TypeName(CursorType type) {
    const vg::Json name = vg::FieldTraits<CursorType>::Write(type, vg::DumpContext());
    return name.is_string() ? name.get<std::string>() : name.dump();
}

}  // namespace

// The type is recorded only after a picture was found, so a failed request leaves the state
// untouched, and asking again searches and logs again.
void HardwarePointer::SetCursor(CursorType type) {
    if (type == _CurrentCursor) return;
    const auto matches = std::count_if(_CustomCursors.begin(), _CustomCursors.end(),
                                       [type](const CustomCursor& c) { return c.Type == type; });
    if (matches != 1) {
        // A throw would end the frame loop; the scene data is at fault, so say where.
        vg::log::Error(matches == 0 ? "Could not find custom cursor with type " + TypeName(type) +
                                          " (HardwarePointer on '" + Object().Name() + "')"
                                    : "HardwarePointer on '" + Object().Name() + "' has " +
                                          std::to_string(matches) + " custom cursors with type " +
                                          TypeName(type) + "; the scene data must give one");
        return;
    }
    const auto cursor = std::find_if(_CustomCursors.begin(), _CustomCursors.end(),
                                     [type](const CustomCursor& c) { return c.Type == type; });
    if (cursor->CursorMode == CursorMode::ForceSoftware && _SoftwareImage) {
        ShowSoftware(vg::SpriteLibrary::Of(GetWorld()).Load(cursor->Texture), cursor->Hotspot);
    } else {
        // Dropping the software picture also brings the system cursor back if it was hidden for
        // one.
        ShowSoftware(nullptr, glm::vec2(0.0f));
        GetWorld().App().SetCursorImage(cursor->Texture, cursor->Hotspot);
    }
    _CurrentCursor = type;
}

void HardwarePointer::ShowSoftware(vg::SpritePtr picture, glm::vec2 hotspot) {
    const bool wasSoftware = _Picture != nullptr;
    _Picture = std::move(picture);
    _Hotspot = hotspot;
    // Visibility changes only when the route changes. Going from one system picture to another
    // therefore keeps whatever an outside SetVisible call asked for.
    if (wasSoftware != (_Picture != nullptr)) SetVisible(_Picture == nullptr);
}

void HardwarePointer::SetOverride(vg::SpritePtr picture) { _Override = std::move(picture); }

vg::SpritePtr HardwarePointer::DrawnPicture() const {
    if (!_SoftwareImage || !_Picture) return nullptr;
    return _Override ? _Override : _Picture;
}

// Tells what the last LateUpdate left on screen, and an inactive parent counts as hidden.
// DrawnPicture ignores both touch and parents.
bool HardwarePointer::SoftwareImageShown() const {
    const vg::Image* image = _SoftwareImage.Get();
    return image && image->Object().ActiveInHierarchy();
}

void HardwarePointer::LateUpdate() {
    vg::Image* image = _SoftwareImage.Get();
    if (!image) return;
    const vg::Input& input = GetWorld().GetInput();
    vg::SpritePtr picture = DrawnPicture();
    const bool shown = picture && !input.PointerIsTouch();
    if (image->Object().ActiveSelf() != shown) image->Object().SetActive(shown);
    if (!shown) return;
    auto* rect = image->GetComponent<vg::RectTransform>();
    if (!rect) return;
    image->SetSprite(picture);
    // The picture is not null here, so an unset override cannot match.
    if (picture == _Override) {
        // An item's icon is held by its middle, a little larger than a cursor.
        rect->SizeDelta = glm::vec2(56.0f);
        rect->Pivot = glm::vec2(0.5f);
    } else {
        const glm::vec2 size(static_cast<float>(picture->Rect().width),
                             static_cast<float>(picture->Rect().height));
        rect->SizeDelta = size;
        // The hotspot counts down from the picture's top while the pivot counts up from its
        // bottom, hence the flip. A 32 by 32 picture with hotspot (8, 4) gets pivot (0.25, 0.875),
        // which puts that pixel on the pointer.
        rect->Pivot = {_Hotspot.x / size.x, 1.0f - _Hotspot.y / size.y};
    }
    glm::vec2 anchored;
    // When the pointer cannot be mapped into the parent, the widget keeps its last position.
    if (rect->AnchoredPositionAt(input.PointerPosition(), anchored))
        rect->AnchoredPosition = anchored;
}

bool HardwarePointer::Visible() const { return GetWorld().App().CursorVisible(); }

void HardwarePointer::SetVisible(bool visible) { GetWorld().App().SetCursorVisible(visible); }

void HardwarePointer::SetLockState(CursorLockMode mode) {
    _LockState = mode;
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
