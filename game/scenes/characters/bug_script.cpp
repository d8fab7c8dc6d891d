/*
 * Aiming, firing and falling are separate steps. Using a bug turns the hero and lists the bug with
 * the shooter; BugDestroyer does this for its whole list, then fires the hero's trigger. The
 * shooter's animation events launch the projectile and set "Used" on the listed bugs. A bug falls
 * only after its own Shot is called, which BugWithStickScript does from an animation event. The
 * list in ShootBugsScript is the state they share, so it has to be filled before ShootBugs runs.
 */
#include "game/scenes/characters/bug_script.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/audio/ambient_sound_control.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
// Gives one shooter for the whole world, or null if there is none, in which case a used bug still
// turns the hero but is not listed.
ShootBugsScript* Shooter(vg::World& world) { return world.FindObjectOfType<ShootBugsScript>(); }
}  // namespace

bool BugScript::IsActive() const {
    return inposition && InventoryAccess::HasItem(GetWorld(), kThrower);
}

void BugScript::Use() {
    UsableItem::Use();
    if (PathMover* hero = HeroMover()) {
        glm::vec3 scale = hero->GetTransform().LocalScale();
        // The sign of the x scale is the side the hero faces, positive for the right. Taking the
        // absolute value first keeps his size and makes repeated use harmless: -1.2 becomes 1.2
        // for a bug on the right and stays -1.2 for one on the left.
        scale.x = OnRight ? std::abs(scale.x) : -std::abs(scale.x);
        hero->GetTransform().SetLocalScale(scale);
    }
    if (ShootBugsScript* shooter = Shooter(GetWorld())) shooter->AddBug(*this);
}

void BugScript::Shot() {
    _Falling = true;
    // A shot bug no longer buzzes: the ambience stops once the last one is down.
    if (auto* ambience = GetWorld().FindObjectOfType<AmbientSoundControl>())
        ambience->RemoveMe(&Object());
}

void BugScript::Update() {
    if (!_Falling) return;
    vg::Transform& transform = GetTransform();
    glm::vec3 at = transform.Position();
    // Clamped so that a long frame cannot carry the bug through its floor: from -4.4 a frame of
    // 0.05 would reach -4.65, and the result is -4.5.
    at.y = std::max(DestY, at.y - kFallSpeed * GetWorld().GetTime().deltaTime);
    transform.SetPosition(at);
    // The clamp returns DestY itself on landing, so this comparison needs no tolerance.
    if (at.y <= DestY) _Falling = false;
}

bool BugDestroyer::IsActive() const {
    // Unlike a single bug, this does not ask whether the bugs are in position.
    return InventoryAccess::HasItem(GetWorld(), BugScript::kThrower);
}

void BugDestroyer::Use() {
    UsableItem::Use();
    // Each bug is used directly, without its IsActive, so those out of position are listed as
    // well. Each also turns the hero, so the last bug in the list decides which way he faces. This
    // comes before the trigger so that the list and his facing are ready when the shot starts.
    for (const vg::Ref<BugScript>& ref : Bugs)
        if (BugScript* bug = ref.Get()) bug->Use();
    FireHeroTrigger("Shoot");
    InventoryAccess::RemoveItem(GetWorld(), BugScript::kThrower);
    // The thrower is gone after one shot, so the areas of all destroyers in the world are switched
    // off, not just this one's.
    for (BugDestroyer* destroyer : GetWorld().FindObjectsOfType<BugDestroyer>())
        if (auto* area = destroyer->GetComponent<vg::Collider2D>()) area->SetEnabled(false);
}

void ShootBugsScript::AddBug(BugScript& bug) {
    // A bug used twice is listed once, so it gets one "Used" and counts once towards the swarm
    // size.
    const bool listed = std::any_of(_Bugs.begin(), _Bugs.end(), [&](const vg::Ref<BugScript>& ref) {
        return ref.Get() == &bug;
    });
    if (!listed) _Bugs.emplace_back(&bug);
}

void ShootBugsScript::Shot() {
    vg::SceneObject* projectile = Projectile.Get();
    vg::SceneObject* point = ShotPoint.Get();
    if (projectile && point) {
        vg::SceneObject& copy = GetWorld().Instantiate(*projectile);
        glm::vec3 at = point->GetTransform().Position();
        // Only x and y are taken from the shot point; the projectile flies in the plane z = 0.
        at.z = 0;
        copy.GetTransform().SetPosition(at);
        if (const PathMover* hero = GetComponentInParent<PathMover>();
            hero && hero->GetTransform().LocalScale().x > 0)
            copy.GetTransform().SetLocalRotation(glm::quat(glm::vec3(0, glm::radians(180.0f), 0)));
        copy.SetActive(true);
    }
    // The sound plays even when no projectile could be made.
    AudioController::MakeSound(kSound);
}

void ShootBugsScript::ShootBugs() {
    // This only starts the bugs' animations; it does not call BugScript::Shot, so no bug begins to
    // fall here.
    for (const vg::Ref<BugScript>& ref : _Bugs)
        if (BugScript* bug = ref.Get())
            if (auto* animator = bug->GetComponentInChildren<vg::Animator>())
                animator->SetTrigger("Used");
    // Strictly more than 8, so the ambient source is stopped from the ninth listed bug on.
    if (_Bugs.size() > kSwarmSilenced)
        if (vg::SceneObject* ambient = GetWorld().Find("Ambient1"))
            if (auto* source = ambient->GetComponent<vg::AudioSource>()) source->Stop();
}

void BugWithStickScript::DropStick() {
    // The stick's collider is switched on only at this event, so until then a collider that starts
    // disabled cannot be hit.
    if (vg::Collider2D* stick = Stick.Get()) stick->SetEnabled(true);
}

void BugWithStickScript::TriggerBugEvent() {
    // Passes the event on to the bug it refers to, which starts the fall and takes the bug out of
    // the ambience.
    if (BugScript* bug = Bug.Get()) bug->Shot();
}

struct BugScriptDescription {
    static void Describe(vg::TypeBuilder<BugScript>& t) {
        t.Field("OnRight", &BugScript::OnRight);
        t.Field("DestY", &BugScript::DestY);
        t.Field("inposition", &BugScript::inposition);
        t.Field("_Falling", &BugScript::_Falling);
        t.Method("Use", &BugScript::Use);
        t.Method("Shot", &BugScript::Shot);
    }
};

VG_COMPONENT(BugScript, UsableItem) { BugScriptDescription::Describe(t); }
VG_COMPONENT(BugDestroyer, UsableItem) {
    t.Field("Bugs", &BugDestroyer::Bugs);
    t.Method("Use", &BugDestroyer::Use);
}

struct ShootBugsScriptDescription {
    static void Describe(vg::TypeBuilder<ShootBugsScript>& t) {
        t.Field("Projectile", &ShootBugsScript::Projectile);
        t.Field("ShotPoint", &ShootBugsScript::ShotPoint);
        t.Field("_Bugs", &ShootBugsScript::_Bugs);
        t.Method("Shot", &ShootBugsScript::Shot);
        t.Method("ShootBugs", &ShootBugsScript::ShootBugs);
    }
};

VG_COMPONENT(ShootBugsScript, vg::Component) { ShootBugsScriptDescription::Describe(t); }
VG_COMPONENT(BugWithStickScript, vg::Component) {
    t.Field("Stick", &BugWithStickScript::Stick);
    t.Field("Bug", &BugWithStickScript::Bug);
    t.Method("DropStick", &BugWithStickScript::DropStick);
    t.Method("TriggerBugEvent", &BugWithStickScript::TriggerBugEvent);
}

}  // namespace veldgrim
