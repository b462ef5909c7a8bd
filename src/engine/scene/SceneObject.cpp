/*
 * Keeps the scene's tree and tells components when their place in it changes the state they run
 * in. Moving an object takes it from one sibling list, its parent's children or the store's roots,
 * and puts it at the end of another. Activity is derived from the tree: mActiveSelf is the
 * object's own switch, mActive the result with its ancestors, and RefreshActivity brings the
 * second into line after a switch or a move. Destroy only marks and queues an object, which stays
 * usable until the store deletes it.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/ObjectStore.h"

namespace engine {
namespace {

std::vector<SceneObject*>& RootList() {
    return ObjectStore::Get().Roots();
}

}  // namespace

SceneObject::SceneObject(std::string name) : mName(std::move(name)) {
    // The transform does not pass through Attach, so its link back is set here; it finds its
    // parent by that link.
    mTransform.mObject = this;
}

SceneObject::~SceneObject() {
    // Watchers are raw pointers, so they go first: moving the transform from a component's
    // destructor must not call one that is already gone.
    mTransform.mWatchers.clear();
    // Newest first, and off the list before it goes, so that a destructor never finds a dead sibling.
    while (!mComponents.empty()) {
        const std::unique_ptr<Component> last = std::move(mComponents.back());
        mComponents.pop_back();
    }
}

std::string SceneObject::Path() const {
    return mParent != nullptr ? mParent->Path() + '/' + mName : mName;
}

SceneObject& SceneObject::SetTag(Tag tag) {
    mTag = tag;
    return *this;
}

SceneObject& SceneObject::SetLayer(Layer layer) {
    if (mLayer == layer) return *this;
    mLayer = layer;
    mTransform.NoteRearranged();
    return *this;
}

SceneObject& SceneObject::SetActive(bool active) {
    if (mActiveSelf == active) return *this;
    mActiveSelf = active;
    RefreshActivity();
    return *this;
}

void SceneObject::Destroy() {
    if (mDoomed) return;
    // The mark also keeps a second call from queueing the object twice.
    mDoomed = true;
    ObjectStore::Get().QueueDestruction(*this);
}

bool SceneObject::IsDoomed() const {
    return mDoomed || (mParent != nullptr && mParent->IsDoomed());
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    SceneObject& child = ObjectStore::Get().Create(std::move(name), this);
    child.mTransform.SetLocalPosition(localPosition);
    return child;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == mParent) return;
    // The walk begins at the new parent itself, so an object cannot become its own child either. A
    // cycle would make Path and Walk recurse without end. The throw comes before anything has
    // changed.
    for (const SceneObject* above = parent; above != nullptr; above = above->mParent) {
        if (above == this) throw std::logic_error("\"" + mName + "\" cannot be its own ancestor");
    }
    // Read before the move, because world values are worked out through the current parent.
    const Vec3 position = mTransform.Position();
    const Vec3 angles = mTransform.Angles();
    const Vec3 scale = mTransform.Scale();

    Detach();
    mParent = parent;
    (parent != nullptr ? parent->mChildren : RootList()).push_back(this);
    // Needed even when the local values stay, since the cached world matrix was built on the old
    // parent. At local x 5 under a parent at x 10, an object made a root goes to x 5 with
    // LocalPlacement; WorldPlacement then writes 15.
    mTransform.NoteMoved();
    if (keep == Keep::WorldPlacement) mTransform.SetPosition(position).SetAngles(angles).SetScale(scale);
    Walk([](SceneObject& each) { each.mTransform.NoteRearranged(); });
    RefreshActivity();
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = mParent != nullptr ? mParent->mChildren : RootList();
    // The index counts the siblings without this one: in A, B, C, moving A to 1 gives B, A, C, and
    // moving it to 99 puts it last.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    for (SceneObject* child : mChildren) {
        // Siblings may share a name, so a match that leads nowhere further down does not end the
        // search.
        if (SceneObject* found = child->Resolve(path)) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::Resolve(std::string_view path) {
    if (path == mName) return this;
    // A path that starts with the name without being equal to it is longer, so the index is in
    // range. For "Root", the path "Root/Text" passes "Text" on, while "Rooted/Text" fails on the
    // "e".
    const bool below = path.starts_with(mName) && path[mName.size()] == '/';
    return below ? FindChild(path.substr(mName.size() + 1)) : nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The reference is to the component, not to its slot, so it stays valid if OnAdded adds more
    // and the vector grows.
    Component& added = *mComponents.emplace_back(std::move(component));
    added.mObject = this;
    added.OnAdded();
    added.Refresh();
}

void SceneObject::Detach() {
    std::erase(mParent != nullptr ? mParent->mChildren : RootList(), this);
}

void SceneObject::RefreshActivity() {
    // Looks one level up only, which is enough because Walk visits a parent before its children.
    const auto shouldBeActive = [](const SceneObject& object) {
        return object.mActiveSelf && (object.mParent == nullptr || object.mParent->mActive);
    };
    // Switching an object under an inactive parent changes nothing yet, so nobody is told.
    if (mActive == shouldBeActive(*this)) return;
    // The whole family is switched before anyone is told, so that each callback sees the final state.
    Walk([&](SceneObject& each) { each.mActive = shouldBeActive(each); });
    Walk([](SceneObject& each) { each.RefreshComponents(); });
}

// Both loops go by index, because a callback may add components.
// NOLINTBEGIN(modernize-loop-convert)
void SceneObject::RefreshComponents() {
    for (std::size_t i = 0; i < mComponents.size(); ++i) mComponents[i]->Refresh();
}

void SceneObject::Retire() {
    if (mRetired) return;
    // Set before the callbacks, so that a call made from one of them returns at once. A component
    // that never woke gets no OnDestroy.
    mRetired = true;
    RefreshComponents();
    for (std::size_t i = 0; i < mComponents.size(); ++i) {
        if (mComponents[i]->mAwake) mComponents[i]->OnDestroy();
    }
}
// NOLINTEND(modernize-loop-convert)

}  // namespace engine
