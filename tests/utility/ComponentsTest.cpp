/*
 * Checks how components find one another and how pooled objects are handed out. Lookups go through
 * `QyvBehaviour` on one object, through `ComponentsPackage` along the names of children, and
 * through `ComponentEx` by interface. `OnlyOne` is tried across scene loads. `Unit`, a component
 * and a pool unit at once, serves both the interface and the pool tests and records the calls it
 * gets.
 */
#include <gmock/gmock.h>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "support/LogCapture.h"
#include "utility/ComponentEx.h"
#include "utility/ComponentsPackage.h"
#include "utility/OnlyOne.h"
#include "utility/Pool.h"

namespace brimblet {
namespace {

TEST(QyvBehaviour, FindsAComponentThatComesLaterAndKeepsTheFirstItFound) {
    SceneObject& object = World::Create("object");
    auto& childBox = object.AddChild("child").Add<BoxCollider>();
    const auto& behaviour = object.Add<QyvBehaviour>();
    // This miss must not be remembered, as the body added below has to be found by the same call.
    EXPECT_EQ(behaviour.mRigidbody2D(), nullptr);
    EXPECT_EQ(behaviour.mChildBoxCollider2D(), &childBox);

    auto& body = object.Add<Body>();
    // Added after the child's box was found, so it must not displace it; `Comp()` still reports it
    // as the object's own.
    auto& ownBox = object.Add<BoxCollider>();
    EXPECT_EQ(behaviour.mRigidbody2D(), &body);
    EXPECT_EQ(behaviour.mChildBoxCollider2D(), &childBox);
    EXPECT_EQ(behaviour.Comp().boxCollider2d, &ownBox);
    EXPECT_EQ(behaviour.Comp().transform, &object.GetTransform());
    EXPECT_EQ(behaviour.Comp().button, nullptr);
}

TEST(ComponentsPackage, ReachesItsFamilyByName) {
    SceneObject& root = World::Create("root");
    auto& body = root.AddChild("a").AddChild("b").Add<Body>();
    const auto package = ComponentsPackage::CreateComponentsPackage(root);
    EXPECT_EQ(package->child["a"].child["b"].mRigidbody2D(), &body);
    // Asking twice yields the same package, not a second one for the same object.
    EXPECT_EQ(&package->child["a"], &package->child["a"]);
    EXPECT_EQ(&package->child["a"].parent()->Object(), &root);
    EXPECT_EQ(package->parent(), nullptr);
    // b is a grandchild of the root, and only direct children can be reached by name.
    EXPECT_THROW(package->child["b"], std::out_of_range);
}

TEST(OnlyOne, KeepsTheFirstInstanceAcrossScenes) {
    class Lone : public OnlyOne<Lone> {};
    class Other : public OnlyOne<Other> {};
    // Each load creates both objects again, so the second load has rivals for the instances that
    // survived the first.
    World::RegisterScene("Scene", [] {
        World::Create("lone").Add<Lone>();
        World::Create("other").Add<Other>();
    });
    World::LoadSceneNow("Scene");
    Lone* first = World::FindFirst<Lone>();
    Other* firstOther = World::FindFirst<Other>();
    // Two types are used to show that each keeps its own instance: had `Lone` taken the place of
    // `Other`, this would be null.
    ASSERT_NE(firstOther, nullptr);
    World::LoadSceneNow("Scene");
    EXPECT_THAT(World::FindAll<Lone>(), testing::ElementsAre(first));
    EXPECT_THAT(World::FindAll<Other>(), testing::ElementsAre(firstOther));
}

struct Unit : QyvBehaviour, IPoolUnit {
    int created = 0;
    std::vector<float> requests;

    void onCreate(PoolMessage /*values*/) override { ++created; }
    // Reads the first value unchecked, so a request that reaches a `Unit` must carry at least one.
    void Leaping(PoolMessage values) override { requests.push_back(values[0]); }
    void Down(PoolMessage /*values*/) override {}
};

TEST(ComponentEx, FindsInterfacesInComponentOrder) {
    SceneObject& object = World::Create("units");
    object.Add<Body>();
    // Converted to the interface here, because with two bases the `IPoolUnit` part need not share
    // the address of the `Unit`. The body in front is passed over.
    IPoolUnit* first = &object.Add<Unit>();
    IPoolUnit* second = &object.Add<Unit>();
    EXPECT_EQ(ComponentEx::GetInterface<IPoolUnit>(object), first);
    EXPECT_THAT(ComponentEx::GetInterfaces<IPoolUnit>(object), testing::ElementsAre(first, second));
}

TEST(Pool, HandsItsUnitsOutInTurnAndMakesEachOnce) {
    auto& pool = World::Create("pool").Add<Pool>();
    pool.mSourceUnit = {"unit", [](SceneObject& object) { object.Add<Unit>(); }};
    // The pool keeps its default size, which is five. The sixth request therefore goes round to
    // the first unit, which has then seen 1 and 6 but was created once.
    for (const float request : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f}) pool.Leaping({request});

    ASSERT_EQ(pool.Object().Children().size(), 5U);
    const Unit& first = *pool.Object().GetInChildren<Unit>();
    EXPECT_EQ(first.created, 1);
    EXPECT_THAT(first.requests, testing::ElementsAre(1.0f, 6.0f));
    // `Unit` never moves itself, so this is where the pool puts it.
    EXPECT_EQ(first.Object().Position(), Vec3(1000.0f));
}

TEST(Pool, RefusesRequestsWhenItIsSetUpWrongly) {
    const test::LogCapture log;
    auto& pool = World::Create("pool").Add<Pool>();
    // Builds an object without any pool unit. The first request fails on the size of 0, the
    // second, with a size of 1, on the missing unit.
    pool.mSourceUnit = {"stone", [](SceneObject& /*object*/) {}};
    pool.mPoolSize = 0;
    pool.Leaping({});
    pool.mPoolSize = 1;
    pool.Leaping({});
    // Asking for a concrete class yields null and logs the third error, even though the object has
    // a `Pool`.
    EXPECT_EQ(ComponentEx::GetInterface<Pool>(pool.Object()), nullptr);
    EXPECT_THAT(log.errors, testing::ElementsAre(R"(pool "pool" has a size of 0)",
                                                 R"(pool "pool": "stone" is no pool unit)",
                                                 "brimblet::Pool: is not an actual interface!"));
}

}  // namespace
}  // namespace brimblet
