#pragma once
// Owns the cursor pictures and switches the system cursor between them. A picture drawn in
// software is an image widget that follows the pointer (it shows in screenshots and hides for a
// finger); the system cursor is hidden meanwhile.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "game/input/cursor_type.hpp"

namespace vg {
class Image;
}  // namespace vg

namespace veldgrim {

class HardwarePointer : public vg::Component {
  public:
    // Sets the system cursor to the one picture of `type`; nothing when it shows already. A type
    // without a picture, or with several, is an error of the scene data: it is logged and the
    // cursor stays as it was.
    void SetCursor(CursorType type);
    CursorType CurrentCursor() const { return _CurrentCursor; }
    // Drawn in place of the current picture while set (the selected item's icon); none restores
    // the picture. Needs the software image.
    void SetOverride(vg::SpritePtr picture);
    // The sprite the software image shows now; none while the system cursor is in use.
    vg::SpritePtr DrawnPicture() const;
    // The software image is on screen (not under a finger, not while the system cursor shows).
    bool SoftwareImageShown() const;

    bool Visible() const;
    void SetVisible(bool visible);
    CursorLockMode LockState() const { return _LockState; }
    // The platform only confines the cursor to the window; a locked cursor is confined as well.
    void SetLockState(CursorLockMode mode);

    template <class Visit>
    static void DescribeAuthored(Visit&& visit) {
        visit("_CurrentCursor", &HardwarePointer::_CurrentCursor);
        visit("_CustomCursors", &HardwarePointer::_CustomCursors);
        visit("_SoftwareImage", &HardwarePointer::_SoftwareImage);
    }

    // Keeps the software image on the pointer.
    void LateUpdate() override;

  private:
    void ShowSoftware(vg::SpritePtr picture, glm::vec2 hotspot);
    CursorType _CurrentCursor = CursorType::None;
    std::vector<CustomCursor> _CustomCursors;
    CursorLockMode _LockState = CursorLockMode::None;
    // The widget that draws software pictures; without one every picture goes to the system.
    vg::Ref<vg::Image> _SoftwareImage;
    vg::SpritePtr _Picture, _Override;
    glm::vec2 _Hotspot{0.0f};
};

}  // namespace veldgrim
