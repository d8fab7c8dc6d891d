/*
 * Keeps each wheel's number between 0 and kNumbers - 1 and draws it as a sprite. A switch press
 * runs from Press to SwitchNumber, which stores the new number, redraws it and only then calls the
 * scene logic, so the logic is told about a wheel that has already turned.
 */
#include "game/puzzles/locks/cypher_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/ui/image.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/scenes/dungeon/lochy_scene_logic.hpp"

namespace veldgrim {

void CypherScript::Start() {
    // The C++ remainder keeps the sign, so a negative start value needs the second step: -1 gives
    // -1, then 4.
    MyNumber = ((MyNumber % kNumbers) + kNumbers) % kNumbers;
    ShowNumber();
}

void CypherScript::SwitchNumber(bool isUp) {
    // Adding kNumbers - 1 steps down without going negative: 0 becomes (0 + 4) % 5 = 4.
    MyNumber = (MyNumber + (isUp ? 1 : kNumbers - 1)) % kNumbers;
    ShowNumber();
    if (LochySceneLogic* logic = LochySceneLogic::Instance.Get()) logic->OnCipherSwitch();
}

void CypherScript::ShowNumber() {
    vg::Image* image = NumberSprite.Get();
    // A number without a sprite leaves the last picture standing.
    if (!image || MyNumber >= static_cast<int>(Sprites.size())) return;
    image->SetSprite(Sprites[static_cast<size_t>(MyNumber)]);
}

void LockMechanismSwitch::Press() {
    const LochySceneLogic* logic = LochySceneLogic::Instance.Get();
    if (logic && logic->DisableCipherInput) return;
    CypherScript* wheel = NumberDisplay.Get();
    if (!wheel) return;
    AudioController::MakeSound(kSound);
    wheel->SwitchNumber(IsUp);
}

VG_COMPONENT(CypherScript, UsableItem) {
    t.Field("MyNumber", &CypherScript::MyNumber);
    t.Field("NumberSprite", &CypherScript::NumberSprite);
    t.Field("Sprites", &CypherScript::Sprites);
    t.Method("SwitchNumber", &CypherScript::SwitchNumber);
}

VG_COMPONENT(LockMechanismSwitch, UsableItem) {
    t.Field("NumberDisplay", &LockMechanismSwitch::NumberDisplay);
    t.Field("IsUp", &LockMechanismSwitch::IsUp);
    t.Method("Press", &LockMechanismSwitch::Press);
}

}  // namespace veldgrim
