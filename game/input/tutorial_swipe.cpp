/*
 * Plays the swipe tutorial as two routines that run side by side. Driver steps the tweens once a
 * frame, and Tutorial starts them one after another and waits for each to end before the next.
 * They meet in _Tweens, the list of tweens still to be stepped, and in _IsRunning, which keeps
 * Driver looping. Show is the way in and checks the conditions first. Finish is the one way out,
 * for a normal end, a missing camera and a disabled component alike, and it undoes the pause and
 * closes the canvas.
 */
#include "game/input/tutorial_swipe.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/widget_tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_controller.hpp"
#include "game/debug/tuning_options.hpp"
#include "game/input/tutorial_links.hpp"
#include "game/input/tutorial_slide.hpp"

namespace veldgrim {
namespace {

// CameraScrollLimits is no vg::Component itself, so this is a cast across to the other base of the
// implementing object. It gives null for null limits and for an implementer that is not a
// component.
vg::Transform* CameraTransform(CameraScrollLimits* limits) {
    auto* component = dynamic_cast<vg::Component*>(limits);
    return component ? &component->GetTransform() : nullptr;
}

float HalfViewWidth(CameraScrollLimits* limits) {
    auto* component = dynamic_cast<vg::Component*>(limits);
    const vg::Camera* camera = component ? component->GetComponent<vg::Camera>() : nullptr;
    return camera ? camera->HalfExtentsAt(0).x : 0;
}

}  // namespace

// Only a successful search is remembered: while the reference is empty, each call looks at the
// main camera again.
CameraScrollLimits* TutorialSwipe::CameraScroll() {
    if (!_Camera) {
        if (vg::Camera* main = vg::Camera::Main(GetWorld()))
            _Camera.Reset(main->GetComponent<CameraScrollLimits>());
    }
    return _Camera.Get();
}

bool TutorialSwipe::ShouldShow() const {
    const GameController* controller = GameController::Instance();
    if (!controller || controller->GetGameState().GetLocalSettings().TutorialWasPlayed)
        return false;
    vg::World& world = GetWorld();
    const glm::ivec2 screen = world.App().ScreenSize();
    if (screen.y <= 0) return false;
    // A 1920x1080 screen gives 1.78 and calls for the narrow scene, 2400x1080 gives 2.22 and calls
    // for the wide one. Exactly 2.0 counts as wide. The check above keeps the division from a zero
    // height.
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    const int scene = world.Scenes().ActiveSceneIndex();
    return scene == kSwipeDemoScene || (scene == kNarrowScreenScene && aspect < kWideAspect) ||
           (scene == kWideScreenScene && aspect >= kWideAspect);
}

void TutorialSwipe::Show() {
    if (_IsRunning || !ShouldShow()) return;
    if (!CameraScroll()) {
        vg::log::Warning("TutorialSwipe on '" + Object().Name() +
                         "': the main camera has no scroll limits to show; no tutorial");
        return;
    }
    StartRoutine(Driver());
}

vg::Routine TutorialSwipe::Driver() {
    // Set before the inner routine starts, so that a Finish in there can clear it and the loop
    // below ends.
    _IsRunning = true;
    StartRoutine(Tutorial());
    vg::Ref<vg::SceneObject> pausePanel;
    // Looked up once for the whole run. Without an owner or a panel the tutorial simply never
    // stands still.
    if (const auto* owner = GetWorld().FindObjectOfType<PausePanelOwner>())
        pausePanel.Reset(owner->PausePanelObject());
    while (_IsRunning) {
        const vg::SceneObject* panel = pausePanel.Get();
        if (!panel || !panel->ActiveInHierarchy())
            StepTweens(GetWorld().GetTime().unscaledDeltaTime);
        co_await vg::NextFrame{};
    }
}

vg::Routine TutorialSwipe::Tutorial() {
    vg::World& world = GetWorld();
    _IsRunning = true;
    CameraScrollLimits* limits = CameraScroll();
    const vg::Transform* camera = CameraTransform(limits);
    if (!camera) {
        Finish();
        co_return;
    }
    // Taken before anything moves, because the last part of the slide returns here.
    const float x0 = camera->Position().x;
    if (GameController* controller = GameController::Instance()) {
        // Marked and saved before the slide begins, so a tutorial broken off halfway counts as
        // played too.
        controller->GetGameState().GetLocalSettings().TutorialWasPlayed = true;
        controller->SaveGame();
    }
    world.SetTimeScale(0);
    if (vg::Canvas* canvas = _Canvas.Get()) canvas->SetEnabled(true);

    const TutorialSlide slide =
        PlanTutorialSlide(x0, HalfViewWidth(limits), limits->RightmostLeftBoundary(),
                          limits->LeftmostRightBoundary());
    vg::log::Info(slide.PercentagesText());
    const float seconds = TuningOptions::Current().TutorialSwipeSeconds();

    auto done = [](vg::TweenHandle tween) {
        return vg::WaitUntil{[tween] { return !tween.IsActive(); }};
    };
    co_await done(FadeGroup(1, 0.2f));
    co_await done(FadeImage(_FingerImage, 1, 0.3f));
    co_await done(Interval(0.2f));
    co_await done(FadeImage(_PointImage, 1, 0.2f));
    // The parts share the seconds by their length, so all three move at the same average speed.
    // With lengths 2, 6 and 4 and 6 seconds in all, they take 1, 3 and 2 seconds.
    co_await done(MoveCameraX(slide.leftDest, slide.FirstSeconds(seconds)));
    co_await done(MoveCameraX(slide.rightDest, slide.SecondSeconds(seconds)));
    co_await done(MoveCameraX(x0, slide.ThirdSeconds(seconds)));
    // Not awaited: it runs alongside the interval of the same length below. The finger's fade
    // after that gets no wait at all, and Finish completes it.
    FadeImage(_PointImage, 0, 0.2f);
    co_await done(Interval(0.2f));
    FadeImage(_FingerImage, 0, 0.3f);
    Finish();
}

void TutorialSwipe::Finish() {
    // The fades still under way end where they were going, out of sight behind the closed canvas.
    for (vg::TweenHandle& tween : _Tweens)
        tween.Complete();
    _Tweens.clear();
    if (vg::Canvas* canvas = _Canvas.Get()) canvas->SetEnabled(false);
    // Sets normal speed outright and does not restore an earlier scale.
    GetWorld().SetTimeScale(1);
    _IsRunning = false;
}

void TutorialSwipe::OnDisable() {
    if (!_IsRunning) return;
    // The routines stop first, so neither can resume and add tweens after Finish has cleared the
    // list.
    StopAllRoutines();
    Finish();
}

// Every tween made here has to pass through this: in manual mode it advances only when StepTweens
// finds it in the list.
vg::TweenHandle TutorialSwipe::Track(vg::TweenHandle tween) {
    tween.SetUpdate(vg::UpdateMode::Manual);
    _Tweens.push_back(tween);
    return tween;
}

void TutorialSwipe::StepTweens(float dt) {
    std::erase_if(_Tweens, [](const vg::TweenHandle& t) { return !t.IsActive(); });
    // Stepping may finish a tween and wake the routine that waits for it, which adds the next.
    const std::vector<vg::TweenHandle> stepping = _Tweens;
    // Walking the copy keeps a push_back in Track from invalidating the loop. A tween added
    // meanwhile gets its first step on the next call.
    for (vg::TweenHandle tween : stepping)
        tween.Step(dt);
}

vg::TweenHandle TutorialSwipe::FadeGroup(float alpha, float seconds) {
    vg::CanvasGroup* group = _CanvasGroup.Get();
    if (!group) return {};
    return Track(vg::Tweens::Fade(*group, alpha, seconds).SetTarget(this));
}

vg::TweenHandle TutorialSwipe::FadeImage(const vg::Ref<vg::Image>& image, float alpha,
                                         float seconds) {
    vg::Image* target = image.Get();
    if (!target) return {};
    return Track(vg::Tweens::Fade(*target, alpha, seconds).SetTarget(this));
}

// A wait made as a tween of a plain number from 0 to 1, so that it is stepped with the others and
// stops with them under the pause panel. The lambdas hold a reference they can test, as the tween
// may outlive the component.
vg::TweenHandle TutorialSwipe::Interval(float seconds) {
    vg::Ref<TutorialSwipe> self(this);
    _InternalFloat = 0;
    return Track(vg::Tweens::Of(GetWorld())
                     .To([self] { return self ? self->_InternalFloat : 0.0f; },
                         [self](float v) {
                             if (self) self->_InternalFloat = v;
                         },
                         1.0f, seconds)
                     .SetTarget(this));
}

vg::TweenHandle TutorialSwipe::MoveCameraX(float x, float seconds) {
    vg::Ref<vg::Component> camera(dynamic_cast<vg::Component*>(CameraScroll()));
    return Track(vg::Tweens::Of(GetWorld())
                     .To([camera] { return camera ? camera->GetTransform().Position().x : 0.0f; },
                         [camera](float value) {
                             // The position is read afresh at each step and only x is replaced, so
                             // y and z stay as others set them. With the camera gone, the tween
                             // still runs out its time without effect.
                             if (!camera) return;
                             vg::Transform& t = camera->GetTransform();
                             glm::vec3 p = t.Position();
                             p.x = value;
                             t.SetPosition(p);
                         },
                         x, seconds)
                     .SetTarget(this));
}

}  // namespace veldgrim

using veldgrim::TutorialSwipe;

VG_COMPONENT(TutorialSwipe, vg::Component) {
    // The list of authored fields lives in the header; this hands each name and member on to the
    // type description.
    TutorialSwipe::DescribeAuthored(
        [&t](std::string_view name, auto member) { t.Field(std::string(name), member); });
    t.Method("Show", &TutorialSwipe::Show);
}
