/*
 * Holds the hero's items, their icons on the bar and the crafting that combines them. AddItem
 * raises the count of a visible item or builds a new record with an icon, then arms a delayed
 * check; Update waits for the delay and runs CheckRecipes, which works through RemoveItem and
 * AddItem again. Visible and hidden items live in separate lists, and selection, counting, removal
 * and crafting look only at the visible one. Whether an item is selected is stored in its icon's
 * InventoryInput, not here.
 */
#include "game/inventory/inventory.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/inventory/inventory_drag_and_drop.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/inventory/inventory_links.hpp"
#include "game/ui/ui_controller.hpp"

namespace veldgrim {

namespace {
constexpr const char* kUIObjectName = "UI";
constexpr const char* kIconTemplateName = "item_container";
constexpr const char* kEmptyBarName = "dummy_content";
constexpr const char* kCountLabelName = "Text";
constexpr const char* kOverIconName = "OverIcon";
constexpr float kOverIconScale = 0.25f;

// Returns a pointer into the list itself, const or not as the list is; adding or erasing an item
// can invalidate it.
template <class Items>
auto* FindByName(Items& items, std::string_view name) {
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const ItemInstance& item) { return item.Def.Name == name; });
    return it == items.end() ? nullptr : &*it;
}

// An item without an icon has no input and so never counts as selected.
bool IsSelected(const ItemInstance& item) {
    const InventoryInput* input = item.InvInput.Get();
    return input && input->Select();
}
}  // namespace

// A single item shows no number: the label appears as "x2" and is switched off again when the
// count returns to 1.
void ShowCount(const ItemInstance& item) {
    vg::Text* label = item.TextObject.Get();
    if (!label) return;
    label->SetContent("x" + std::to_string(item.Count));
    label->Object().SetActive(item.Count != 1);
}

Inventory* Inventory::Get() {
    vg::World* world = vg::World::Current();
    if (!world) return nullptr;
    Inventory* cached = _Instance.Get();
    // The cached inventory may belong to a world that has since been replaced, so it is used only
    // if it lives in the current one; otherwise the world is searched again.
    if (cached && &cached->GetWorld() == world && !cached->IsDestroyed()) return cached;
    _Instance.Reset(world->FindObjectOfType<Inventory>());
    return _Instance.Get();
}

void Inventory::Awake() { LinkInventoryToWalking(GetWorld()); }

void Inventory::Start() { FindScreenObjects(); }

void Inventory::FindScreenObjects() {
    // The template is the last link of the chain, so once it is found all three are. Until then
    // each call searches again, which lets an interface that appears later be picked up.
    if (_GuiItemPrefab) return;
    _GuiObject.Reset(GetWorld().Find(kUIObjectName));
    const UIController* ui = _GuiObject ? _GuiObject->GetComponent<UIController>() : nullptr;
    _GuiInventoryObject.Reset(ui ? ui->InventoryObject.Get() : nullptr);
    vg::SceneObject* panel = _GuiInventoryObject.Get();
    _GuiItemPrefab.Reset(panel ? panel->GetTransform().Find(kIconTemplateName) : nullptr);
}

ItemInstance* Inventory::FindVisible(std::string_view itemName) {
    return FindByName(Items, itemName);
}

const ItemInstance* Inventory::FindVisible(std::string_view itemName) const {
    return FindByName(Items, itemName);
}

const ItemDefinition* Inventory::FindDefinition(std::string_view itemName) const {
    auto it = std::find_if(ItemDefinitions.begin(), ItemDefinitions.end(),
                           [&](const ItemDefinition& def) { return def.Name == itemName; });
    return it == ItemDefinitions.end() ? nullptr : &*it;
}

void Inventory::AddItem(const std::string& itemName) {
    if (ItemInstance* held = FindVisible(itemName)) {
        ++held->Count;
        ShowCount(*held);
        if (InventoryInput* input = held->InvInput.Get()) input->SetIsInitialized(true);
        // Each addition restarts the wait, so several items given in quick succession lead to one
        // recipe check after the last of them.
        _CraftTimer = 0;
        _CraftCheck = true;
        return;
    }
    const ItemDefinition* found = FindDefinition(itemName);
    // A name without a definition adds nothing and leaves the crafting timer alone.
    if (!found) return;
    const ItemDefinition& def = *found;

    ItemInstance item;
    item.Def = def;
    item.Count = 1;
    // Without a bar the item is still held, only with no icon, label or input.
    if (vg::SceneObject* icon = CreateIcon(def)) {
        item.GUIObject.Reset(icon);
        if (vg::SceneObject* label = icon->GetTransform().Find(kCountLabelName))
            item.TextObject.Reset(label->GetComponent<vg::Text>());
        ShowCount(item);
        item.InvInput.Reset(icon->GetComponent<InventoryInput>());
        if (InventoryInput* input = item.InvInput.Get()) {
            input->Inventory.Reset(this);
            input->SetIsInitialized(true);
        }
    }
    (def.HideInGUI ? HiddenItems : Items).push_back(std::move(item));
    _CraftTimer = 0;
    _CraftCheck = true;
    // Also true when a hidden item joins a single visible one; hiding the placeholder again
    // changes nothing.
    if (Items.size() == 1) ShowEmptyBarPlaceholder(false);
}

vg::SceneObject* Inventory::CreateIcon(const ItemDefinition& def) {
    FindScreenObjects();
    const vg::SceneObject* iconTemplate = _GuiItemPrefab.Get();
    vg::SceneObject* panel = _GuiInventoryObject.Get();
    if (!iconTemplate || !panel) {
        if (!_ReportedNoBar)
            vg::log::Error(
                "Inventory: no inventory bar (object \"UI\" with a UIController whose "
                "InventoryObject has the child \"item_container\"); items are held "
                "without icons");
        // CreateIcon runs for each new item, so the flag keeps the error to one report.
        _ReportedNoBar = true;
        return nullptr;
    }
    // A copy made under the panel keeps the template's local placement; the panel lays it out.
    vg::SceneObject& icon = GetWorld().Instantiate(*iconTemplate, panel);
    // Copies carry the template's own name, so a fresh search under the panel could meet an item's
    // icon; the cached _GuiItemPrefab keeps the real template.
    icon.SetName(kIconTemplateName);
    if (def.ExceptionLayer) icon.SetLayer(kExceptionLayer);
    if (auto* image = icon.GetComponent<vg::Image>()) image->SetSprite(def.Icon);
    // Set either way, so the copy does not depend on whether the template itself is active.
    icon.SetActive(!def.HideInGUI);
    if (def.OverIcon) {
        vg::SceneObject& over = GetWorld().CreateObject(kOverIconName, &icon);
        over.GetTransform().SetLocalScale(glm::vec3(kOverIconScale));
        over.AddComponent<vg::Image>()->SetSprite(def.OverIcon);
    }
    return &icon;
}

void Inventory::ShowEmptyBarPlaceholder(bool show) {
    vg::SceneObject* panel = _GuiInventoryObject.Get();
    if (!panel) return;
    if (vg::SceneObject* dummy = panel->GetTransform().Find(kEmptyBarName)) dummy->SetActive(show);
}

// Takes away one piece, not the whole stack: a count of 3 becomes 2 and the icon stays. The name
// is logged before the lookup, so names not held are logged too.
void Inventory::RemoveItem(const std::string& itemName, bool log) {
    if (log) vg::log::Info("Remove Item: " + itemName);
    ItemInstance* item = FindVisible(itemName);
    if (!item) return;
    if (item->Count > 1) {
        --item->Count;
        ShowCount(*item);
        return;
    }
    if (vg::SceneObject* icon = item->GUIObject.Get()) GetWorld().Destroy(*icon);
    // The pointer's distance from the start of the list is the item's index. The icon has to be
    // destroyed before this, as the pointer is no longer valid afterwards.
    Items.erase(Items.begin() + (item - Items.data()));
    if (Items.empty()) ShowEmptyBarPlaceholder(true);
    // If the removed item was the selected one, its selection went with it, and the remaining
    // icons return to their default size.
    if (!ItemSelected()) SetDefaultScaleOnAllElements();
}

bool Inventory::InInventory(std::string_view itemName) const {
    return FindByName(Items, itemName) || FindByName(HiddenItems, itemName);
}

// Stricter than InInventory: the item must be visible and selected, not merely held.
bool Inventory::HasItem(std::string_view itemName) const {
    return std::any_of(Items.begin(), Items.end(), [&](const ItemInstance& item) {
        return item.Def.Name == itemName && IsSelected(item);
    });
}

int Inventory::GetItemsQuantity(std::string_view itemID) const {
    const ItemInstance* item = FindVisible(itemID);
    return item ? item->Count : 0;
}

// Answers for one input of a recipe, whatever its count and whether or not it is selected.
bool Inventory::AbleToCraft(std::string_view itemName) const {
    return FindVisible(itemName) != nullptr;
}

std::string Inventory::SelectedItemName() const {
    auto it = std::find_if(Items.begin(), Items.end(), IsSelected);
    return it == Items.end() ? std::string() : it->Def.Name;
}

bool Inventory::ItemSelected() const { return std::any_of(Items.begin(), Items.end(), IsSelected); }

vg::SpritePtr Inventory::SelectedIcon() const {
    // No icon is reported while a drag is pending, even if an item is already selected.
    if (InventoryDragAndDrop::IsPending) return nullptr;
    auto it = std::find_if(Items.begin(), Items.end(), IsSelected);
    return it == Items.end() ? nullptr : it->Def.Icon;
}

void Inventory::UnselectInventory() {
    // Unselecting may run callbacks that change the list: walk a snapshot of the icons.
    std::vector<vg::Ref<InventoryInput>> inputs;
    for (const ItemInstance& item : Items)
        inputs.push_back(item.InvInput);
    for (const vg::Ref<InventoryInput>& input : inputs)
        if (input) input->SetSelect(false);
}

void Inventory::SetDefaultScaleOnAllElements() {
    for (const ItemInstance& item : Items)
        if (InventoryInput* input = item.InvInput.Get()) input->SetDefaultScale();
}

void Inventory::Update() {
    _CraftTimer += GetWorld().GetTime().deltaTime;
    if (_CraftTimer <= kCraftDelay || !_CraftCheck) return;
    // Cleared before the check, because a crafted item arms it again through AddItem; that gives
    // recipes needing the new item their own check one delay later.
    _CraftCheck = false;
    CheckRecipes();
}

void Inventory::CheckRecipes() {
    // A copy: a recipe's additions run scene callbacks that might edit the list.
    const std::vector<ItemCraftingDefinition> recipes = CraftingDefinitions;
    for (const ItemCraftingDefinition& recipe : recipes) {
        // Tested at each recipe's turn, so an earlier recipe may have used up an input or supplied
        // one. A recipe needs at least one input, as an empty list passes this test.
        const bool allHeld =
            std::all_of(recipe.InputNames.begin(), recipe.InputNames.end(),
                        [this](const std::string& name) { return AbleToCraft(name); });
        if (!allHeld) continue;
        for (const std::string& name : recipe.InputNames)
            RemoveItem(name, true);
        // The inputs are already gone here, so OutputName must be a defined item or one already
        // held: AddItem ignores other names.
        AddItem(recipe.OutputName);
        _CraftTimer = 0;
    }
}

// Registered before the inventory, whose field defaults are written through them.
VG_RECORD(ItemDefinition) {
    t.Field("Name", &ItemDefinition::Name);
    t.Field("Icon", &ItemDefinition::Icon);
    t.Field("OverIcon", &ItemDefinition::OverIcon);
    t.Field("ExceptionLayer", &ItemDefinition::ExceptionLayer);
    t.Field("HideInGUI", &ItemDefinition::HideInGUI);
}

VG_RECORD(ItemCraftingDefinition) {
    t.Field("InputNames", &ItemCraftingDefinition::InputNames);
    t.Field("OutputName", &ItemCraftingDefinition::OutputName);
}

VG_RECORD(ItemInstance) {
    t.Field("Def", &ItemInstance::Def);
    t.Field("GUIObject", &ItemInstance::GUIObject);
    t.Field("TextObject", &ItemInstance::TextObject);
    t.Field("Count", &ItemInstance::Count);
    t.Field("Timer", &ItemInstance::Timer);
    t.Field("InvInput", &ItemInstance::InvInput);
}

void Inventory::Describe(vg::TypeBuilder<Inventory>& t) {
    t.Field("OnSelection", &Inventory::OnSelection);
    t.Field("Items", &Inventory::Items);
    t.Field("HiddenItems", &Inventory::HiddenItems);
    t.Field("ItemDefinitions", &Inventory::ItemDefinitions);
    t.Field("CraftingDefinitions", &Inventory::CraftingDefinitions);
    t.Field("_InvInput", &Inventory::_InvInput);
    t.Field("_GuiObject", &Inventory::_GuiObject);
    t.Field("_GuiInventoryObject", &Inventory::_GuiInventoryObject);
    t.Field("_GuiItemPrefab", &Inventory::_GuiItemPrefab);
    t.Field("_CraftTimer", &Inventory::_CraftTimer);
    t.Field("_CraftCheck", &Inventory::_CraftCheck);
    t.Field("_CurrentInvInex", &Inventory::_CurrentInvInex);
    t.Method("UnselectInventory", &Inventory::UnselectInventory);
    t.Method("SetDefaultScaleOnAllElements", &Inventory::SetDefaultScaleOnAllElements);
    t.Method("AddItem", &Inventory::AddItem);
    // RemoveItem is overloaded, and the cast picks the form that takes only the name.
    t.Method("RemoveItem",
             static_cast<void (Inventory::*)(const std::string&)>(&Inventory::RemoveItem));
}

}  // namespace veldgrim

using veldgrim::Inventory;

VG_COMPONENT(Inventory, vg::Component) { Inventory::Describe(t); }
