/*
 * Translates keys and controller input into pointer events on vg::Input. Each Update first adopts
 * a pointer position set by someone else, then settles what the previous frame left open, a
 * release or a jump, and only then looks at the new input. Movement, jumps and item selection come
 * before the press. Positions go out through Feed, which remembers the last one sent in _Fed; a
 * pointer found anywhere else was moved by another device.
 */
#include "game/input/virtual_cursor.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "game/input/hotspot_cycle.hpp"
#include "game/input/play_bindings.hpp"
#include "game/interaction/interaction_button.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/ui/ui_controller.hpp"

namespace veldgrim {
namespace {

// Stick deflections up to this length count as none, both when looking for input and when moving.
constexpr float kStickDeadZone = 0.2f;

// Gives -1, 0 or 1 on each axis, with y growing downwards: right and up together give (1, -1), and
// opposite keys cancel out. `pressed` chooses between new presses and keys being held.
glm::vec2 Direction(const vg::Input& input, bool pressed) {
    auto on = [&](PlayAction a) {
        return pressed ? ActionPressed(input, a) : ActionHeld(input, a);
    };
    return {
        (on(PlayAction::CursorRight) ? 1.0f : 0.0f) - (on(PlayAction::CursorLeft) ? 1.0f : 0.0f),
        (on(PlayAction::CursorDown) ? 1.0f : 0.0f) - (on(PlayAction::CursorUp) ? 1.0f : 0.0f)};
}

bool AnyActionPressed(const vg::Input& input) {
    for (const PlayBinding& binding : PlayBindings())
        if (ActionPressed(input, binding.action)) return true;
    return input.KeyPressed("Pad B") || glm::length(input.Stick()) > kStickDeadZone;
}

}  // namespace

void VirtualCursor::Update() {
    vg::World& world = GetWorld();
    vg::Input& input = world.GetInput();
    // A mouse or a finger took the pointer elsewhere: start from there.
    if (input.PointerPosition() != _Fed) {
        _Position = input.PointerPosition();
        // A negative _Fed means nothing was fed yet. The first Update then takes over the position
        // but keeps a jump made before it.
        if (_Fed.x >= 0.0f) {
            _Current.Reset();
            _Jumped = false;
        }
        _Fed = _Position;
    }
    // Stands before the early return below, because the release is due even when no key is touched
    // in this frame.
    if (_ReleaseNext) {
        _ReleaseNext = false;
        input.PointerUp(_Position);
    }
    // The point was kept in world units since its place on screen changes as the camera scrolls;
    // it is converted with the camera as it stands now.
    if (_JumpPending) {
        _JumpPending = false;
        if (const vg::Camera* camera = vg::Camera::Main(world)) {
            const glm::vec3 s = camera->WorldToScreenPoint({_JumpWorld, 0.0f});
            Feed(input, {s.x, s.y});
        }
    }
    // _UseHeld keeps the frame going without any input, so that PressAndRelease notices the use
    // button being let go. Otherwise the pointer would stay down.
    if (!AnyActionPressed(input) && !_UseHeld && Direction(input, false) == glm::vec2(0.0f)) return;
    input.SetPointerTouch(false);

    // Moves and jumps come before PressAndRelease, so a press in the same frame uses the position
    // they have fed.
    Move(input);
    if (ActionPressed(input, PlayAction::NextObject)) Cycle(1);
    if (ActionPressed(input, PlayAction::PreviousObject)) Cycle(-1);
    if (ActionPressed(input, PlayAction::NextItem)) SelectItem(1);
    if (ActionPressed(input, PlayAction::PreviousItem)) SelectItem(-1);
    if (ActionPressed(input, PlayAction::Hint)) AskForHint();
    if (ActionPressed(input, PlayAction::Pause)) Pause();
    if (input.KeyPressed("Pad B")) {
        input.KeyDown("Escape");
        input.KeyUp("Escape");
    }
    PressAndRelease(input);
}

void VirtualCursor::Move(vg::Input& input) {
    vg::World& world = GetWorld();
    const glm::vec2 screen(world.App().ScreenSize());
    glm::vec2 stick = input.Stick();
    if (glm::length(stick) <= kStickDeadZone) stick = glm::vec2(0.0f);
    const glm::vec2 held = Direction(input, false) + stick;
    const glm::vec2 step = Direction(input, true);
    if (held == glm::vec2(0.0f) && step == glm::vec2(0.0f)) return;
    // Unscaled time, so the cursor still moves while the game is paused.
    const float dt = world.GetTime().unscaledDeltaTime;
    // Both axes scale with the screen height, which makes the speed equal in all directions. At
    // height 1000 with Speed 0.9, Step 0.03 and a frame of 0.02 seconds, a held key moves 18
    // pixels, and the frame of its press adds 30.
    const glm::vec2 offset = (held * Speed * dt + step * Step) * screen.y;
    _Current.Reset();
    _Jumped = false;
    Feed(input, glm::clamp(_Position + offset, glm::vec2(0.0f), screen - 1.0f));
}

void VirtualCursor::PressAndRelease(vg::Input& input) {
    if (ActionPressed(input, PlayAction::Hold)) {
        // A toggle: one press puts the pointer down, the next lifts it, and movement in between
        // drags.
        _Holding = !_Holding;
        if (_Holding)
            input.PointerDown(_Position);
        else
            input.PointerUp(_Position);
        return;
    }
    const bool useItem = ActionPressed(input, PlayAction::UseItem);
    if (ActionPressed(input, PlayAction::Use)) {
        // A plain use: the object's own reaction, not the selected item's.
        if (Inventory* inventory = GetWorld().FindObjectOfType<Inventory>())
            inventory->UnselectInventory();
    } else if (!useItem) {
        if (!_UseHeld || ActionHeld(input, PlayAction::Use)) return;
        // The use button was let go (a controller's A, a held Return): the press ends.
        _UseHeld = false;
        input.PointerUp(_Position);
        return;
    }
    // Hold already has the pointer down, so no second press is sent.
    if (_Holding) return;
    input.PointerDown(_Position);
    // Held, it drags; tapped, it is released on the next frame.
    _UseHeld = !useItem && ActionHeld(input, PlayAction::Use);
    _ReleaseNext = !_UseHeld;
}

void VirtualCursor::Cycle(int direction) {
    vg::World& world = GetWorld();
    const std::vector<Hotspot> hotspots = CollectHotspots(world);
    if (hotspots.empty()) return;
    const auto at = std::find_if(hotspots.begin(), hotspots.end(), [&](const Hotspot& h) {
        return h.object.Get() == _Current.Get();
    });
    const int count = static_cast<int>(hotspots.size());
    int index = 0;
    // Adding count keeps the remainder from going negative: with 5 hotspots, one back from index 0
    // is (0 - 1 + 5) % 5 = 4. Testing _Current keeps an empty reference from matching a hotspot
    // whose own object is gone.
    if (at != hotspots.end() && _Current) {
        index = (static_cast<int>(at - hotspots.begin()) + direction + count) % count;
    } else if (_Jumped) {
        // The object is gone (taken, used up): go on from where it was.
        const auto after = std::find_if(hotspots.begin(), hotspots.end(), [&](const Hotspot& h) {
            return h.widget == _LastWidget && h.point.x > _LastPoint.x;
        });
        // If none lies further right, the search gives count, which wraps to 0. With hotspots at x
        // 2, 5 and 9 and the lost one at 4, the search finds 5: forward goes there, backward to 2.
        index = static_cast<int>(after - hotspots.begin()) % count;
        if (direction < 0) index = (index - 1 + count) % count;
    } else if (direction < 0) {
        index = count - 1;
    }
    const Hotspot& next = hotspots[static_cast<std::size_t>(index)];
    _Current = next.object;
    _Jumped = true;
    _LastPoint = next.point;
    _LastWidget = next.widget;
    vg::Input& input = world.GetInput();
    // A widget's point is already in screen pixels; the others are world points and need the
    // camera.
    if (next.widget) {
        Feed(input, next.point);
        return;
    }
    // The camera has just been moved, so the cursor is fed in the next Update instead.
    if (Bring(next.point)) {
        _JumpPending = true;
        _JumpWorld = next.point;
        return;
    }
    if (const vg::Camera* camera = vg::Camera::Main(world)) {
        const glm::vec3 s = camera->WorldToScreenPoint({next.point, 0.0f});
        Feed(input, {s.x, s.y});
    }
}

bool VirtualCursor::Bring(glm::vec2 world) {
    vg::Camera* camera = vg::Camera::Main(GetWorld());
    if (!camera) return false;
    vg::Transform& transform = camera->GetTransform();
    glm::vec3 position = transform.Position();
    const float halfWidth = camera->OrthographicSize * camera->Aspect();
    // A little inside the edge, so the name beside the cursor has room.
    const float margin = halfWidth * 0.1f;
    // With a half width of 10 and the camera at 0, the margin is 1 and points from -9 to 9 leave
    // the camera alone. A point at 12 centres it on 12; the height never changes.
    if (world.x >= position.x - halfWidth + margin && world.x <= position.x + halfWidth - margin)
        return false;
    position.x = world.x;
    transform.SetPosition(position);
    return true;
}

void VirtualCursor::SelectItem(int direction) {
    Inventory* inventory = GetWorld().FindObjectOfType<Inventory>();
    if (!inventory) return;
    std::vector<InventoryInput*> icons;
    // Only icons on show are collected, so the indices below skip hidden and inactive items.
    for (const ItemInstance& item : inventory->Items)
        if (InventoryInput* icon = item.InvInput.Get();
            icon && icon->Object().ActiveInHierarchy() && !item.Def.HideInGUI)
            icons.push_back(icon);
    if (icons.empty()) return;
    const int count = static_cast<int>(icons.size());
    int selected = -1;
    for (int i = 0; i < count; ++i)
        if (icons[static_cast<std::size_t>(i)]->Select()) selected = i;
    // Past either end nothing is selected, so a plain use is one press away.
    const int next = selected < 0 ? (direction > 0 ? 0 : count - 1) : selected + direction;
    // With three icons, going forward from index 2 gives 3 and clears the selection. The next
    // press forward then starts at 0, one backward at 2.
    if (next < 0 || next >= count) {
        inventory->UnselectInventory();
        return;
    }
    icons[static_cast<std::size_t>(next)]->SelectItem();
}

void VirtualCursor::AskForHint() {
    if (InteractionButton* hint = GetWorld().FindObjectOfType<InteractionButton>()) hint->OnClick();
}

void VirtualCursor::Pause() {
    UIController* ui = GetWorld().FindObjectOfType<UIController>();
    if (!ui || ui->MainMenu) return;
    // An open panel is closed. Otherwise the game is paused only while time runs, so nothing
    // happens when something else, such as the swipe tutorial, has stopped it.
    const vg::SceneObject* panel = ui->PausePanel.Get();
    if (panel && panel->ActiveInHierarchy())
        ui->UnPause(false);
    else if (GetWorld().GetTime().timeScale > 0.0f)
        ui->Pause();
}

void VirtualCursor::Feed(vg::Input& input, glm::vec2 screen) {
    // Both are set together, so the next Update does not take this move for another device's.
    _Position = _Fed = screen;
    input.PointerMove(screen);
}

}  // namespace veldgrim

using veldgrim::VirtualCursor;

VG_COMPONENT(VirtualCursor, vg::Component) {
    t.Field("Speed", &VirtualCursor::Speed);
    t.Field("Step", &VirtualCursor::Step);
}
