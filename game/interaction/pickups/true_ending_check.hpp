#pragma once
// The last part of the story: once the altar holds the basic potion ingredients the check comes
// alive, and with all collectables found the hero takes out the herb and the mirror glows. The
// altar's script marks the true ending chosen when the herb went into the potion.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/material.hpp"
#include "game/flow/flow_links.hpp"
#include "game/interaction/pickups/pickup_links.hpp"

namespace veldgrim {

class InteractiveHighlight;

class CheckPickupsAndGiveArtemisia : public vg::Component, public TrueEndingSource {
  public:
    vg::Ref<InteractiveHighlight> MirrorHighlight;
    vg::MaterialPtr HighlightMaterial;

    bool TrueEndingChosen() const override { return _TrueEndingChosen; }
    void SetTrueEndingChosen(bool chosen) { _TrueEndingChosen = chosen; }

    void EnableTrueEnding();
    // Whether the check found every collectable and handed the herb to the hero.
    bool ArtemisiaGiven() const { return _ArtemisiaGiven; }

    void OnEnable() override;

  private:
    friend struct CheckPickupsAndGiveArtemisiaDescription;
    bool _TrueEndingChosen = false;
    bool _ArtemisiaGiven = false;
};

class EnableCheckPickupsScript : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> CheckPickups;
    vg::Ref<PotionAltar> Altar;

    bool CheckerActive() const { return _CheckerActive; }

    void Update() override;

  private:
    friend struct EnableCheckPickupsScriptDescription;
    bool _CheckerActive = false;
};

}  // namespace veldgrim
