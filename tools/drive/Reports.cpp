/*
 * Describes the running game as JSON without changing it. ReportState gathers the scene, clock,
 * coins, hero and round; ReportObjects walks the trees below the scene's roots and describes the
 * objects that match a class. What depends on the hero or the round is null while there is none,
 * so both reports can be asked for in any scene.
 */
#include "drive/Reports.h"

#include "engine/core/TypeName.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "hero/GameProcess.h"
#include "hero/Hero.h"
#include "progress/Archive.h"
#include "utility/Engine.h"

namespace brimblet::drive {
namespace {

// True for the class itself or a base of it, so asking for a base class finds objects that hold a
// derived component.
bool HasComponent(const SceneObject& object, std::string_view className) {
    const auto& components = object.Components();
    return std::any_of(components.begin(), components.end(), [className](const auto& owned) {
        // typeid applied to this reference gives the component's actual class, not the declared
        // one.
        const Component& component = *owned;
        return IsOrDerivesFrom(typeid(component), className);
    });
}

// Names the actual class of each component, in the order the object holds them.
Json ComponentNames(const SceneObject& object) {
    Json names = Json::array();
    for (const auto& owned : object.Components()) {
        const Component& component = *owned;
        names.push_back(TypeName(typeid(component)));
    }
    return names;
}

// Adds keys only for the widgets the object has: one without a RectTransform has no "rect", and
// one without a Button has neither "interactable" nor "onClick". A reader must expect them to be
// missing.
void AddWidgets(const SceneObject& object, Json& report) {
    if (const auto* transform = object.Get<RectTransform>()) {
        const Rect rect = transform->ScreenRect();
        report["rect"] = {rect.x, rect.y, rect.width, rect.height};
    }
    if (const auto* text = object.Get<Text>()) report["text"] = text->GetText();
    if (const auto* button = object.Get<Button>()) {
        report["interactable"] = button->Interactable();
        report["onClick"] = button->BindingName();
    }
}

Json ReportObject(const SceneObject& object) {
    // World coordinates go under "position"; a widget's place on the screen is in "rect".
    const Vec3 position = object.Position();
    Json report{{"path", object.Path()},
                {"tag", object.GetTag().name},
                {"active", object.IsActive()},
                {"position", {position.x, position.y, position.z}},
                {"components", ComponentNames(object)}};
    AddWidgets(object, report);
    return report;
}

Json ReportHero() {
    // nullptr becomes JSON null, which keeps the "hero" key in the state.
    if (!Hero::Ins) return nullptr;
    const Vec3 position = Hero::Ins->Object().Position();
    return {{"x", position.x},
            {"y", position.y},
            {"dead", Hero::Ins->IsDeath()},
            {"inTutorial", Hero::Ins->IsInTutorial()}};
}

Json ReportRound() {
    // The same rule as for the hero: no round gives null.
    if (!GameProcess::Ins) return nullptr;
    const GameProcess& round = *GameProcess::Ins;
    return {{"mainState", round.MainState()},
            {"heroLevel", round.HeroLevel()},
            {"checkPointLevel", round.CheckPointLevel()},
            {"time", round.Time}};
}

}  // namespace

// The JSON type keeps insertion order, so members come out as written here.
Json ReportState() {
    return {{"scene", World::SceneName()},     {"frame", Clock::Frame()},
            {"timeScale", Clock::TimeScale()}, {"objectCount", World::ObjectCount()},
            {"coin", Archive::Coin()},         {"hero", ReportHero()},
            {"round", ReportRound()}};
}

Json ReportObjects(std::string_view className) {
    // Stays an empty array when nothing matches; an unknown class name is no error.
    Json reports = Json::array();
    for (SceneObject* root : World::Roots()) {
        root->Walk([&](const SceneObject& object) {
            // The empty name is tested first and lets through objects that have no components at
            // all.
            if (className.empty() || HasComponent(object, className)) reports.push_back(ReportObject(object));
        });
    }
    return reports;
}

}  // namespace brimblet::drive
