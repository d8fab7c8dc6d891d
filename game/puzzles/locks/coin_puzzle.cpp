/*
 * Runs the coin lock from opening to reveal. CoinPuzzle keeps the open state and applies it to
 * hotspot, close-up and hero; CoinSlot moves coins between inventory and socket and asks the
 * puzzle to check after putting one in. A solved puzzle sets `done` on the CoinPuzzleDisabler,
 * whose Update then swaps the pictures step by step, frees the hero and enables the way on.
 */
#include "game/puzzles/locks/coin_puzzle.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/input/swipe_component.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {
namespace {

void SetHeroItemOnly(vg::World& world, bool on) {
    if (PlayerCharacter* hero = PlayerCharacter::Find(world))
        if (PathMover* mover = hero->PathMover()) mover->DisableInputWithItemUsage = on;
}

// The world is held by reference across the wait, so it must still exist on the next frame.
vg::Routine HeroItemOnlyNextFrame(vg::World& world, bool on) {
    co_await vg::NextFrame{};
    SetHeroItemOnly(world, on);
}

}  // namespace

void CoinPuzzle::Start() {
    _IdleCollider.Reset(GetComponent<vg::BoxCollider2D>());
    Show();
}

// Hotspot and close-up are opposites: one is on exactly when the other is off. Call this after any
// change of _Open.
void CoinPuzzle::Show() {
    if (vg::BoxCollider2D* hotspot = _IdleCollider.Get()) hotspot->SetEnabled(!_Open);
    if (vg::SceneObject* ui = PuzzleUI.Get()) ui->SetActive(_Open);
}

void CoinPuzzle::Use() {
    UsableItem::Use();
    _Open = !_Open;
    Show();
    OnShowEvent.Invoke();
    SetHeroItemOnly(GetWorld(), _Open);
}

void CoinPuzzle::Close() {
    // A release while the close-up is shut must not raise the hide event or touch the hero.
    if (!_Open) return;
    const auto* swipe = GetWorld().FindObjectOfType<SwipeComponent>();
    if (swipe && swipe->IsProcessing()) return;
    _Open = false;
    Show();
    OnHideEvent.Invoke();
    // The release that closed the close-up must not send the hero walking.
    StartRoutine(HeroItemOnlyNextFrame(GetWorld(), _Open));
}

// Checks all sockets before changing anything, so a wrong or empty one leaves the puzzle as it
// was.
void CoinPuzzle::CheckSolution() {
    for (const vg::Ref<CoinSlot>& ref : SlotsToCheck) {
        const CoinSlot* slot = ref.Get();
        if (!slot || !slot->Right()) return;
    }
    _Solved = true;
    AudioController::MakeSound(kDoneSound);
    // The references need no second test here: the loop above has returned if one was empty.
    for (const vg::Ref<CoinSlot>& ref : SlotsToCheck)
        if (auto* area = ref->GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    // Coins in sockets left the inventory when they were put in, so this takes away the spare
    // ones.
    if (Inventory* inventory = Inventory::Get())
        for (const char* coin : kCoinItems)
            if (inventory->InInventory(coin)) inventory->RemoveItem(coin, false);
    if (CoinPuzzleDisabler* reveal = Disabler.Get()) reveal->done = true;
}

void CoinSlot::Start() {
    _MyRenderer.Reset(GetComponent<vg::SpriteRenderer>());
    _Clickable.Reset(GetComponent<ClickableItem>());
    ShowCoin();
}

// Keeps the clickable in step with the socket: a filled one offers a pick-up, an empty one a
// combination with an item.
void CoinSlot::Update() {
    if (ClickableItem* clickable = _Clickable.Get()) {
        clickable->PickUp = _CoinInSocket;
        clickable->Combine = !_CoinInSocket;
        clickable->ItemType = _CoinInSocket ? ClickableItem::ItemTypeEnum::Collectable
                                            : ClickableItem::ItemTypeEnum::CombineUsage;
    }
}

void CoinSlot::Press() {
    AudioController::MakeSound(kSound);
    Inventory* inventory = Inventory::Get();
    if (_CoinInSocket) {
        if (inventory && _CoinNo < static_cast<int>(CoinNames.size()))
            inventory->AddItem(CoinNames[static_cast<size_t>(_CoinNo)]);
        // _CoinNo keeps its old number; Right() and ShowCoin also look at _CoinInSocket, so the
        // socket still counts as empty.
        _CoinInSocket = false;
    } else if (inventory) {
        // The index of the matching name becomes the coin's number, so CoinNames, Coins,
        // CoinsSmall and TargetCoinNo must share one order: a match at index 2 shows Coins[2] and
        // is right only if TargetCoinNo is 2.
        for (size_t i = 0; i < CoinNames.size(); ++i) {
            if (!inventory->HasItem(CoinNames[i])) continue;
            inventory->RemoveItem(CoinNames[i]);
            _CoinNo = static_cast<int>(i);
            _CoinInSocket = true;
            // Number and filled flag must be set by now, because the check asks this socket as
            // well. The break then limits a press to one coin.
            if (CoinPuzzle* puzzle = PuzzleController.Get()) puzzle->CheckSolution();
            break;
        }
    }
    ShowCoin();
}

void CoinSlot::ShowCoin() {
    // A number outside the list gives an empty picture, so the two picture lists may differ in
    // length.
    const auto pick = [this](const std::vector<vg::SpritePtr>& list) {
        return _CoinNo >= 0 && _CoinNo < static_cast<int>(list.size())
                   ? list[static_cast<size_t>(_CoinNo)]
                   : vg::SpritePtr{};
    };
    if (vg::SpriteRenderer* own = _MyRenderer.Get()) {
        own->Sprite = pick(Coins);
        own->SetEnabled(_CoinInSocket);
    }
    if (vg::SpriteRenderer* mirror = SmallMirror.Get()) {
        mirror->Sprite = pick(CoinsSmall);
        mirror->SetEnabled(_CoinInSocket);
    }
}

void SwapCoinSprite::Swap() {
    if (auto* renderer = GetComponent<vg::SpriteRenderer>()) renderer->Sprite = NewSprite;
}

void CoinPuzzleDisabler::Update() {
    if (!done) return;
    // The longer list sets the number of steps: with 5 coins and 3 small ones there are 5, and the
    // last two swap no small coin.
    _MaxIndex = static_cast<int>(std::max(Coins.size(), SmallCoins.size()));
    _Timer += GetWorld().GetTime().deltaTime;
    if (_Timer < Speed) return;
    // Starting again from 0 drops any overshoot, so steps are at least `Speed` apart. With a Speed
    // of 0.5 and 5 coins, the swaps come at about 0.5 to 2.5 seconds and the end at about 3.
    _Timer = 0.0f;
    if (_Index < _MaxIndex) {
        const auto swap = [this](const std::vector<vg::Ref<SwapCoinSprite>>& list) {
            if (_Index < static_cast<int>(list.size()))
                if (SwapCoinSprite* coin = list[static_cast<size_t>(_Index)].Get()) coin->Swap();
        };
        swap(Coins);
        swap(SmallCoins);
        ++_Index;
        return;
    }
    // Reached one interval after the last swap, so the final picture stands for a while. Switching
    // off the own object comes last, after the hero and the way on are dealt with.
    done = false;
    SetHeroItemOnly(GetWorld(), false);
    if (vg::Collider2D* end = EndPuzzle.Get()) end->SetEnabled(true);
    Object().SetActive(false);
}

VG_COMPONENT(CoinPuzzle, UsableItem) {
    t.Field("PuzzleUI", &CoinPuzzle::PuzzleUI);
    t.Field("SlotsToCheck", &CoinPuzzle::SlotsToCheck);
    t.Field("Disabler", &CoinPuzzle::Disabler);
    t.Method("Use", &CoinPuzzle::Use);
    t.Method("Close", &CoinPuzzle::Close);
}

VG_COMPONENT(CoinSlot, vg::Component) {
    t.Field("PuzzleController", &CoinSlot::PuzzleController);
    t.Field("Coins", &CoinSlot::Coins);
    t.Field("CoinsSmall", &CoinSlot::CoinsSmall);
    t.Field("SmallMirror", &CoinSlot::SmallMirror);
    t.Field("CoinNames", &CoinSlot::CoinNames);
    t.Field("TargetCoinNo", &CoinSlot::TargetCoinNo);
    t.Method("Press", &CoinSlot::Press);
}

VG_COMPONENT(SwapCoinSprite, vg::Component) {
    t.Field("NewSprite", &SwapCoinSprite::NewSprite);
    t.Method("Swap", &SwapCoinSprite::Swap);
}

VG_COMPONENT(CoinPuzzleDisabler, vg::Component) {
    t.Field("Coins", &CoinPuzzleDisabler::Coins);
    t.Field("SmallCoins", &CoinPuzzleDisabler::SmallCoins);
    t.Field("EndPuzzle", &CoinPuzzleDisabler::EndPuzzle);
    t.Field("done", &CoinPuzzleDisabler::done);
    t.Field("Speed", &CoinPuzzleDisabler::Speed);
}

}  // namespace veldgrim
