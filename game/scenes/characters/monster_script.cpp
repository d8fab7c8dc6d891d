/*
 * Carries out the effects of the monster's animation: objects found by name are destroyed, a
 * trigger is fired on the bird, and sounds are played. It keeps no state of its own, so each event
 * acts on the scene as it stands.
 */
#include "game/scenes/characters/monster_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/scenes/characters/named_triggers.hpp"

namespace veldgrim {

namespace {
// A name that is not found is skipped, so an event may come again after its object is gone.
void DestroyNamed(vg::World& world, const char* name) {
    if (vg::SceneObject* object = world.Find(name)) world.Destroy(*object);
}
}  // namespace

void MonsterScript::EatDeadManArm() { DestroyNamed(GetWorld(), "DeadManArm"); }

void MonsterScript::EatDeadmanHead() { DestroyNamed(GetWorld(), "DeadmanHead"); }

void MonsterScript::BirdFly() {
    FireOnNamed(GetWorld(), "Bird", "Fly1");
    AudioController::MakeSound("BirdFlySound");
    AudioController::MakeSound("MonsterGrowl2");
}

void MonsterScript::MakeSound(const std::string& sound) { AudioController::MakeSound(sound); }

// Destroys the object this component sits on, not just the component.
void MonsterScript::KillMyself() { GetWorld().Destroy(Object()); }

VG_COMPONENT(MonsterScript, vg::Component) {
    t.Method("EatDeadManArm", &MonsterScript::EatDeadManArm);
    t.Method("EatDeadmanHead", &MonsterScript::EatDeadmanHead);
    t.Method("BirdFly", &MonsterScript::BirdFly);
    t.Method("MakeSound", &MonsterScript::MakeSound);
    t.Method("KillMyself", &MonsterScript::KillMyself);
}
// Adds nothing of its own; it registers the second type name on top of MonsterScript.
VG_COMPONENT(Monster, MonsterScript) {}

}  // namespace veldgrim
