/*
 * Carries a press on a wheel button through to the lock's opening. The press turns the wheel,
 * whose Refresh sets the picture and the IsTarget flag together; the controller's Check then reads
 * those flags and calls Solve when the word is complete. Solve sets DoneWell, which makes later
 * presses do nothing. The hero's input is off from StartMiniScene until EndMiniScene, which serves
 * both a solved word and a player stepping out.
 */
#include "game/puzzles/locks/alphabet_panel.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/application.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/ui/image.hpp"
#include "game/audio/audio_levels.hpp"
#include "game/input/swipe_component.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {
namespace {

PathMover* HeroMoverIn(vg::World& world) {
    PlayerCharacter* hero = PlayerCharacter::Find(world);
    return hero ? hero->PathMover() : nullptr;
}

// The collider is optional: a button without one is left alone, and DoneWell alone stops it.
void DisableCollider(const vg::Ref<AlphabetPanelButton>& button) {
    if (const AlphabetPanelButton* b = button.Get())
        if (auto* area = b->GetComponent<vg::Collider2D>()) area->SetEnabled(false);
}

}  // namespace

void AlphabetPanelLetter::Start() {
    const int count = static_cast<int>(Letter.size());
    // An empty wheel skips the draw and stays at 0, which Refresh then treats as out of range.
    LetterVariable = count > 0 ? GetWorld().App().RandomRange(0, count) : 0;
    Refresh();
}

void AlphabetPanelLetter::Turn(bool up) {
    const int count = static_cast<int>(Letter.size());
    // Without this the modulo below would divide by zero.
    if (count == 0) return;
    // Going down adds count - 1 rather than subtracting 1, so the sum stays non-negative: with 5
    // letters, 0 goes down to 4 % 5 = 4, and 4 goes up to 5 % 5 = 0.
    LetterVariable = (LetterVariable + (up ? 1 : count - 1)) % count;
    Refresh();
}

void AlphabetPanelLetter::Refresh() {
    // An index outside the list, as on an empty wheel, can never count as right; the picture is
    // left as it was.
    if (LetterVariable < 0 || LetterVariable >= static_cast<int>(Letter.size())) {
        IsTarget = false;
        return;
    }
    const vg::SpritePtr& shown = Letter[static_cast<size_t>(LetterVariable)];
    if (vg::Image* image = TargetImage.Get()) image->SetSprite(shown);
    // The pictures are compared, not the indices. An empty picture is never right, even when the
    // target is empty too.
    IsTarget = shown && shown == TargetLetter;
}

void AlphabetPanelButton::Press() {
    AlphabetPanelController* panel = Controller.Get();
    // A solved word is locked: its widget twins have no collider to switch off.
    if (panel && panel->DoneWell) return;
    if (AlphabetPanelLetter* letter = MyLetter.Get()) letter->Turn(IsUpButton);
    if (AudioSettings().GetSoundFXOn())
        if (vg::SceneObject* sound = GetWorld().Find(kSound))
            if (auto* source = sound->GetComponent<vg::AudioSource>()) source->Play();
    // Must follow Turn, since Check relies on the IsTarget that the turn has just refreshed. A
    // missing sound object or source does not hold it up.
    if (panel) panel->Check();
}

// Walks the wheels in list order and stops at the first missing or wrong one. The word ends at the
// wheel marked Final: with six wheels and Final on the fourth, the last two are ignored. A Final
// wheel must therefore stand among the first kMaxLetters, or nothing is solved.
void AlphabetPanelController::Check() {
    const size_t count = std::min(Letters.size(), static_cast<size_t>(kMaxLetters));
    for (size_t i = 0; i < count; ++i) {
        const AlphabetPanelLetter* letter = Letters[i].Get();
        if (!letter || !letter->IsTarget) {
            DoneWell = false;
            return;
        }
        if (letter->Final) {
            Solve();
            return;
        }
    }
}

void AlphabetPanelController::Solve() {
    DoneWell = true;
    // Covers the whole list, including wheels behind the Final one.
    for (const vg::Ref<AlphabetPanelLetter>& ref : Letters)
        if (const AlphabetPanelLetter* letter = ref.Get()) {
            DisableCollider(letter->ButtonUp);
            DisableCollider(letter->ButtonDown);
        }
    if (vg::SceneObject* locket = GetWorld().Find(kLocket))
        if (auto* animator = locket->GetComponent<vg::Animator>())
            animator->SetTrigger(kOpenTrigger);
    if (vg::Collider2D* console = DisableConsole.Get()) console->SetEnabled(false);
    // EndMiniScene is called by name, so renaming it means changing this string as well. The panel
    // stays up for the half second in between.
    Invoke("EndMiniScene", kCloseDelay);
}

void AlphabetPanelController::StartMiniScene() {
    if (vg::SceneObject* canvas = Canvas.Get()) canvas->SetActive(true);
    if (PathMover* mover = HeroMoverIn(GetWorld())) mover->DisableInput = true;
}

void AlphabetPanelController::EndMiniScene() {
    // Input comes back whether or not a canvas is set, so the hero is not left stuck.
    if (PathMover* mover = HeroMoverIn(GetWorld())) mover->DisableInput = false;
    if (vg::SceneObject* canvas = Canvas.Get()) canvas->SetActive(false);
}

void AlphabetPanelController::Release() {
    const auto* swipe = GetWorld().FindObjectOfType<SwipeComponent>();
    if (swipe && swipe->IsProcessing()) return;
    // The wheels are not reset on the way out, so a half-finished word is still there on the next
    // visit.
    EndMiniScene();
}

void AlphabetButtonScreenSpace::OnPointerClicked(vg::PointerEvent& /*e*/) {
    // Goes through the same Press as the collider, so the DoneWell lock holds here too.
    if (AlphabetPanelButton* button = _Alphabet.Get()) button->Press();
}

void AlphabetScreenSpace::OnPointerClicked(vg::PointerEvent& /*e*/) {
    if (AlphabetPanelController* panel = _Alphabet.Get()) panel->Release();
}

VG_COMPONENT(AlphabetPanelLetter, vg::Component) {
    t.Field("TargetImage", &AlphabetPanelLetter::TargetImage);
    t.Field("LetterVariable", &AlphabetPanelLetter::LetterVariable);
    t.Field("Letter", &AlphabetPanelLetter::Letter);
    t.Field("TargetLetter", &AlphabetPanelLetter::TargetLetter);
    t.Field("IsTarget", &AlphabetPanelLetter::IsTarget);
    t.Field("Final", &AlphabetPanelLetter::Final);
    t.Field("ButtonUp", &AlphabetPanelLetter::ButtonUp);
    t.Field("ButtonDown", &AlphabetPanelLetter::ButtonDown);
}

VG_COMPONENT(AlphabetPanelButton, vg::Component) {
    t.Field("IsUpButton", &AlphabetPanelButton::IsUpButton);
    t.Field("MyLetter", &AlphabetPanelButton::MyLetter);
    t.Field("Controller", &AlphabetPanelButton::Controller);
    t.Method("Press", &AlphabetPanelButton::Press);
}

VG_COMPONENT(AlphabetPanelController, vg::Component) {
    t.Field("DoneWell", &AlphabetPanelController::DoneWell);
    t.Field("Letters", &AlphabetPanelController::Letters);
    t.Field("DisableConsole", &AlphabetPanelController::DisableConsole);
    t.Field("Canvas", &AlphabetPanelController::Canvas);
    t.Method("StartMiniScene", &AlphabetPanelController::StartMiniScene);
    t.Method("EndMiniScene", &AlphabetPanelController::EndMiniScene);
    t.Method("Check", &AlphabetPanelController::Check);
}

VG_COMPONENT(AlphabetButtonScreenSpace, vg::Component) {
    t.Field("_Alphabet", &AlphabetButtonScreenSpace::_Alphabet);
}

VG_COMPONENT(AlphabetScreenSpace, vg::Component) {
    t.Field("_Alphabet", &AlphabetScreenSpace::_Alphabet);
}

}  // namespace veldgrim
