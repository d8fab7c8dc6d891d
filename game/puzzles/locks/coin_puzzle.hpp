#pragma once
// The coin lock: a close-up with coin sockets. Coins go in from the inventory (a tap with the coin
// selected, or a drag onto the socket) and come out again with a tap; the right coin in every
// socket solves it, and the coins then turn over one by one before the way on opens.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "game/interaction/interaction_links.hpp"
#include "game/interaction/usable_item.hpp"
#include "game/inventory/inventory_coin_hack.hpp"

namespace vg {
class BoxCollider2D;
class Collider2D;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class CoinSlot;
class CoinPuzzleDisabler;

class CoinPuzzle : public UsableItem, public CoinPuzzleEvents {
  public:
    static constexpr const char* kDoneSound = "PuzzleDone";
    static constexpr const char* kCoinItems[] = {"Coin1", "Coin2", "Coin3", "Coin4", "Coin5"};

    vg::Ref<vg::SceneObject> PuzzleUI;
    std::vector<vg::Ref<CoinSlot>> SlotsToCheck;
    vg::Ref<CoinPuzzleDisabler> Disabler;
    vg::Event<> OnShowEvent;
    vg::Event<> OnHideEvent;

    vg::Event<>& OnShow() override { return OnShowEvent; }
    vg::Event<>& OnHide() override { return OnHideEvent; }

    void Use() override;
    // A release on the open close-up, unless it ends a swipe, closes it.
    void Close();
    // Every socket holds its own coin: the lock opens.
    void CheckSolution();

    bool Open() const { return _Open; }
    bool Solved() const { return _Solved; }

    void Start() override;
    void OnPointerUp() override { Close(); }

  private:
    void Show();

    vg::Ref<vg::BoxCollider2D> _IdleCollider;
    bool _Open = false;
    bool _Solved = false;
};

class CoinSlot : public vg::Component, public DroppedItemReceiver {
  public:
    static constexpr const char* kSound = "ClickSound";

    vg::Ref<CoinPuzzle> PuzzleController;
    std::vector<vg::SpritePtr> Coins;
    std::vector<vg::SpritePtr> CoinsSmall;
    vg::Ref<vg::SpriteRenderer> SmallMirror;
    std::vector<std::string> CoinNames;
    int TargetCoinNo = 0;

    // A filled socket gives its coin back; an empty one takes the selected coin.
    void Press();
    void OnPointerDown() override { Press(); }
    void OnItemDropped() override { Press(); }

    bool Filled() const { return _CoinInSocket; }
    bool Right() const { return _CoinInSocket && _CoinNo == TargetCoinNo; }
    int CoinNo() const { return _CoinNo; }

    void Start() override;
    void Update() override;

  private:
    void ShowCoin();

    vg::Ref<vg::SpriteRenderer> _MyRenderer;
    bool _CoinInSocket = false;
    int _CoinNo = 0;
    vg::Ref<ClickableItem> _Clickable;
};

// A coin of the reveal: turns to its new picture when told.
class SwapCoinSprite : public vg::Component {
  public:
    vg::SpritePtr NewSprite;

    void Swap();
};

// The reveal after the lock is solved: every `Speed` seconds the next coin turns over; one step
// after the last, the hero's hands are free again and the way on opens.
class CoinPuzzleDisabler : public vg::Component {
  public:
    std::vector<vg::Ref<SwapCoinSprite>> Coins;
    std::vector<vg::Ref<SwapCoinSprite>> SmallCoins;
    vg::Ref<vg::Collider2D> EndPuzzle;
    bool done = false;
    float Speed = 0.0f;

    void Update() override;

  private:
    float _Timer = 0.0f;
    int _Index = 0;
    int _MaxIndex = 0;
};

}  // namespace veldgrim
