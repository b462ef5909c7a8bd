/*
 * Holds the scene objects in one list, with each object knowing its slot, and links them into
 * trees under a list of roots. Objects made during Assemble stay asleep until the outermost build
 * is done. Destruction has two phases: whole families are retired first, then freed by
 * DestroyDoomed.
 */
#include "engine/scene/ObjectStore.h"

namespace engine {

ObjectStore& ObjectStore::Get() {
    static auto* store = new ObjectStore;
    return *store;
}

SceneObject& ObjectStore::Create(std::string name, SceneObject* parent) {
    SceneObject& object = *mObjects.emplace_back(new SceneObject(std::move(name)));
    object.mSlot = mObjects.size() - 1;
    object.mParent = parent;
    (parent != nullptr ? parent->mChildren : mRoots).push_back(&object);
    if (parent != nullptr) {
        object.mActive = parent->mActive;
        object.mLayer = parent->mLayer;
    }
    if (mAssembly != nullptr) {
        object.mAssembling = true;
        mAssembly->push_back(&object);
    }
    return object;
}

void ObjectStore::Assemble(const std::function<void()>& build) {
    // A nested build joins the outer one, so its objects wake with the rest.
    if (mAssembly != nullptr) return build();

    std::vector<SceneObject*> created;
    mAssembly = &created;
    try {
        build();
    } catch (...) {
        mAssembly = nullptr;
        for (SceneObject* object : created) object->Destroy();
        throw;
    }
    mAssembly = nullptr;
    // All flags are cleared before anything wakes, so a waking component never meets a
    // half-assembled sibling.
    for (SceneObject* object : created) object->mAssembling = false;
    for (SceneObject* object : created) object->RefreshComponents();
}

void ObjectStore::DestroyDoomed() {
    // All are told before any is freed, so that one's farewell can still reach another. It may doom more.
    for (std::size_t i = 0; i < mDoomed.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (SceneObject* object = mDoomed[i].Get()) object->Walk([](SceneObject& each) { each.Retire(); });
    }
    for (const Handle<SceneObject>& doomed : mDoomed) {
        // Freeing a doomed ancestor earlier in this loop has already freed this one.
        if (!doomed) continue;
        doomed->Detach();
        Delete(*doomed);
    }
    mDoomed.clear();
}

void ObjectStore::DestroyRoots(bool keptToo) {
    // Farewells may create new roots, so this repeats until a pass dooms none.
    do {
        DestroyDoomed();
        for (SceneObject* root : mRoots) {
            if (keptToo || !root->mKept) root->Destroy();
        }
    } while (!mDoomed.empty());
}

void ObjectStore::Delete(SceneObject& object) {
    while (!object.mChildren.empty()) {
        SceneObject* child = object.mChildren.back();
        object.mChildren.pop_back();
        Delete(*child);
    }
    // Read only now, because deleting the children may have moved this object to another slot.
    const std::size_t slot = object.mSlot;
    // The last object fills the gap, so nothing else shifts, and its slot number has to follow.
    std::swap(mObjects[slot], mObjects.back());
    mObjects[slot]->mSlot = slot;
    mObjects.pop_back();
}

}  // namespace engine
