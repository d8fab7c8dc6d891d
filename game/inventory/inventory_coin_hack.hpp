#pragma once
// Keeps the loose coins of the coin puzzle's scene as one stacked item ("MultipleCoins") while the
// puzzle is closed: opening the puzzle spreads the coins still held, closing it stacks them again
// and forgets the coins that went into the puzzle's slots.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

// What the stacker needs of the coin puzzle: that it tells when it opens and closes.
class CoinPuzzleEvents {
  public:
    virtual ~CoinPuzzleEvents() = default;
    virtual vg::Event<>& OnShow() = 0;
    virtual vg::Event<>& OnHide() = 0;
};

class InventoryCoinHack : public vg::Component {
  public:
    static constexpr const char* kMultipleCoinsName = "MultipleCoins";

    // The coins a pickup gives at once; the pickup then calls ShowOne instead of adding them.
    InventoryCoinHack& Collect(std::vector<std::string> items);
    // Stacks the held coins into one item.
    void ShowOne();
    // Spreads the stack into the coins it stands for.
    void ShowMany();
    void Collapse() { ShowOne(); }
    void Expand() { ShowMany(); }
    // Removes a held item without logging; false when it was not held.
    bool SafeRemove(const std::string& name);

    // The coins the stack stands for; none before the first stacking.
    const std::optional<std::vector<std::string>>& CurrentItems() const { return _CurrentItems; }

    void Start() override;
    void OnDestroy() override;

    static void Describe(vg::TypeBuilder<InventoryCoinHack>& t);

  private:
    CoinPuzzleEvents* CoinPuzzle() const;

    // The coin puzzle's component (it implements CoinPuzzleEvents).
    vg::Ref<vg::Component> _CoinPuzzle;
    std::optional<std::vector<std::string>> _Items;
    std::optional<std::vector<std::string>> _CurrentItems;
    vg::Event<>::Id _ShowHandler = 0;
    vg::Event<>::Id _HideHandler = 0;
};

}  // namespace veldgrim
