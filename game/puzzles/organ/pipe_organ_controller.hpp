#pragma once
// The pipe organ: follows the notes the keys sound. The scene's four-note melody finishes the
// scene (and earns the organist's achievement unless four wrong notes in a row ever happened);
// a hidden four-note melody sets off a long particle show. A pause longer than `SoundSpace`
// between notes silently starts the melody over; four wrong notes in a row shake dust from the
// ceiling.
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class BehemothParticles;
class OrganKeyScript;
class ParticleEffect;

class PipeOrganController : public UsableItem {
  public:
    static constexpr const char* kObjectName = "PipeOrgan";
    static constexpr const char* kFinishName = "Finish";
    static constexpr int kMistakesForDust = 4;

    // The controller on "PipeOrgan", or none.
    static PipeOrganController* Find(vg::World& world);

    std::vector<vg::Ref<OrganKeyScript>> AllKeys;
    std::vector<vg::Ref<OrganKeyScript>> CurrentKeyPath;
    std::vector<vg::Ref<OrganKeyScript>> TargetKeyPath;
    std::vector<vg::Ref<OrganKeyScript>> BehemothKeyPath;
    int CurrentKeyNum = 0;
    bool Tick = false;
    float Ticker = 0;
    float SoundSpace = 3;
    std::vector<vg::Ref<ParticleEffect>> CeilingDrops;
    vg::Ref<veldgrim::BehemothParticles> BehemothParticles;

    // A note sounded.
    void KeyPressed(OrganKeyScript& key);
    void ResetPath(bool fail);

    int WhichPath() const { return _WhichPath; }
    bool NoMistake() const { return _NoMistake; }
    int MistakeCount() const { return _MistakeCount; }
    // The scene's melody has been played to its end.
    bool MelodyComplete() const { return _Complete; }

    void Update() override;

  private:
    friend struct PipeOrganControllerDescription;
    static bool IsNote(const std::vector<vg::Ref<OrganKeyScript>>& melody, int n,
                       const OrganKeyScript& key);
    void AddNote(OrganKeyScript& key);
    void CompleteTarget();
    void CompleteHidden();

    int _WhichPath = 0;
    bool _NoMistake = true;
    int _MistakeCount = 0;
    bool _Complete = false;
};

}  // namespace veldgrim
