#pragma once
// The table of the props that are plain data over the shared moves, shared by the kinds' table
// tests: each kind's file instantiates these suites with its own members.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/props/prop_gather.hpp"
#include "game/scenes/props/prop_use.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim::test {

inline const std::vector<std::string> kSceneList = {
    "scenes/placeholder.json", "scenes/fireplace.json", "scenes/placeholder.json"};

struct PropCase {
    std::string type;     // the registered component
    std::string needs;    // selected for it to act; "" for the takes and the bare-handed uses
    std::string trigger;  // fired on the hero
    std::string gives;    // in the inventory afterwards ("" for none; a take gives itself)
    std::string sound = "ItemPickUpSound";  // played at the hero's key frame
    bool keeps = false;                     // the hero keeps the item he used (a tool)
};

inline void PrintTo(const PropCase& c, std::ostream* out) { *out << c.type; }

// The bakehouse with the items a case brings in, and a closed way for its prop to open.
class PropsWorld {
  public:
    PropsWorld() {
        run.Load(test::GameScene("fireplace.json"), kSceneList, 1);
        run.Frames(2);
    }
    Inventory& Items() { return run.Get<Inventory>("UI"); }
    void Know(const std::vector<std::string>& names) {
        // Items this table brings into the bakehouse, with the icon of one it knows.
        const vg::SpritePtr icon = Items().ItemDefinitions.front().Icon;
        for (const std::string& name : names)
            if (!name.empty()) {
                ItemDefinition definition;
                definition.Name = name;
                definition.Icon = icon;
                Items().ItemDefinitions.push_back(definition);
            }
    }
    void Select(const std::string& item) {
        for (const ItemInstance& held : Items().Items)
            if (held.Def.Name == item) held.InvInput->SetSelect(true);
        run.Frames(2);
    }
    // The prop on a fresh object, with a picture child for `laid` items to show on it.
    template <typename T = UsableItem>
    T* Prop(const std::string& type, const std::vector<std::string>& laid = {}) {
        vg::SceneObject& prop = run.World().CreateObject(type);
        for (const std::string& item : laid) {
            vg::SceneObject& picture = run.World().CreateObject(item);
            picture.GetTransform().SetParent(&prop, false);
            picture.SetActive(false);
        }
        auto* reaction = dynamic_cast<T*>(prop.AddComponent(type));
        run.Frames(1);
        if (auto* use = dynamic_cast<PropUse*>(reaction)) use->WayToOpen.Reset(&Closed());
        return reaction;
    }
    Edge& Closed() { return run.Get<Edge>("edge.Ladder Bridge"); }
    // Whether the item's picture shows on the prop.
    static bool Shows(const UsableItem& prop, const std::string& item) {
        const vg::SceneObject* laid = prop.Object().GetTransform().Find(item);
        return laid && laid->ActiveSelf();
    }
    vg::Animator& Hero() { return *PlayerCharacter::Find(run.World())->Animator(); }
    ChlopekUseItemWithAnimation& Usage() {
        return *run.World().FindObjectsOfType<ChlopekUseItemWithAnimation>().front();
    }
    PuzzleWorld run;
};

class PropsTableTest : public ::testing::TestWithParam<PropCase>, public PropsWorld {};

struct GatherCase {
    std::string type;
    std::vector<std::string> items;  // in the order they are laid on
    bool inOrder;                    // only the next one fits
    std::string trigger;
    std::string gives;  // "" for none
};

inline void PrintTo(const GatherCase& c, std::ostream* out) { *out << c.type; }

class PropsGatherTest : public ::testing::TestWithParam<GatherCase>, public PropsWorld {};

}  // namespace veldgrim::test
