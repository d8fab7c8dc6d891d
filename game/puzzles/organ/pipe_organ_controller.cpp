/*
 * Follows the pressed keys along one of two melodies and triggers what each one earns. The first
 * note chooses the melody in _WhichPath, and CurrentKeyNum is both the number of notes matched and
 * the index of the next one. A wrong note or a long pause sends the count back to zero, but only
 * the wrong note counts as a mistake. Completing the target melody ends the tracking, while the
 * hidden one leaves the organ playable.
 */
#include "game/puzzles/organ/pipe_organ_controller.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/core/game_controller.hpp"
#include "game/flow/finish_script.hpp"
#include "game/puzzles/organ/behemoth_particles.hpp"
#include "game/puzzles/organ/organ_key_script.hpp"
#include "game/puzzles/organ/particle_effect.hpp"

namespace veldgrim {

namespace {
void Unlock(Achievement achievement) {
    if (GameController* game = GameController::Instance()) game->UnlockAchievement(achievement);
}
}  // namespace

PipeOrganController* PipeOrganController::Find(vg::World& world) {
    vg::SceneObject* organ = world.Find(kObjectName);
    return organ ? organ->GetComponent<PipeOrganController>() : nullptr;
}

// Compares the key object itself, not its sound. The range check makes an empty melody or an index
// past the end a plain mismatch.
bool PipeOrganController::IsNote(const std::vector<vg::Ref<OrganKeyScript>>& melody, int n,
                                 const OrganKeyScript& key) {
    return n >= 0 && n < static_cast<int>(melody.size()) && melody[n].Get() == &key;
}

void PipeOrganController::KeyPressed(OrganKeyScript& key) {
    // The scene is finishing: later notes only sound.
    if (_Complete) return;
    const int n = CurrentKeyNum;
    // Each press restarts the pause timer before it is judged; a wrong note or a completed melody
    // switches it off again below.
    Tick = true;
    Ticker = 0;
    if (n == 0) {
        // A key that starts both melodies starts the scene's own, which leads on.
        if (IsNote(TargetKeyPath, 0, key)) {
            _WhichPath = 1;
            AddNote(key);
            return;
        }
        if (IsNote(BehemothKeyPath, 0, key)) {
            _WhichPath = 2;
            AddNote(key);
            return;
        }
    } else if (_WhichPath == 1 && IsNote(TargetKeyPath, n, key)) {
        AddNote(key);
        return;
    } else if (_WhichPath == 2 && IsNote(BehemothKeyPath, n, key)) {
        AddNote(key);
        return;
    }
    // The wrong key is not tried as a new first note. With a melody A B C, playing A B A resets to
    // zero, and A must be pressed once more to begin.
    _WhichPath = 0;
    ResetPath(true);
}

void PipeOrganController::AddNote(OrganKeyScript& key) {
    // Any right note clears the count, so only wrong notes in a row add up to the dust.
    _MistakeCount = 0;
    CurrentKeyPath.emplace_back(&key);
    ++CurrentKeyNum;
    if (_WhichPath == 1 && CurrentKeyNum == static_cast<int>(TargetKeyPath.size()))
        CompleteTarget();
    else if (_WhichPath == 2 && CurrentKeyNum == static_cast<int>(BehemothKeyPath.size()))
        CompleteHidden();
}

// The matched path is kept and the timer stopped, so CurrentKeyNum stays at full length and Update
// cannot clear it.
void PipeOrganController::CompleteTarget() {
    _Complete = true;
    if (vg::SceneObject* finish = GetWorld().Find(kFinishName))
        if (auto* script = finish->GetComponent<FinishScript>()) script->Finished = true;
    Tick = false;
    // _NoMistake falls only when a run of wrong notes reaches kMistakesForDust, so a few scattered
    // slips do not cost the achievement.
    if (_NoMistake) Unlock(Achievement::Organist);
}

void PipeOrganController::CompleteHidden() {
    // The member BehemothParticles hides the class of the same name here, hence the namespace in
    // front of the type.
    if (veldgrim::BehemothParticles* show = BehemothParticles.Get()) show->Play();
    // Resets without counting a mistake, so either melody can be started next.
    ResetPath(false);
    Unlock(Achievement::Behemoth);
    Tick = false;
}

void PipeOrganController::ResetPath(bool fail) {
    CurrentKeyPath.clear();
    CurrentKeyNum = 0;
    Tick = false;
    if (!fail) return;
    // If the limit were 3, the first and second wrong notes would return here and the third would
    // go on to the dust. The count then restarts, so the next fall needs a full run again.
    if (++_MistakeCount < kMistakesForDust) return;
    _NoMistake = false;
    for (const vg::Ref<ParticleEffect>& drop : CeilingDrops)
        if (ParticleEffect* effect = drop.Get()) effect->Play();
    _MistakeCount = 0;
}

void PipeOrganController::Update() {
    if (!Tick) return;
    Ticker += GetWorld().GetTime().deltaTime;
    // A pause of exactly SoundSpace still passes. _WhichPath may keep its old value, because a
    // count of zero makes the next press choose afresh.
    if (Ticker <= SoundSpace) return;
    Tick = false;
    CurrentKeyPath.clear();
    CurrentKeyNum = 0;
}

struct PipeOrganControllerDescription {
    static void Describe(vg::TypeBuilder<PipeOrganController>& t) {
        using C = PipeOrganController;
        t.Field("AllKeys", &C::AllKeys);
        t.Field("CurrentKeyPath", &C::CurrentKeyPath);
        t.Field("TargetKeyPath", &C::TargetKeyPath);
        t.Field("BehemothKeyPath", &C::BehemothKeyPath);
        t.Field("CurrentKeyNum", &C::CurrentKeyNum);
        t.Field("Tick", &C::Tick);
        t.Field("Ticker", &C::Ticker);
        t.Field("SoundSpace", &C::SoundSpace);
        t.Field("CeilingDrops", &C::CeilingDrops);
        t.Field("BehemothParticles", &C::BehemothParticles);
        t.Field("_WhichPath", &C::_WhichPath);
        t.Field("_NoMistake", &C::_NoMistake);
        t.Field("_MistakeCount", &C::_MistakeCount);
        t.Method("ResetPath", &C::ResetPath);
    }
};
VG_COMPONENT(PipeOrganController, UsableItem) { PipeOrganControllerDescription::Describe(t); }

}  // namespace veldgrim
