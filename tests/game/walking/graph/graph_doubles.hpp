#pragma once
// Stand-ins for the pieces the graph only knows through its seams: a walker, and an object that
// carries template edges (a held item or a slot).
#include <string>

#include <glm/glm.hpp>

#include "engine/core/world.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/edge_template_owner.hpp"
#include "game/walking/graph/path_manager.hpp"
#include "game/walking/graph/path_user.hpp"
#include "game/walking/graph/waypoint.hpp"

namespace veldgrim::test {

class PathGraphTestWalker : public vg::Component, public PathUser {
  public:
    bool MovementEnabled = true;
    bool HoldingItem = false;

    bool IsMovementEnabled() const override { return MovementEnabled; }
    bool HoldsItem() const override { return HoldingItem; }
    glm::vec3 WalkerPosition() const override { return GetTransform().Position(); }
};

class PathGraphTestItemHolder : public vg::Component, public EdgeTemplateOwner {};

// Builds a graph in code: waypoints and edges on plain objects, and the manager.
class GraphBuilder {
  public:
    explicit GraphBuilder(vg::World& world) : world_(world) {}

    Waypoint& Point(const std::string& name, glm::vec3 position, bool cantStop = false,
                    vg::SceneObject* parent = nullptr) {
        vg::SceneObject& o = world_.CreateObject(name, parent);
        o.GetTransform().SetPosition(position);
        auto* w = o.AddComponent<Waypoint>();
        w->CantStop = cantStop;
        return *w;
    }
    Edge& Join(Waypoint& a, Waypoint& b, vg::SceneObject* parent = nullptr) {
        vg::SceneObject& o = world_.CreateObject(a.Name() + "-" + b.Name(), parent);
        auto* e = o.AddComponent<Edge>();
        e->Point1.Reset(&a);
        e->Point2.Reset(&b);
        return *e;
    }
    PathGraphTestWalker& Walker(glm::vec3 position) {
        vg::SceneObject& o = world_.CreateObject("Walker");
        o.GetTransform().SetPosition(position);
        return *o.AddComponent<PathGraphTestWalker>();
    }
    // The manager, created last so that it builds the graph on its first use.
    PathManager& Manager() {
        if (!manager_) manager_ = world_.CreateObject("PathManager").AddComponent<PathManager>();
        manager_->EnsureGraph();
        return *manager_;
    }

  private:
    vg::World& world_;
    PathManager* manager_ = nullptr;
};

}  // namespace veldgrim::test
