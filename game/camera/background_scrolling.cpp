/*
 * Scrolls an object downwards at a steady speed and lets a later stage resume where the scroll had
 * got to. SaveTime stores the elapsed time in one of two class-level checkpoints, and Start of
 * another instance reads back the one that belongs to its Stage. The checkpoints outlive the
 * component but are reset when the world's generation changes.
 */
#include "game/camera/background_scrolling.hpp"

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace veldgrim {

namespace {

struct Checkpoints {
    float second = 0.0f;
    float third = 0.0f;
    unsigned long long generation = 0;
};

// Class-level state, cleared when a new world runs (tests run many worlds in one process).
Checkpoints& SavedCheckpoints() {
    static Checkpoints checkpoints;
    // Without a current world the saved values are returned as they are.
    if (vg::World* world = vg::World::Current();
        world && world->Generation() != checkpoints.generation)
        checkpoints = {0.0f, 0.0f, world->Generation()};
    return checkpoints;
}

}  // namespace

float BackgroundScrolling::SecondStageCheckpoint() { return SavedCheckpoints().second; }
float BackgroundScrolling::ThirdStageCheckpoint() { return SavedCheckpoints().third; }
void BackgroundScrolling::SetSecondStageCheckpoint(float time) { SavedCheckpoints().second = time; }
void BackgroundScrolling::SetThirdStageCheckpoint(float time) { SavedCheckpoints().third = time; }

void BackgroundScrolling::Start() {
    // A renderer already assigned through the field takes precedence over the one on this object.
    if (!_MyRenderer) _MyRenderer.Reset(GetComponent<vg::SpriteRenderer>());
    _StartPosition = GetTransform().Position();
    Checkpoints& saved = SavedCheckpoints();
    // Starting a stage clears the checkpoints of the stages after it: stage 1 drops both, stage 2
    // only the third, stage 3 none. Any other value keeps the _TimePassed it was loaded with.
    switch (Stage) {
        case 3:
            _TimePassed = saved.third;
            break;
        case 2:
            _TimePassed = saved.second;
            saved.third = 0.0f;
            break;
        case 1:
            _TimePassed = 0.0f;
            saved.second = 0.0f;
            saved.third = 0.0f;
            break;
        default:
            break;
    }
}

void BackgroundScrolling::Update() {
    if (vg::SpriteRenderer* renderer = _MyRenderer.Get()) {
        const vg::SceneObject* panel = PausePanel.Get();
        // Written every frame, so switching the renderer off elsewhere does not last. With no
        // panel assigned it stays enabled.
        renderer->SetEnabled(!(panel && panel->ActiveInHierarchy()));
    }
    _TimePassed += GetWorld().GetTime().deltaTime;
    // Computed from the start position and the total time, so a restored checkpoint puts the
    // background in place at the first update. With ScrollSpeed 2 and 3 s passed, it stands 6
    // units below its start.
    GetTransform().SetPosition(_StartPosition +
                               glm::vec3(0.0f, -1.0f, 0.0f) * _TimePassed * ScrollSpeed);
}

void BackgroundScrolling::SaveTime(bool finalStage) {
    // The flag selects the slot that Start reads for stage 3 when true, or for stage 2 when false.
    if (finalStage)
        SetThirdStageCheckpoint(_TimePassed);
    else
        SetSecondStageCheckpoint(_TimePassed);
}

void BackgroundScrolling::Describe(vg::TypeBuilder<BackgroundScrolling>& t) {
    t.Field("ScrollSpeed", &BackgroundScrolling::ScrollSpeed);
    t.Field("Stage", &BackgroundScrolling::Stage);
    t.Field("PausePanel", &BackgroundScrolling::PausePanel);
    t.Field("_MyRenderer", &BackgroundScrolling::_MyRenderer);
    t.Field("_TimePassed", &BackgroundScrolling::_TimePassed);
    t.Method("SaveTime", &BackgroundScrolling::SaveTime);
}

}  // namespace veldgrim

using veldgrim::BackgroundScrolling;

VG_COMPONENT(BackgroundScrolling, vg::Component) { BackgroundScrolling::Describe(t); }
