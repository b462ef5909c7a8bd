#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"

/// The process's one world: its objects, its scene and its frame loop.
///
/// A frame: the clock advances; `Input`, `Pointer` and `Messages` systems; starts; timed calls; `OnFrame`;
/// routines; unless game time is stopped, `OnPhysicsStep` and the `Physics` system; `OnLateFrame`;
/// destruction; a requested scene load; `EndOfFrame` systems. Whatever was created in between starts
/// before the next of these stages.
namespace engine::World {

/// The points of a frame at which the engine's modules and the host do their work.
enum class Phase { Input, Pointer, Messages, Physics, EndOfFrame };

/// Runs `system` in every later frame.
void AddSystem(Phase phase, std::function<void()> system);

void RunFrame();

/// A new, empty root object.
SceneObject& Create(std::string name, Vec3 position = {});

/// Runs `build` with waking held back, then wakes all that it created, in the order of creation. Scenes
/// and templates are built this way, so a component always wakes with its values set.
void Assemble(const std::function<void()>& build);

/// The objects without a parent, oldest first.
const std::vector<SceneObject*>& Roots();
/// The first object at a path such as "Canvas/Root/Text", active or not; null if there is none.
SceneObject* Find(std::string_view path);
std::size_t ObjectCount();

/// The first `T` in the world, active or not. It looks at every object: for tools and tests.
template <class T>
T* FindFirst() {
    for (const SceneObject* root : Roots()) {
        if (T* found = root->GetInChildren<T>()) return found;
    }
    return nullptr;
}

/// Every `T` in the world, active or not. It looks at every object: for tools and tests.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (SceneObject* root : Roots()) {
        root->Walk([&all](SceneObject& object) {
            for (T* found : object.GetAll<T>()) all.push_back(found);
        });
    }
    return all;
}

/// `build` creates the scene's objects; they wake, start and step in the order it creates them.
void RegisterScene(std::string name, std::function<void()> build);
bool HasScene(std::string_view name);
/// Empty before the first scene.
const std::string& SceneName();
/// Replaces the scene at the end of the frame; the last request wins. Throws on an unknown name.
void LoadScene(std::string_view name);
/// Loads a scene at once; not for use inside a frame. `afterWake` runs between its wakes and its starts.
void LoadSceneNow(std::string_view name, const std::function<void()>& afterWake = {});

/// Raised before a scene's objects are destroyed, by a load or by `Shutdown`.
Signal<>& SceneEnding();
/// Raised once a new scene's objects have woken and started.
Signal<>& SceneLoaded();

/// Ends the scene and destroys every object, the kept ones too.
void Shutdown();

}  // namespace engine::World
