/*
 * Polls the spouts, the baker and the hill path on each update and moves the story on through
 * latches. A shoveled spout becomes `_Spring` and sends the baker there; his arrival sets
 * `_BreadLeft` and brings out the loaf; the two gates mirror the state of the path. The caption
 * comes last, so Term already sees what changed in the same update.
 */
#include "game/scenes/village/village_story.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/inventory/inventory.hpp"
#include "game/puzzles/water/water_spout_script.hpp"
#include "game/scenes/characters/character_walk.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/scenes/village/child_helps_script.hpp"
#include "game/scenes/village/mini_person_controller.hpp"
#include "game/scenes/village/wioska_scene_logic.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
constexpr float kGatherBeside = 1.3f;
// A spring at (4, 1, 0) puts the loaf at (4.7, 1.25, 0) and the gathering point at (5.3, 1, 0).
constexpr glm::vec3 kLoafBeside{0.7f, 0.25f, 0};
}  // namespace

float VillageStory::Now() const { return static_cast<float>(GetWorld().GetTime().time); }

void VillageStory::Update() {
    int mud = 0;
    for (const vg::Ref<WaterSpoutScript>& ref : Spouts) {
        WaterSpoutScript* spout = ref.Get();
        if (!spout) continue;
        if (spout->muddy) ++mud;
        // The first shoveled spout in list order becomes the spring. Without the `_Spring` test
        // the baker would be sent off again on each update.
        if (spout->shoveled && !_Spring) OnSpring(*spout);
    }
    // Only a rise in the count restarts the mud caption: going from 1 to 2 stamps the time,
    // staying at 2 does not. The count is stored even when it falls, so a later rise is noticed
    // again.
    if (mud > _MudCount) _MudTime = Now();
    _MudCount = mud;

    MiniPersonController* baker = Baker.Get();
    if (_Spring && !_BreadLeft && baker && baker->Arrived()) {
        // Latched whether or not a loaf object is found, so the sound plays once.
        _BreadLeft = true;
        if (vg::SceneObject* loaf = Bread.Get()) {
            // Moved before it is activated, so the loaf never shows at its old place.
            loaf->GetTransform().SetPosition(_Spring->GetTransform().Position() + kLoafBeside);
            loaf->SetActive(true);
        }
        AudioController::MakeSound(kBreadSound);
    }

    const Edge* path = HillPath.Get();
    // A missing path counts as closed. The gates are written on each update, so they also follow
    // the path if it is switched off again.
    const bool open = path && path->IsActive;
    if (vg::SceneObject* closed = GateClosed.Get()) closed->SetActive(!open);
    if (vg::SceneObject* opened = GateOpen.Get()) opened->SetActive(open);

    if (StoryCaption* caption = Caption.Get()) caption->Show(Term());
}

void VillageStory::OnSpring(WaterSpoutScript& spout) {
    _Spring.Reset(&spout);
    const glm::vec3 at = spout.GetTransform().Position();
    if (vg::SceneObject* gathering = Gathering.Get())
        gathering->GetTransform().SetPosition(at + glm::vec3(kGatherBeside, 0, 0));
    if (MiniPersonController* baker = Baker.Get()) baker->StartMoving(&spout.Object());
}

// Checks run from the latest stage of the story back to the earliest and the first match wins, so
// their order matters: with the loaf picked up, `_BreadLeft` is still true, yet the feeding hint
// must come before the one about the bread. The results are string literals, so the pointer stays
// valid.
const char* VillageStory::Term() const {
    const ChildHelpsScript* child = Child.Get();
    if (child && child->Fed()) return "village.follow";
    const Inventory* items = Inventory::Get();
    // Without an inventory nothing counts as owned.
    const auto owns = [items](const char* item) { return items && items->InInventory(item); };
    if (owns(ChildHelpsScript::kBread)) return "village.feed_child";
    if (_BreadLeft) return "village.bread";
    if (_Spring) return "village.water";
    // Mud found at 20 s keeps this caption until 24 s. The starting `_MudTime` of -100 keeps it
    // from showing at the start of the scene, where the difference is already 100.
    if (Now() - _MudTime < kMudCaptionTime) return "village.only_mud";
    if (child) {
        const PlayerCharacter* player = PlayerCharacter::Find(GetWorld());
        const PathMover* hero = player ? player->PathMover() : nullptr;
        if (hero && PlaneDistance(hero->GetTransform().Position(),
                                  child->GetTransform().Position()) < kNearChild)
            return "village.child_hungry";
    }
    const WioskaSceneLogic* logic = WioskaSceneLogic::Instance.Get();
    // Nothing is picked up while the rod is out: the shovel needs it put away first.
    if (logic && logic->IsWaterRodInUse())
        return owns(WaterSpoutScript::kShovel) ? "village.dowse" : "village.dowse_no_shovel";
    if (owns(WaterSpoutScript::kRodItem) && owns(WaterSpoutScript::kShovel))
        return "village.select_twig";
    return "village.find_tools";
}

struct VillageStoryDescription {
    static void Describe(vg::TypeBuilder<VillageStory>& t) {
        using V = VillageStory;
        t.Field("Caption", &V::Caption);
        t.Field("Spouts", &V::Spouts);
        t.Field("Baker", &V::Baker);
        t.Field("Gathering", &V::Gathering);
        t.Field("Bread", &V::Bread);
        t.Field("Child", &V::Child);
        t.Field("HillPath", &V::HillPath);
        t.Field("GateClosed", &V::GateClosed);
        t.Field("GateOpen", &V::GateOpen);
        t.Field("_BreadLeft", &V::_BreadLeft);
    }
};

VG_COMPONENT(VillageStory, vg::Component) { VillageStoryDescription::Describe(t); }

}  // namespace veldgrim
