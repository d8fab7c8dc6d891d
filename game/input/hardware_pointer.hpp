#pragma once
// Owns the cursor pictures and switches the system cursor between them.
#include <vector>

#include "engine/core/component.hpp"
#include "game/input/cursor_type.hpp"

namespace veldgrim {

class HardwarePointer : public vg::Component {
  public:
    // Sets the system cursor to the one picture of `type`; nothing when it shows already. A type
    // without a picture, or with several, is an error of the scene data: it is logged and the
    // cursor stays as it was.
    void SetCursor(CursorType type);
    CursorType CurrentCursor() const { return _CurrentCursor; }

    bool Visible() const;
    void SetVisible(bool visible);
    CursorLockMode LockState() const { return _LockState; }
    // The platform only confines the cursor to the window; a locked cursor is confined as well.
    void SetLockState(CursorLockMode mode);

    template <class Visit>
    static void DescribeAuthored(Visit&& visit) {
        visit("_CurrentCursor", &HardwarePointer::_CurrentCursor);
        visit("_CustomCursors", &HardwarePointer::_CustomCursors);
    }

  private:
    CursorType _CurrentCursor = CursorType::None;
    std::vector<CustomCursor> _CustomCursors;
    CursorLockMode _LockState = CursorLockMode::None;
};

}  // namespace veldgrim
