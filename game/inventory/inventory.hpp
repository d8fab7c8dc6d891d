#pragma once
// The scene's inventory: the items the hero holds, each with an icon and a count in the bar, and
// the recipes that combine held items by themselves two seconds after the last arrival. Every
// operation takes item names. Each scene has its own; nothing of it is saved.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/widget_event.hpp"
#include "game/input/cursor_links.hpp"
#include "game/inventory/item_records.hpp"

namespace veldgrim {

class InventoryInput;

class Inventory : public vg::Component, public InventorySelection {
  public:
    // A recipe fires once the wait since the last arrival is strictly longer than this.
    static constexpr float kCraftDelay = 2.0f;
    // The layer of icons whose definition asks for an exception.
    static constexpr int kExceptionLayer = 9;

    // Called with the selected item's name each time an icon becomes selected.
    vg::WidgetEvent<std::string> OnSelection;
    // Visible items in the order they first arrived, and hidden ones.
    std::vector<ItemInstance> Items;
    std::vector<ItemInstance> HiddenItems;
    std::vector<ItemDefinition> ItemDefinitions;
    // Checked in this order.
    std::vector<ItemCraftingDefinition> CraftingDefinitions;

    // The scene's inventory, cached while it lives; none when the scene has none.
    static Inventory* Get();

    void AddItem(const std::string& itemName);
    void RemoveItem(const std::string& itemName, bool log);
    void RemoveItem(const std::string& itemName) { RemoveItem(itemName, true); }

    // Held, visible or hidden.
    bool InInventory(std::string_view itemName) const;
    // Visible and selected in the bar: how a use reaction asks what the player uses.
    bool HasItem(std::string_view itemName) const;
    // The count of the visible item; 0 when not held (hidden items count 0).
    int GetItemsQuantity(std::string_view itemID) const;
    // Held as a visible item: the recipe test.
    bool AbleToCraft(std::string_view itemName) const;
    // The first selected visible item in arrival order, or "".
    std::string SelectedItemName() const;
    bool ItemSelected() const override;
    vg::SpritePtr SelectedIcon() const override;
    void UnselectInventory();
    // Every icon back to the unselected tint.
    void SetDefaultScaleOnAllElements();

    vg::SceneObject* GuiInventoryObject() const { return _GuiInventoryObject.Get(); }
    float CraftTimer() const { return _CraftTimer; }
    bool CraftCheck() const { return _CraftCheck; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(vg::TypeBuilder<Inventory>& t);

  private:
    // The object "UI", its inventory panel and the panel's icon template. Also asked for by the
    // first addition, which may come from a script that starts before the inventory does.
    void FindScreenObjects();
    ItemInstance* FindVisible(std::string_view itemName);
    const ItemInstance* FindVisible(std::string_view itemName) const;
    const ItemDefinition* FindDefinition(std::string_view itemName) const;
    vg::SceneObject* CreateIcon(const ItemDefinition& def);
    void ShowEmptyBarPlaceholder(bool show);
    void CheckRecipes();

    vg::Ref<InventoryInput> _InvInput;
    vg::Ref<vg::SceneObject> _GuiObject;
    vg::Ref<vg::SceneObject> _GuiInventoryObject;
    vg::Ref<vg::SceneObject> _GuiItemPrefab;
    float _CraftTimer = 0;
    bool _CraftCheck = false;
    int _CurrentInvInex = 0;
    bool _ReportedNoBar = false;

    static inline vg::Ref<Inventory> _Instance;
};

// Shows the count label: "x" and the count, visible only when the count is not 1.
void ShowCount(const ItemInstance& item);

}  // namespace veldgrim
