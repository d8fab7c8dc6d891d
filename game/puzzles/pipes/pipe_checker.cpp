/*
 * Waits frame by frame until the pipe sections line up, then starts the water. Update is the sole
 * caller of LetWaterFlow: it first needs CheckMe set on the sections, then spaces out the AllRight
 * tests with _Timer. LetWaterFlow clears Checking, which makes Update return at its first line
 * from then on.
 */
#include "game/puzzles/pipes/pipe_checker.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "game/puzzles/pipes/gears_and_pipes_script.hpp"
#include "game/puzzles/scene_sound.hpp"

namespace veldgrim {

bool PipeChecker::AllRight() const {
    // Too few entries count as not solved, which also keeps Pipe.begin() + kSections inside the
    // vector. An empty reference fails too, and entries past the third are ignored.
    if (Pipe.size() < kSections) return false;
    return std::all_of(Pipe.begin(), Pipe.begin() + kSections,
                       [](const auto& section) { return section && section->RightPosition; });
}

bool PipeChecker::AllSwitched() const {
    if (Pipe.size() < kSections) return false;
    return std::all_of(Pipe.begin(), Pipe.begin() + kSections,
                       [](const auto& section) { return section && section->CheckMe; });
}

void PipeChecker::LetWaterFlow() {
    for (const auto& target : DeactivationTargets) {
        vg::BoxCollider2D* collider = target.Get();
        if (!collider) continue;
        if (auto* part = collider->Object().GetComponent<GearsAndPipesScript>())
            part->Clickable = false;
        collider->SetEnabled(false);
    }
    // No null or size test is needed here, because Update calls this only after AllRight has found
    // the sections present.
    for (size_t i = 0; i < kSections; ++i)
        Pipe[i]->CheckMe = false;
    if (vg::Animator* water = Water.Get()) water->SetTrigger(kWaterTrigger);
    PlaySceneSound(GetWorld(), kWaterSound);
    if (vg::SceneObject* bubbles = GetWorld().Find(kBubbles)) bubbles->SetActive(false);
    Checking = false;
}

void PipeChecker::Update() {
    if (!Checking || !AllSwitched()) return;
    _Timer += GetWorld().GetTime().deltaTime;
    // The limit itself does not pass: with delay 0.2 and frames of 0.1 s, the second frame returns
    // here and the third goes on.
    if (_Timer <= delay) return;
    _Timer = 0.0f;
    if (AllRight()) LetWaterFlow();
}

struct PipeCheckerDescription {
    static void Describe(vg::TypeBuilder<PipeChecker>& t) {
        using C = PipeChecker;
        t.Field("Pipe", &C::Pipe);
        t.Field("Checking", &C::Checking);
        t.Field("DeactivationTargets", &C::DeactivationTargets);
        t.Field("Water", &C::Water);
        t.Field("delay", &C::delay);
        t.Field("_Timer", &C::_Timer);
    }
};
VG_COMPONENT(PipeChecker, vg::Component) { PipeCheckerDescription::Describe(t); }

}  // namespace veldgrim
