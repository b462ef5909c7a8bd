#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Owns every scene object, from assembly to destruction. Only `World` and `SceneObject` use it.
class ObjectStore {
public:
    static ObjectStore& Get();

    SceneObject& Create(std::string name, SceneObject* parent);
    void Assemble(const std::function<void()>& build);

    void QueueDestruction(SceneObject& object) { mDoomed.emplace_back(object); }
    void DestroyDoomed();
    /// Destroys the scene's objects at once, and the kept ones too if asked.
    void DestroyRoots(bool keptToo);

    std::vector<SceneObject*>& Roots() { return mRoots; }
    std::size_t Count() const { return mObjects.size(); }

private:
    void Delete(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> mObjects;
    std::vector<SceneObject*> mRoots;
    std::vector<Handle<SceneObject>> mDoomed;
    /// Where the open assembly collects its objects; null when none is open.
    std::vector<SceneObject*>* mAssembly = nullptr;
};

}  // namespace engine
