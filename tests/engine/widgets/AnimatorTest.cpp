/*
 * Plays small state machines for a set number of steps, then compares the letters that their
 * events appended to `heard`, the state they rest in and the last pose given.
 */
#include "engine/widgets/Animator.h"
#include "support/WidgetTest.h"

namespace engine {
namespace {

class Animation : public WidgetTest {
protected:
    Callback<> Note(char letter) {
        return Callback<>([this, letter] { heard += letter; });
    }

    Animator& animator = canvas.Add<Animator>();
    std::string heard;
};

TEST_F(Animation, EventsFireOnceAndATriggerWaitsForItsState) {
    float posed = -1.0f;
    animator.AddState(
        {.name = "In", .length = 0.5f, .events = {{0.0f, Note('a')}, {0.5f, Note('b')}}, .next = "Wait"});
    animator.AddState({.name = "Wait", .length = 1.0f, .loops = true, .transitions = {{"Go", "Open"}}});
    animator.AddState({.name = "Open",
                       .length = 0.25f,
                       .pose = [&posed](float seconds) { posed = seconds; },
                       .events = {{0.25f, Note('c')}}});
    // "In" has no transition for "Go", so the trigger has to last until "Wait" takes it.
    animator.SetTrigger("Go");
    Step(20);
    EXPECT_EQ(animator.StateName(), "In");
    Step(120);
    EXPECT_EQ(heard, "abc");
    EXPECT_EQ(posed, 0.25f);

    animator.SetTrigger("Go");
    // Play has to drop the pending trigger, or "Wait" would pass on to "Open" again.
    animator.Play("In");
    Step(120);
    EXPECT_EQ(animator.StateName(), "Wait");
    EXPECT_THROW(animator.Play("Out"), std::runtime_error);
}

TEST_F(Animation, OnlyAnUnscaledAnimatorPlaysWhileTheGameIsStopped) {
    animator.AddState({.name = "Beat", .length = 0.5f, .loops = true, .events = {{0.0f, Note('a')}}});
    Clock::SetTimeScale(0.0f);
    Step(70);
    EXPECT_EQ(heard, "");
    animator.unscaled = true;
    Step(70);
    // The beats fall at 0, 0.5 and 1.0 seconds of the last 70 steps; the stopped steps add none.
    EXPECT_EQ(heard, "aaa");
}

}  // namespace
}  // namespace engine
