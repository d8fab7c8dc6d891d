/*
 * Turns one pointer's presses, releases and movement into calls on the components of scene
 * objects. Dispatch runs once per frame, from the Input hook or from an earlier query that needs
 * its results, and plays the press, the release and the current position in that order. Each step
 * first moves the pointer, which finds the top hit again and updates hover, and then starts, drags
 * or ends the press. The steps share one PointerEvent, so handlers see the position, delta and
 * drag state of the step being played. Targets are kept in Refs because handlers may destroy them.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>
#include <memory>

#include "engine/core/world.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_group.hpp"

namespace vg {

namespace {

// Whether an object has a live handler of kind H.
template <class H>
bool Handles(const SceneObject& o) {
    if (!o.ActiveInHierarchy()) return false;
    // A disabled handler does not count, so the search in FindHandler climbs past it to the next
    // ancestor.
    for (const auto& c : o.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// The nearest object, from `from` up through its ancestors, with a handler of kind H.
template <class H>
SceneObject* FindHandler(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->GetTransform().Parent())
        if (Handles<H>(*o)) return o;
    return nullptr;
}

// Calls every live handler of kind H on the object; false when it has none.
template <class H, class Call>
bool Send(SceneObject* target, Call call) {
    if (!target || !target->ActiveInHierarchy()) return false;
    // The Ref turns empty when a handler destroys the target, which ends the loop before the
    // object is touched again.
    Ref<SceneObject> alive(target);
    bool handled = false;
    // By index with liveness checks: a handler may add components or destroy things.
    for (size_t i = 0; alive && i < target->Components().size(); ++i) {
        Component* c = target->Components()[i].get();
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) {
            handled = true;
            call(*h);
        }
    }
    return handled;
}

// Delivers to the nearest handling object only; handlers further up get nothing. The object is
// returned so that Press can remember who is owed the release.
template <class H, class Call>
SceneObject* Bubble(SceneObject* from, Call call) {
    SceneObject* target = FindHandler<H>(from);
    if (target) Send<H>(target, call);
    return target;
}

// One of the three kinds is enough to become the drag target; sends for the kinds it lacks find no
// handler and do nothing.
bool HandlesDrag(const SceneObject& o) {
    return Handles<IBeginDragHandler>(o) || Handles<IDragHandler>(o) || Handles<IEndDragHandler>(o);
}

SceneObject* FindDragHandler(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->GetTransform().Parent())
        if (HandlesDrag(*o)) return o;
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::Of(World& world) {
    if (auto* system = world.Service<EventSystem>()) return *system;
    return world.SetService(std::make_shared<EventSystem>(world));
}

EventSystem::EventSystem(World& world) : world_(world) {
    // The hook captures this, so the destructor has to remove it before the object goes away.
    hook_ = world_.AddHook(Phase::Input, [this] { Dispatch(); });
    // Looked up at each call: the physics may outlive this service while the world shuts down.
    PhysicsWorld2D::Of(world).SetPointerBlocked([&world](PointerMoment moment) {
        EventSystem* events = world.Service<EventSystem>();
        return events && events->PointerBlockedThisFrame(moment);
    });
}

EventSystem::~EventSystem() { world_.RemoveHook(hook_); }

std::vector<RaycastHit> EventSystem::RaycastAll(glm::vec2 screen) const {
    std::vector<RaycastHit> hits;
    std::vector<Canvas*> canvases = Canvas::BottomToTop(world_);
    // Canvases come bottom first, so they are walked in reverse; each raycaster already lists its
    // own hits topmost first. The front of the result is therefore the top hit, which TopAt relies
    // on.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        for (const GraphicRaycaster* raycaster : (*it)->Object().GetComponents<GraphicRaycaster>())
            if (raycaster->Enabled()) {
                std::vector<RaycastHit> own = raycaster->Raycast(screen);
                hits.insert(hits.end(), own.begin(), own.end());
            }
    return hits;
}

bool EventSystem::IsPointerOverWidget(glm::vec2 screen) const {
    return !RaycastAll(screen).empty();
}

bool EventSystem::IsPointerOverWidget() const {
    return IsPointerOverWidget(world_.GetInput().PointerPosition());
}

bool EventSystem::PointerBlockedThisFrame(PointerMoment moment) {
    // A caller that asks before the Input hook has run triggers the dispatch itself, so it never
    // reads last frame's flags.
    Dispatch();
    switch (moment) {
        case PointerMoment::Press:
            return overWidgetAtPress_;
        case PointerMoment::Release:
            return overWidgetAtRelease_;
        case PointerMoment::Now:
            break;
    }
    return overWidget_;
}

bool EventSystem::ReleaseEndedWidgetPress() {
    Dispatch();
    return releaseEndedWidgetPress_;
}

void EventSystem::Dispatch() {
    long long frame = world_.GetTime().frameCount;
    if (dispatchedFrame_ == frame) return;
    // Marked before any handler runs, so a handler that asks a question leading back here returns
    // at once instead of sending the events again.
    dispatchedFrame_ = frame;

    // Hit tests use the widgets' rectangles, so pending layout changes have to be settled first.
    LayoutGroup::RebuildAll(world_);
    const Input& input = world_.GetInput();
    // A press and a release each go where they happened, which in a frame with a jump (every
    // touch tap) is not where the pointer was before.
    const bool pressed = input.PointerPressed();
    // While a press is open, a pointer that is no longer held counts as released even if no
    // release was reported; otherwise the press would stay open.
    const bool released =
        pressActive_ || pressed ? input.PointerReleased() || !input.PointerHeld() : false;
    // Decided before any handler runs: a click that closes its panel still was a widget's.
    overWidget_ = IsPointerOverWidget(input.PointerPosition());
    overWidgetAtPress_ = pressed && IsPointerOverWidget(input.PressPosition());
    overWidgetAtRelease_ = input.PointerReleased() && IsPointerOverWidget(input.ReleasePosition());
    releaseEndedWidgetPress_ = false;
    if (pressed) {
        // The old press is closed at the last known position, before the pointer moves to the new
        // press point.
        if (pressActive_) Release(TopAt(event_.position));  // a release we never saw
        MovePointer(input.PressPosition());
        Press(Hovered());
    }
    if (released) {
        // The drag is brought up to the release point before the press ends, so a quick flick of
        // 30 pixels within one frame counts as a drag and not as a click.
        MovePointer(input.ReleasePosition());
        if (pressActive_) MoveDrag();
        if (pressActive_) Release(Hovered());
    }
    MovePointer(input.PointerPosition());
    if (pressActive_) MoveDrag();
}

SceneObject* EventSystem::TopAt(glm::vec2 screen) const {
    std::vector<RaycastHit> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().object.Get();
}

void EventSystem::MovePointer(glm::vec2 position) {
    SceneObject* top = TopAt(position);
    // The delta is measured from the previous step, not the previous frame; a frame with a press
    // and a release has up to three steps.
    event_.delta = position - event_.position;
    event_.position = position;
    event_.hovered.Reset(top);
    UpdateHover(top);
}

void EventSystem::UpdateHover(SceneObject* top) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* o = top; o; o = o->GetTransform().Parent())
        chain.emplace_back(o);
    auto contains = [](const std::vector<Ref<SceneObject>>& list, const SceneObject* o) {
        return std::any_of(list.begin(), list.end(), [o](const auto& r) { return r.Get() == o; });
    };
    // Exits are sent before enters, and objects in both chains get neither: moving between two
    // buttons of one panel leaves the panel entered.
    std::vector<Ref<SceneObject>> previous = std::move(hoverChain_);
    hoverChain_ = chain;
    for (const Ref<SceneObject>& r : previous)
        if (SceneObject* o = r.Get(); o && !contains(chain, o))
            Send<IPointerExitHandler>(o, [this](auto& h) { h.OnPointerExited(event_); });
    for (const Ref<SceneObject>& r : chain)
        if (SceneObject* o = r.Get(); o && !contains(previous, o))
            Send<IPointerEnterHandler>(o, [this](auto& h) { h.OnPointerEntered(event_); });
}

void EventSystem::Press(SceneObject* top) {
    pressActive_ = true;
    pressOnWidget_ = top != nullptr;
    event_.pressPosition = event_.position;
    event_.dragging = false;
    // Reset for each press before the handlers run, so a press handler can turn the threshold off
    // for its own drag only.
    event_.useDragThreshold = true;
    // The drag and click targets are chosen before the press handlers run, so changes those make
    // to the hierarchy do not redirect the gesture.
    event_.dragged.Reset(FindDragHandler(top));
    clickTarget_.Reset(FindHandler<IPointerClickHandler>(top));
    SceneObject* pressed =
        Bubble<IPointerDownHandler>(top, [this](auto& h) { h.OnPointerPressed(event_); });
    // Without a press handler the click handler takes the press, so it still gets the release.
    event_.pressed.Reset(pressed ? pressed : clickTarget_.Get());
}

void EventSystem::MoveDrag() {
    SceneObject* dragged = event_.dragged.Get();
    if (!dragged) return;
    bool moved = event_.delta != glm::vec2(0.0f);
    if (!event_.dragging) {
        float distance = glm::length(event_.position - event_.pressPosition);
        // With the default threshold of 10, a move of (3, 4) is 5 pixels and starts nothing, while
        // (6, 8) is exactly 10 and begins the drag. The test for distance above 0 keeps a
        // threshold of 0 from starting a drag without movement.
        bool start = event_.useDragThreshold ? distance >= dragThreshold_ && distance > 0 : moved;
        if (!start) return;
        event_.dragging = true;
        Send<IBeginDragHandler>(dragged, [this](auto& h) { h.OnBeginDrag(event_); });
        moved = true;  // the move that began the drag is also its first step
    }
    // Checked again because the begin handler may have destroyed the dragged object.
    if (moved && event_.dragged)
        Send<IDragHandler>(event_.dragged.Get(), [this](auto& h) { h.OnDrag(event_); });
}

void EventSystem::Release(SceneObject* top) {
    pressActive_ = false;
    // Recorded before the handlers are called, while the drag flag still tells a tap from a drag.
    releaseEndedWidgetPress_ = pressOnWidget_ && !event_.dragging;
    Send<IPointerUpHandler>(event_.pressed.Get(), [this](auto& h) { h.OnPointerReleased(event_); });
    SceneObject* clickTarget = clickTarget_.Get();
    // The search climbs from the object under the pointer, so a release over a button's label
    // still finds the button and clicks it.
    if (clickTarget && !event_.dragging && FindHandler<IPointerClickHandler>(top) == clickTarget)
        Send<IPointerClickHandler>(clickTarget, [this](auto& h) { h.OnPointerClicked(event_); });
    if (event_.dragging) {
        // The drop goes out before the end of the drag, and the event is cleared only after both,
        // so a drop handler can still read what was dragged.
        Bubble<IDropHandler>(top, [this](auto& h) { h.OnDrop(event_); });
        Send<IEndDragHandler>(event_.dragged.Get(), [this](auto& h) { h.OnEndDrag(event_); });
    }
    event_.pressed.Reset();
    event_.dragged.Reset();
    event_.dragging = false;
    clickTarget_.Reset();
}

}  // namespace vg
