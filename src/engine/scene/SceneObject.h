#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Labels.h"
#include "engine/scene/Transform.h"

namespace engine {

/// What a new parent leaves as it is.
enum class Keep { WorldPlacement, LocalPlacement };

/// A named node of the scene with a transform and any number of other components. The world owns it:
/// make one with `World::Create`, `AddChild` or `Spawn`, and refer to it across frames with a `Handle`.
class SceneObject final : public Tracked {
public:
    ~SceneObject() override;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    Tag GetTag() const { return mTag; }
    bool HasTag(Tag tag) const { return mTag == tag; }
    SceneObject& SetTag(Tag tag);
    Layer GetLayer() const { return mLayer; }
    /// Children that exist keep theirs; those added later start on this one.
    SceneObject& SetLayer(Layer layer);

    Transform& GetTransform() { return mTransform; }
    const Transform& GetTransform() const { return mTransform; }
    Vec3 Position() const { return mTransform.Position(); }

    /// The object's own switch.
    bool ActiveSelf() const { return mActiveSelf; }
    /// True when the object and all its ancestors are switched on.
    bool IsActive() const { return mActive; }
    /// Wakes, enables or disables the components below it before returning.
    SceneObject& SetActive(bool active);

    /// Takes effect at the end of the frame, for the children too.
    void Destroy();
    /// True from `Destroy`, on it or an ancestor, until it is gone.
    bool IsDoomed() const;
    /// The object, which must be a root, outlives scene loads.
    void KeepAcrossLoads() { mKept = true; }

    SceneObject* Parent() const { return mParent; }
    const std::vector<SceneObject*>& Children() const { return mChildren; }
    SceneObject& AddChild(std::string name, Vec3 localPosition = {});
    /// Null makes it a root. It becomes the last child.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);
    /// Moves the object among its parent's children.
    void SetSiblingIndex(int index);
    /// The descendant at a path of child names such as "Root/Text", active or not; null if there is none.
    SceneObject* FindChild(std::string_view path) const;
    /// The same for a path that begins with this object's own name.
    SceneObject* Resolve(std::string_view path);

    /// On an object that is already awake, the component wakes before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// All but the transform, in the order they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

    /// The first component that is a `T` (a component class or an interface), or null.
    template <class T>
    T* Get() const {
        if constexpr (std::same_as<T, Transform>) return const_cast<Transform*>(&mTransform);
        for (const auto& component : mComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : mComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        return all;
    }

    /// The first `T` on the object or else, depth first, on its descendants, active or not.
    template <class T>
    T* GetInChildren() const {
        if (T* own = Get<T>()) return own;
        for (const SceneObject* child : mChildren) {
            if (T* found = child->GetInChildren<T>()) return found;
        }
        return nullptr;
    }

    /// The first `T` on the object or else on its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        if (T* own = Get<T>()) return own;
        return mParent != nullptr ? mParent->GetInParents<T>() : nullptr;
    }

    /// Calls `visit` with the object and then, depth first, with each descendant.
    template <class Visit>
    void Walk(Visit&& visit) {
        visit(*this);
        // By index: a visit may add children.
        for (std::size_t i = 0; i < mChildren.size(); ++i)  // NOLINT(modernize-loop-convert)
            mChildren[i]->Walk(visit);
    }

private:
    friend class Component;
    friend class ObjectStore;

    explicit SceneObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    void Detach();
    void RefreshActivity();
    void RefreshComponents();
    void Retire();

    std::string mName;
    Tag mTag;
    Layer mLayer = Layer::Default;
    bool mActiveSelf = true;
    bool mActive = true;
    bool mAssembling = false;
    bool mDoomed = false;
    bool mRetired = false;
    bool mKept = false;
    std::size_t mSlot = 0;
    SceneObject* mParent = nullptr;
    std::vector<SceneObject*> mChildren;
    Transform mTransform;
    std::vector<std::unique_ptr<Component>> mComponents;
};

}  // namespace engine
