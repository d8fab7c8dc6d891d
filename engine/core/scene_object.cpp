/*
 * Implements attaching components to an object and delivering messages to them by method name.
 * Both ways of adding a component set its type and owner, store it, and then hand it to the world,
 * which decides whether it awakens now. The three message calls differ in which objects they
 * gather; each one delivers through Deliver, which looks the method up in every component's type
 * information. Handlers may change the tree or destroy objects, so targets are gathered first and
 * held through Ref.
 */
#include "engine/core/scene_object.hpp"

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace vg {

SceneObject::SceneObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::LayerName() const { return world_->LayerName(layer_); }

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The world recomputes activeInHierarchy_ for the subtree; under an inactive parent the object
    // stays inactive even with its own flag set.
    world_->OnActiveChanged(*this);
}

std::string SceneObject::Path() const {
    std::string path = name_;
    for (const SceneObject* p = transform_.Parent(); p; p = p->transform_.Parent())
        path = p->name_ + "/" + path;
    return path;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component, const std::type_info& type) {
    const TypeInfo* info = Registry::Global().Find(std::type_index(type));
    if (!info) {
        log::Error(std::string("Component type not registered: ") + type.name());
        return nullptr;
    }
    // Type and owner must be set before OnAttached, which reads both and may run Awake
    // immediately.
    component->type_ = info;
    component->object_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    world_->OnAttached(c);
    return &c;
}

Component* SceneObject::AddComponent(std::string_view typeName) {
    const TypeInfo* info = Registry::Global().Find(typeName);
    // A registered name is not enough: the type must also be a component and have a factory.
    if (!info || info->category != TypeCategory::Component || !info->createComponent) {
        log::Error("Cannot add component '" + std::string(typeName) + "' to '" + name_ +
                   "': unknown component type");
        return nullptr;
    }
    auto c = info->createComponent();
    Component* raw = c.get();
    c->type_ = info;
    c->object_ = this;
    components_.push_back(std::move(c));
    world_->OnAttached(*raw);
    return raw;
}

bool SceneObject::Deliver(std::string_view method, const Value& arg) {
    // Messages reach every component of an active object, disabled ones included.
    if (!activeInHierarchy_ || isTemplate_) return false;
    bool received = false;
    // Ends the loop before components_ is read again if a receiver destroys this object.
    Ref<SceneObject> self(this);
    // By index: a receiver may add components while we deliver.
    for (size_t i = 0; self && i < components_.size(); ++i) {
        Component& c = *components_[i];
        const MethodInfo* m = c.Type().FindMethod(method);
        if (!m) continue;
        received = true;
        Ref<Component> keep(&c);
        m->call(c, arg);
    }
    return received;
}

static void ReportNoReceiver(std::string_view method, const SceneObject& o,
                             MessageOptions options) {
    if (options == MessageOptions::RequireReceiver)
        log::Error("Message '" + std::string(method) + "' to '" + o.Path() + "' has no receiver");
}

void SceneObject::SendMessage(std::string_view method, const Value& arg, MessageOptions options) {
    if (!Deliver(method, arg)) ReportNoReceiver(method, *this, options);
}

void SceneObject::SendMessageUpwards(std::string_view method, const Value& arg,
                                     MessageOptions options) {
    bool received = false;
    Ref<SceneObject> start(this);
    // The chain is fixed before the first delivery, so a handler that re-parents an object does
    // not change who is asked.
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* o = this; o; o = o->transform_.Parent())
        chain.emplace_back(o);
    for (auto& r : chain)
        if (SceneObject* o = r.Get()) received |= o->Deliver(method, arg);
    // Reporting reads this object's path, so it must still exist.
    if (!received && start) ReportNoReceiver(method, *this, options);
}

void SceneObject::BroadcastMessage(std::string_view method, const Value& arg,
                                   MessageOptions options) {
    std::vector<Ref<SceneObject>> all;
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // An inactive object rules out its whole subtree, since none of its descendants can be
        // active in the hierarchy.
        if (!o->activeInHierarchy_) continue;
        all.emplace_back(o);
        const auto& ch = o->transform_.Children();
        // Pushed in reverse so that the first child is popped first: children A, B are pushed as
        // B, A and visited as A, B.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it)
            stack.push_back(*it);
    }
    bool received = false;
    for (auto& r : all)
        if (SceneObject* o = r.Get()) received |= o->Deliver(method, arg);
    // If nothing was received, no handler ran, so this object is still alive here.
    if (!received) ReportNoReceiver(method, *this, options);
}

}  // namespace vg
