/*
 * Keeps the tree of scene objects: who owns whom, which are active, and where each stands in the
 * world. Create and SetParent pass ownership through Adopt, which marks the pose stale and then
 * settles activity. A changed pose is only marked, and the world matrix is worked out on the next
 * read. Destroy runs the components' last steps while the branch is whole, then expires it and
 * hands it to Retire.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/FindNearest.h"
#include "engine/scene/Scene.h"

#include <cxxabi.h>

namespace Engine {
namespace {

// Walks a list of owned things while `action` may add to it or take the current one out.
template <class T, class Action>
void ForEachWhileChanging(const std::vector<std::unique_ptr<T>>& items, Action action) {
    // The index moves on only if the item is still in its place. If A takes itself out of [A, B,
    // C], B slides to index 0 and comes next. Indexing also holds up when an addition makes the
    // vector reallocate.
    for (std::size_t i = 0; i < items.size();) {
        T* item = items[i].get();
        action(*item);
        if (i < items.size() && items[i].get() == item)
            ++i;
    }
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& items, const T& item) {
    // The item must be in the list. It is moved out before the erase, which would otherwise delete
    // it.
    const auto place = std::ranges::find(items, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    items.erase(place);
    return taken;
}

} // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    GameObject& owner = parent ? *parent : Scene::Current().Root();
    return owner.Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
}

void GameObject::Destroy() {
    // The second flag stops a component's last step from destroying the same object again before
    // it has expired.
    if (IsExpired() || std::exchange(_beingDestroyed, true))
        return;
    ForEachComponentBelow(&Component::Shutdown);
    Visit(Search::IncludeInactive, [](GameObject& object) {
        object.Expire();
        object._activeInHierarchy = false;
        for (const auto& component : object._components)
            component->Expire();
    });
    if (_parent)
        Retire(LeaveParent());
}

void GameObject::DestroyChildren() {
    ForEachWhileChanging(_children, [](GameObject& child) { child.Destroy(); });
}

void GameObject::SetLayerRecursively(int layer) {
    Visit(Search::IncludeInactive, [layer](GameObject& object) { object._layer = layer; });
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active)
        return;
    RefreshActivity();
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

void GameObject::SetParent(GameObject* parent, Keep keep) {
    GameObject& owner = parent ? *parent : Scene::Current().Root();
    if (&owner == _parent || IsExpired())
        return;
    if (owner.IsInside(*this))
        throw std::logic_error(fmt::format("\"{}\" cannot become its own descendant", _name));
    if (keep == Keep::WorldPose) {
        const Vector3 ownerScale = owner.WorldScale();
        // A parent scaled to zero on some axis cannot be divided by, so the local scale then
        // stays. Otherwise a world scale of 6 under a parent of 2 becomes 3.
        if (ownerScale.x * ownerScale.y * ownerScale.z != 0)
            _localScale = WorldScale() / ownerScale;
        // The world pose must be read while the old parent is still in place. The fields are
        // written directly because Adopt marks the branch as moved.
        _localPosition = owner.InverseTransformPoint(Position());
        _localRotation = glm::inverse(owner.Rotation()) * Rotation();
    }
    owner.Adopt(LeaveParent());
    Notify(&Component::OnParentChanged);
}

bool GameObject::IsInside(const GameObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

GameObject& GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("\"{}\" has no child {}", _name, index));
    return *_children[index];
}

int GameObject::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    auto self = TakeOut(siblings, *this);
    // The count is taken after the removal, so it is the last place: index 9 for A in [A, B, C]
    // clamps to 2 in [B, C] and gives [B, C, A].
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
    _parent->Notify(&Component::OnChildrenChanged);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : _children)
        if (child->_name == name)
            return child.get();
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view path) const {
    return FindNearest(const_cast<GameObject&>(*this), path, &GameObject::_name, &GameObject::_children);
}

void GameObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(_localPosition, position) != position)
        MarkMoved();
}

void GameObject::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(_localRotation, rotation) != rotation)
        MarkMoved();
}

void GameObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale)
        MarkMoved();
}

Quaternion GameObject::Rotation() const {
    // Multiplied up the chain on each call, not taken from the cached matrix, whose axes also
    // carry scale.
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vector3 GameObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void GameObject::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? _parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(Parent() ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void GameObject::SetForward(Vector3 direction) {
    if (Normalized(direction) != Vector3(0))
        SetRotation(LookRotation(direction));
}

Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
    const glm::mat3 axes(WorldMatrix());
    // Zero, subnormal, infinite and NaN determinants all fail this test. Without rotation, a
    // position of 1 and a scale of 2 turn the world coordinate 5 into (5 - 1) / 2 = 2.
    return std::isnormal(glm::determinant(axes)) ? glm::inverse(axes) * (world - Position()) : Vector3(0);
}

void GameObject::ThrowMissing(const std::type_info& type) const {
    // The demangler allocates with malloc, hence std::free; on failure it gives null and the raw
    // type name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    throw std::runtime_error(fmt::format("\"{}\" has no {}", _name, readable ? readable.get() : type.name()));
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    if (IsExpired())
        component->Expire();
    // Refresh comes after the component is in the list, so that its Awake can already find it with
    // GetComponent.
    _components.emplace_back(std::move(component))->Refresh();
}

void GameObject::Release(Component& component) {
    Retire(TakeOut(_components, component));
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    GameObject& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    adopted.MarkMoved();
    // What is put under a destroyed object goes with it, so that nothing runs on unseen.
    if (IsExpired()) {
        adopted.Destroy();
        return adopted;
    }
    adopted.RefreshActivity();
    Notify(&Component::OnChildrenChanged);
    return adopted;
}

std::unique_ptr<GameObject> GameObject::LeaveParent() {
    GameObject& parent = *std::exchange(_parent, nullptr);
    auto self = TakeOut(parent._children, *this);
    parent.Notify(&Component::OnChildrenChanged);
    return self;
}

// All flags are set before any component hears of it, so that each sees the whole branch in its new state.
void GameObject::RefreshActivity() {
    // A move between two active parents ends with the same flag, so no component is disabled and
    // enabled again.
    const bool before = _activeInHierarchy;
    MarkActivity();
    if (_activeInHierarchy != before)
        ForEachComponentBelow(&Component::Refresh);
}

void GameObject::MarkActivity() {
    const bool active = _activeSelf && _parent && _parent->_activeInHierarchy;
    // An unchanged flag ends the walk, since the objects below depend on nothing else above them.
    if (std::exchange(_activeInHierarchy, active) != active)
        for (const auto& child : _children)
            child->MarkActivity();
}

void GameObject::ForEachComponentBelow(void (Component::*step)()) {
    ForEachWhileChanging(_components, [step](Component& component) { (component.*step)(); });
    ForEachWhileChanging(_children, [step](GameObject& child) { child.ForEachComponentBelow(step); });
}

void GameObject::Notify(void (Component::*step)()) {
    ForEachWhileChanging(_components, [&](Component& component) {
        // A component that is awake but switched off still hears of the change.
        if (component._awake && !component._shutDown)
            Guarded(_name, [&] { (component.*step)(); });
    });
}

// Below a stale object everything is stale already, so moving it again in the same frame costs nothing more.
void GameObject::MarkMoved() {
    ++_poseVersion;
    if (std::exchange(_worldIsStale, true))
        return;
    for (const auto& child : _children)
        child->MarkMoved();
}

void GameObject::RecomputeWorld() const {
    const Matrix4 local = Compose(_localPosition, _localRotation, _localScale);
    // Asking the parent for its matrix refreshes the ancestors first, so a fresh object never has
    // a stale one above it. MarkMoved relies on this when it stops at an object that is already
    // stale.
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _worldIsStale = false;
}

} // namespace Engine
