#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Template;
struct TemplateNode;

// What changing an object's parent leaves as it is.
enum class Keep { LocalPose, WorldPose };
// Whether a search of the hierarchy also looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

// A named node of the scene, with a pose, children in a stable order, and components. Its parent owns it. References
// and pointers are good for the current frame; whoever keeps one for longer keeps a Handle.
class GameObject final : public Tracked {
public:
    // A new empty object; without a parent it stands at the top of the scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    // Ends it and everything below it. Lookups stop finding it at once; its memory lasts until the end of the frame.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The template that it is the top object of a copy of; null for any other object.
    const Template* Source() const { return _source; }

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Null at the top of the scene.
    GameObject* Parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
    // Makes it the last child of `parent`, or of the scene when that is null.
    void SetParent(GameObject* parent, Keep keep = Keep::LocalPose);
    // True for the object itself too.
    bool IsInside(const GameObject& ancestor) const;

    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Throws when there is no such child.
    GameObject& Child(int index) const;
    int SiblingIndex() const;
    // An index past the end makes it the last.
    void SetSiblingIndex(int index);

    // The direct child of that name, or null.
    GameObject* FindChild(std::string_view name) const;
    // The nearest object of that name below this one, or null. "A/B" is the nearest B below the nearest A.
    GameObject* FindDescendant(std::string_view path) const;

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    // The pose in the world.
    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const;
    Vector3 WorldScale() const;
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    // A zero direction keeps the rotation.
    void SetForward(Vector3 direction);

    const Matrix4& WorldMatrix() const {
        if (_worldIsStale)
            RecomputeWorld();
        return _world;
    }
    // Differs once the world matrix has changed since it was last read, so that what is derived from it can be kept.
    std::uint32_t PoseVersion() const { return _poseVersion; }
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix() * Vector4(local, 1); }
    // Gives the origin when the object is scaled to nothing.
    Vector3 InverseTransformPoint(Vector3 world) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        component._hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        component._hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        Attach(std::move(owned));
        return component;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // The first component that is a T, be that a component class or an interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    // Throws when there is none.
    template <class T>
    T& RequireComponent() const {
        T* found = GetComponent<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }
    // Depth first, starting with this object itself, which is searched even when it is switched off.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        T* found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child)
            if ((*child)->IsSearched(search))
                found = (*child)->GetComponentInChildren<T>(search);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        Visit(search, [&](const GameObject& object) {
            for (const auto& component : object._components)
                if (T* match = dynamic_cast<T*>(component.get()))
                    found.push_back(match);
        });
        return found;
    }

    // Calls `visit` for this object and those below it, depth first. It must not add, move or destroy any of them.
    template <class Visitor>
    void Visit(Search search, Visitor&& visit) const {
        visit(const_cast<GameObject&>(*this));
        for (const auto& child : _children)
            if (child->IsSearched(search))
                child->Visit(search, visit);
    }

private:
    friend class Component;
    friend class Scene;
    friend class Template;

    explicit GameObject(std::string name) : _name(std::move(name)) {}

    bool IsSearched(Search search) const { return _activeSelf || search == Search::IncludeInactive; }
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Attach(std::unique_ptr<Component> component);
    void Release(Component& component);
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> LeaveParent();
    void RefreshActivity();
    void MarkActivity();
    void ForEachComponentBelow(void (Component::*step)());
    void Notify(void (Component::*step)());
    void MarkMoved();
    void RecomputeWorld() const;

    std::string _name;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    const Template* _source = nullptr;
    const TemplateNode* _origin = nullptr;

    Vector3 _localPosition{0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1};
    mutable Matrix4 _world{1};
    mutable bool _worldIsStale = true;
    std::uint32_t _poseVersion = 1;

    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isSceneRoot = false;
    bool _survivesSceneLoad = false;
    bool _beingDestroyed = false;
};

// Destroys the object if it still exists.
inline void Destroy(const Handle<GameObject>& object) {
    if (object)
        object->Destroy();
}

} // namespace Engine
