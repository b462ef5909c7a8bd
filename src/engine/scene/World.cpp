/*
 * Runs the frame and replaces scenes, with the object store and the scheduler doing the work on
 * objects and behaviours. One shared state holds the systems of each phase, the registered scene
 * builders and at most one pending request. LoadScene only records that request; RunFrame carries
 * it out once the doomed objects are gone. LoadSceneNow then ends the old scene, assembles the new
 * one, starts it and raises SceneLoaded, in that order.
 */
#include "engine/scene/World.h"

#include <array>
#include <list>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/scene/Clock.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scheduler.h"

namespace engine::World {
namespace {

// Taken from the last phase, so a new one must go before EndOfFrame or the array will be too
// short.
constexpr std::size_t kPhaseCount = static_cast<std::size_t>(Phase::EndOfFrame) + 1;

struct State {
    /// Lists, because a running system may add another.
    std::array<std::list<std::function<void()>>, kPhaseCount> systems;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::function<void()>, std::less<>> scenes;
    std::string sceneName;
    std::optional<std::string> requestedScene;
    Signal<> sceneEnding;
    Signal<> sceneLoaded;
};

State& TheState() {
    static auto* state = new State;
    return *state;
}

void RunSystems(Phase phase) {
    Scheduler::Get().RunStarts();
    for (const auto& system : TheState().systems[static_cast<std::size_t>(phase)]) system();
}

void RequireScene(std::string_view name) {
    if (!HasScene(name)) throw std::runtime_error("there is no scene \"" + std::string(name) + "\"");
}

void EndScene(bool keptToo) {
    // Before the first scene there is none to end, so no signal is raised.
    if (!SceneName().empty()) SceneEnding().Emit();
    ObjectStore::Get().DestroyRoots(keptToo);
    // Whatever the old scene asked for as it went is moot.
    TheState().requestedScene.reset();
}

}  // namespace

void AddSystem(Phase phase, std::function<void()> system) {
    TheState().systems[static_cast<std::size_t>(phase)].push_back(std::move(system));
}

void RunFrame() {
    Scheduler& scheduler = Scheduler::Get();
    Clock::Advance();
    for (const Phase phase : {Phase::Input, Phase::Pointer, Phase::Messages}) RunSystems(phase);

    // Timed calls do not run starts themselves, so what the systems above created is started here.
    scheduler.RunStarts();
    scheduler.RunTimedCalls();
    scheduler.RunFrameSteps();
    scheduler.RunRoutines();
    if (Clock::Delta() > 0.0f) {
        scheduler.RunPhysicsSteps();
        RunSystems(Phase::Physics);
    }
    scheduler.RunLateSteps();

    // Gives what the late steps created its start in this frame; anything doomed by now is passed
    // over.
    scheduler.RunStarts();
    ObjectStore::Get().DestroyDoomed();
    // A copy, because ending the old scene clears the stored request while the name is still in
    // use. A request made as the new scene wakes or starts comes after that clearing and is met at
    // the end of the next frame.
    if (const auto requested = TheState().requestedScene) LoadSceneNow(*requested);
    RunSystems(Phase::EndOfFrame);
}

SceneObject& Create(std::string name, Vec3 position) {
    SceneObject& object = ObjectStore::Get().Create(std::move(name), nullptr);
    object.GetTransform().SetLocalPosition(position);
    return object;
}

void Assemble(const std::function<void()>& build) {
    ObjectStore::Get().Assemble(build);
}

const std::vector<SceneObject*>& Roots() {
    return ObjectStore::Get().Roots();
}

SceneObject* Find(std::string_view path) {
    for (SceneObject* root : Roots()) {
        if (SceneObject* found = root->Resolve(path)) return found;
    }
    return nullptr;
}

std::size_t ObjectCount() {
    return ObjectStore::Get().Count();
}

void RegisterScene(std::string name, std::function<void()> build) {
    // Registering a name again replaces its builder.
    TheState().scenes[std::move(name)] = std::move(build);
}

bool HasScene(std::string_view name) {
    return TheState().scenes.contains(name);
}

const std::string& SceneName() {
    return TheState().sceneName;
}

void LoadScene(std::string_view name) {
    // Fails at the caller, not later at the end of the frame.
    RequireScene(name);
    TheState().requestedScene = name;
}

void LoadSceneNow(std::string_view name, const std::function<void()>& afterWake) {
    // Comes before any destruction, so an unknown name leaves the running scene as it was, and the
    // lookup below cannot miss.
    RequireScene(name);
    const auto& [sceneName, build] = *TheState().scenes.find(name);
    EndScene(false);
    // Set between the two scenes: listeners to SceneEnding still read the old name, and components
    // that wake in the new scene read the new one.
    TheState().sceneName = sceneName;
    Assemble(build);
    if (afterWake) afterWake();
    Scheduler::Get().RunStarts();
    // Objects that were destroyed while waking or starting are gone before SceneLoaded is raised.
    ObjectStore::Get().DestroyDoomed();
    SceneLoaded().Emit();
}

Signal<>& SceneEnding() {
    return TheState().sceneEnding;
}

Signal<>& SceneLoaded() {
    return TheState().sceneLoaded;
}

void Shutdown() {
    EndScene(true);
    // Cleared last, so listeners can still read the name; a second Shutdown then raises no signal.
    TheState().sceneName.clear();
}

}  // namespace engine::World
