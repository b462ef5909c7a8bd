/*
 * Registers a page with one button, boots it and checks that the drive commands report the
 * button's path, handler and rectangle, and that taps reach its counter.
 */
#include "drive/Driver.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "support/GameTest.h"

namespace brimblet::test {
namespace {

struct Counter : Behaviour {
    int clicks = 0;

    void Count() { ++clicks; }
};

using DriverTest = GameTest;

TEST_F(DriverTest, ListsAButtonWhereATapReachesIt) {
    World::RegisterScene("Page", [] {
        SceneObject& page = World::Create("Page");
        page.Add<Canvas>();
        page.AddChild("Ok").Add<Button>().Bind<&Counter::Count>(page.Add<Counter>());
    });
    Boot("Page");

    const drive::Json found = drive::Execute(application, "objects Control")["objects"];
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0]["path"], "Page/Ok");
    EXPECT_EQ(found[0]["onClick"], "Counter.Count");
    EXPECT_EQ(found[0]["rect"], drive::Json({270, 518, 100, 100}));

    // The listed rectangle spans x 270 to 370 and y 518 to 618, so 271 falls inside and 269 misses
    // by a pixel; the count of 1 needs both to be right.
    drive::Execute(application, "tap 271 519");
    drive::Execute(application, "tap 269 519");
    EXPECT_EQ(Find<Counter>().clicks, 1);
    TapButton("Counter.Count");
    EXPECT_EQ(Find<Counter>().clicks, 2);
}

}  // namespace
}  // namespace brimblet::test
