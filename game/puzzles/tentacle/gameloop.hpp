#pragma once
// The tentacle escape: the hero swims up a shaft between five tracks while tentacles strike from
// below and debris falls from above, in three stages each after a countdown. The scene exists in
// three copies that differ only in `Stage`, so a lost run restarts at the stage it was lost in.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/sprite.hpp"
#include "game/walking/triggers/track_sensors.hpp"

namespace vg {
class Transform;
}  // namespace vg

namespace veldgrim {

class BackgroundScrolling;

class Gameloop : public vg::Component, public PlayerLaneListener {
  public:
    static constexpr int kTrackCount = 5;

    vg::Ref<vg::SceneObject> CanvasRef;
    // Templates by resource path.
    std::string TentaclePrefab = "Escape/Tentacle";
    std::string FallingHazardPrefab = "Escape/FallingHazard";
    std::string Finish = "Escape/Finish";
    float StageCountdownTimer = 5;
    int PlayerPos = 2;
    int TentaclesAmount = 5;
    float ToSurfaceSpeed = 0;
    float AttackSpeed = 0;
    float HidingSpeed = 0;
    float TelegraphTime = 0;
    int HazardsAmount = 5;
    float FallSpeed = 0;
    int FinalTentaclesAmount = 5;
    int FinalHazardsAmount = 5;
    // Carried by the scene data but never read: the last stage moves as the first two do and
    // differs from them only in its counts.
    float FinalToSurfaceSpeed = 0;
    float FinalAttackSpeed = 0;
    float FinalHidingSpeed = 0;
    float FinalTelegraphTime = 0;
    float FinalFallSpeed = 0;
    std::vector<vg::SpritePtr> HazardSprites;
    bool FirstCountdown = false;
    bool SecondCountdown = false;
    bool FinalCountdown = false;
    bool StartStage = false;
    bool StartNextStage = false;
    bool StartFinalStage = false;
    bool Gameover = false;
    int Stage = 1;
    int SceneToLoad = 22;
    vg::Ref<BackgroundScrolling> bckgrndscrll;
    bool GetAchievement = false;

    // Track markers report the hero's track.
    void SetPlayerPos(int track) override { PlayerPos = track; }

    // Which countdown runs now, and the seconds left on it; 0 when none runs.
    int RunningCountdown() const;
    bool LevelComplete() const { return _LevelComplete; }
    float TentacleCount() const { return _NumberOfSpawnedTentas; }
    float HazardCount() const { return _NumberOfSpawnedHazards; }
    vg::SceneObject* CurrentTentacle() const { return _InstantiatedTentacle.Get(); }
    vg::SceneObject* CurrentHazard() const { return _InstantiatedHazard.Get(); }
    bool TentacleWaiting() const { return _TimerOn && !_TentaHiding; }
    bool TentacleStriking() const;
    bool TentacleHiding() const { return _TentaHiding; }
    glm::vec3 TelegraphPos() const { return _TelegraphPos; }
    glm::vec3 AttackPos() const { return _AttackPos; }
    glm::vec3 HidePos() const { return _HidePos; }
    int PreviousTentacleTrack() const { return _RandomVar1; }
    int PreviousHazardTrack() const { return _RandomVar2; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(vg::Collider2D& other) override;

    static void Describe(vg::TypeBuilder<Gameloop>& t);

  private:
    void SteerByKeys();
    void AdvanceCountdowns(float dt);
    void TentaclesAttack(int amount, float dt);
    void SpawnTentacle();
    void HazardFalling(int count, float dt);
    void SpawnHazard();
    void EndStages();
    void CompleteLevel(float dt);
    bool TentacleCaught() const;
    bool HazardHit() const;
    int ClampTrack(int track, size_t count) const;
    vg::SceneObject* Spawn(const std::string& path, vg::SceneObject& at);
    vg::Routine DestroyAfter(vg::Ref<vg::SceneObject> target, float seconds);

    std::vector<vg::Ref<TellPlayerPosition>> _PosTellers;
    vg::Ref<vg::SceneObject> _TentaclesSpawners;
    vg::Ref<vg::SceneObject> _ObjectsSpawners;
    std::vector<vg::Ref<vg::SceneObject>> _TentaclesSpawnPoints;
    std::vector<vg::Ref<vg::SceneObject>> _HazardsSpawnPoints;
    vg::Ref<vg::SceneObject> _Player;
    vg::Ref<vg::SceneObject> _FinishObj;
    vg::Ref<vg::SceneObject> _InstantiatedTentacle;
    vg::Ref<vg::SceneObject> _InstantiatedHazard;
    glm::vec3 _TelegraphPos{0.0f};
    glm::vec3 _AttackPos{0.0f};
    glm::vec3 _HidePos{0.0f};
    float _DefTimeLeft = 5;
    float _NumberOfSpawnedTentas = 0;
    float _NumberOfSpawnedHazards = 0;
    float _Timer = 0;
    int _RandomVar1 = -100;
    int _RandomVar2 = -100;
    bool _HazardSpawned = false;
    bool _TentacleSpawned = false;
    bool _TelegraphStart = false;
    bool _TimerOn = false;
    bool _TentaHiding = false;
    bool _SecondTimerOn = false;
    bool _FinalTimerOn = false;
    bool _LevelComplete = false;
    bool _Striking = false;
};

}  // namespace veldgrim
