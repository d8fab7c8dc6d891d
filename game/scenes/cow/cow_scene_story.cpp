/*
 * Derives the caption each frame from the state of the other scene scripts and keeps no progress
 * of its own. Update also copies the lever's result onto the bridge object and hands the caged
 * state to the cow as FireOut. The one thing remembered is last frame's chase flag.
 */
#include "game/scenes/cow/cow_scene_story.hpp"

#include "engine/core/fields.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/scenes/cow/cow_walks.hpp"
#include "game/scenes/cow/krowa_scene_logic.hpp"
#include "game/scenes/cow/the_cow_hanging_script.hpp"
#include "game/scenes/cow/the_cow_spike_script.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

// The first match wins, so the order of the checks is their priority. With the cow freed and
// State2 set, the answer is "cow.leaf" even if the chain is already placed, because the stages are
// tested before the chain.
const char* CowSceneStory::CurrentTerm() const {
    const KrowaSceneLogic* logic = Logic.Get();
    const TheCowHangingScript* hanging = HangingCow.Get();
    const CowWalks* cow = Cow.Get();
    const TheCowSpikeScript* spike = Spike.Get();
    if (!logic || !hanging || !cow) return "cow.rope";
    if (logic->IsChasing() || logic->IsComingBack()) return "cow.chased";
    if (const Edge* way = WayOn.Get(); way && way->IsActive) return "cow.way_open";
    if (logic->IsCannibalTrapped()) return "cow.push";
    if (hanging->ishanging) return "cow.rope";
    if (!hanging->bridgeready) return "cow.lever";
    if (!hanging->freed) return "cow.knife";
    if (cow->State1 || cow->State2) return "cow.leaf";
    if (cow->State3) return "cow.harness";
    // A missing spike counts as unchained, which keeps the hint at "cow.spike".
    const bool chained = spike && spike->ChainPlaced;
    if (!chained) return "cow.spike";
    if (!logic->IsCowStained()) return "cow.slime";
    return "cow.wait";
}

void CowSceneStory::Update() {
    KrowaSceneLogic* logic = Logic.Get();
    if (!logic) return;
    if (vg::SceneObject* bridge = Bridge.Get()) {
        const TheCowHangingScript* hanging = HangingCow.Get();
        const bool down = hanging && hanging->bridgeready;
        if (bridge->ActiveSelf() != down) bridge->SetActive(down);
    }
    // The cow's push breaks the palisade only once nobody waits behind it.
    if (CowWalks* cow = Cow.Get()) cow->FireOut = logic->IsCannibalTrapped();
    // Shouts only on the frame where the chase goes from off to on; the flag must be stored after
    // this test.
    if (logic->IsChasing() && !_WasChasing) AudioController::MakeSound(kShout);
    _WasChasing = logic->IsChasing();
    if (StoryCaption* caption = Caption.Get()) caption->Show(CurrentTerm());
}

struct CowSceneStoryDescription {
    static void Describe(vg::TypeBuilder<CowSceneStory>& t) {
        using S = CowSceneStory;
        t.Field("Logic", &S::Logic);
        t.Field("HangingCow", &S::HangingCow);
        t.Field("Cow", &S::Cow);
        t.Field("Spike", &S::Spike);
        t.Field("WayOn", &S::WayOn);
        t.Field("Bridge", &S::Bridge);
        t.Field("Caption", &S::Caption);
        t.Field("_WasChasing", &S::_WasChasing);
    }
};

VG_COMPONENT(CowSceneStory, vg::Component) { CowSceneStoryDescription::Describe(t); }

}  // namespace veldgrim
