/*
 * Feeds touches, keys and wheel turns to a button, a scroll view and a text field, and checks what
 * they report. Each fixture puts its widget on the canvas that WidgetTest provides, and the
 * widgets react as the test steps on. Buttons are bound to a Tally, whose total is then the number
 * of clicks.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "support/WidgetTest.h"

namespace engine {
namespace {

struct Tally : Tracked {
    int total = 0;
    void Add(int amount) { total += amount; }
};

class Buttons : public WidgetTest {
protected:
    Tally clicks;
    // Has to be declared after `clicks`, which its initialiser binds. The fixed argument 1 turns
    // the total into a count.
    Button& button = Node(canvas, {100, 100}).Add<Button>().Bind<&Tally::Add>(clicks, 1);
};

TEST_F(Buttons, AClickNeedsThePressAndTheReleaseOnTheButton) {
    EXPECT_EQ(button.BindingName(), "Tally.Add");
    Touch(kMiddle);
    EXPECT_TRUE(button.IsPressed());
    // None of these three may click: pressed on and released off the button, pressed off and
    // released on it, and a touch ended by LiftAll.
    Touch({10, 10});
    Lift();
    Touch({10, 10});
    Touch(kMiddle);
    Lift();
    Touch(kMiddle);
    Input::Feed::LiftAll();
    Step(2);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks.total, 0);

    Tap(kMiddle);
    EXPECT_EQ(clicks.total, 1);
}

TEST_F(Buttons, OneThatIsCoveredDisabledOrScaledAwayDoesNotReact) {
    auto& cover = Node(NewCanvas(1), {300, 300}).Add<Image>();
    cover.blocksTouches = true;
    Tap(kMiddle);
    cover.blocksTouches = false;

    button.SetInteractable(false);
    Tap(kMiddle);
    button.SetInteractable(true);

    button.Object().GetTransform().SetLocalScale(Vec3(0));
    Tap(kMiddle);
    button.Object().GetTransform().SetLocalScale(Vec3(1));
    EXPECT_EQ(clicks.total, 0);

    Tap(kMiddle);
    EXPECT_EQ(clicks.total, 1);
}

TEST_F(Buttons, OneThatGoesAwayUnderTheFingerComesUpWithoutAClick) {
    int ups = 0;
    button.pointerUp.Connect([&ups] { ++ups; });
    Touch(kMiddle);
    button.SetInteractable(false);
    // Being interactable again by the time of the lift must not revive the press.
    button.SetInteractable(true);
    Lift();
    Touch(kMiddle);
    button.Object().Destroy();
    Step();
    Lift();
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(clicks.total, 0);
}

TEST_F(Buttons, TwoFingersOnOneButtonClickOnce) {
    Input::Feed::Touch(1, kMiddle);
    // Finger 1 is still down during this tap, and lifting it afterwards must not add a second
    // click.
    Tap(kMiddle);
    Input::Feed::Lift(1);
    Step();
    EXPECT_EQ(clicks.total, 1);
}

class Scrolling : public WidgetTest {
protected:
    Scrolling() {
        view.content = RectTransform::Of(Node(view.Object(), {1200, 100}));
        view.SetNormalizedPosition(0.5f);
        // Fills the content, so a drag from the middle of the view begins on a button.
        Node(view.content->Object(), {1200, 100}).Add<Button>().Bind<&Tally::Add>(clicks, 1);
        Clock::SetTimeScale(0.0f);
    }

    // Touches six points from the middle onwards and leaves the finger down, so the caller decides
    // when to lift.
    static void Drag(float distance) {
        for (int i = 0; i <= 5; ++i) Touch(kMiddle + Vec2(distance * static_cast<float>(i) / 5, 0));
    }

    Tally clicks;
    ScrollView& view = Node(canvas, {200, 100}).Add<ScrollView>();
};

TEST_F(Scrolling, ADragTakesTheFingerFromAButtonAndCarriesOnWhileTheGameIsStopped) {
    Drag(-100);
    // Content of 1200 in a view of 200 can travel 1000, so 100 to the left adds 0.1 to the initial
    // 0.5.
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0.6f);
    Lift();
    Step(60);
    EXPECT_GT(view.NormalizedPosition(), 0.7f);

    // The button reaches this far, but the view ends 100 from its middle.
    Tap(kMiddle + Vec2(150, 0));
    EXPECT_EQ(clicks.total, 0) << "dragged, or clipped away";
    Tap(kMiddle);
    EXPECT_EQ(clicks.total, 1);
}

TEST_F(Scrolling, ItSpringsBackFromAnEndAndComesToRestOnACell) {
    // Eleven cells give ten steps of 0.1. The later drag of 170 reaches 0.17 and settles at 0.2,
    // and one wheel notch goes on to 0.3.
    view.snapCells = 11;
    Drag(800);
    EXPECT_LT(view.NormalizedPosition(), 0.0f);
    Lift();
    Step(60);
    EXPECT_EQ(view.NormalizedPosition(), 0.0f);

    Drag(-170);
    Step(20);
    Lift();
    Step(60);
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0.2f);

    Input::Feed::Hover(kMiddle);
    Input::Feed::Wheel({0, -1});
    Step(60);
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0.3f);
}

TEST_F(Scrolling, AVerticalViewStartsAtTheTopAndFollowsContentThatShrinks) {
    view.axis = ScrollView::Axis::Vertical;
    view.content->SetSize({200, 500});
    view.SetNormalizedPosition(0.0f);
    EXPECT_EQ(view.content->ScreenRect().Max().y, view.GetRect().ScreenRect().Max().y);
    view.SetNormalizedPosition(1.0f);
    // The content is now shorter than the view's 100, so it has nowhere to scroll and must return
    // to the top.
    view.content->SetHeight(60);
    Step(90);
    EXPECT_EQ(view.content->ScreenRect().Max().y, view.GetRect().ScreenRect().Max().y);
}

class Typing : public WidgetTest {
protected:
    Typing() {
        field.label = Node(field.Object(), {300, 60}).Add<Text>();
        field.placeholder = Node(field.Object(), {300, 60}).Add<Text>();
        field.characterLimit = 4;
        field.changed.Connect([this](const std::string& text) { heard = text; });
    }

    static void Type(std::string_view text) {
        Input::Feed::Text(text);
        Step();
    }
    static void Press(Key key) {
        Input::Feed::KeyDown(key);
        Step();
        Input::Feed::KeyUp(key);
        Step();
    }

    InputField& field = Node(canvas, {300, 60}).Add<InputField>();
    std::string heard;
};

TEST_F(Typing, EditsWholeCharactersAtTheCaretUpToTheLimit) {
    Type("no");
    EXPECT_TRUE(field.placeholder->Enabled());
    Tap(kMiddle);
    // The line break is dropped, and the limit of 4 counts characters, not bytes, so "b" finds no
    // room.
    Type("é\n日本ab");
    EXPECT_EQ(heard, "é日本a");
    // The caret now stands before "a": Backspace removes "本" and "Ж" takes its place. At the start
    // Backspace does nothing and Delete removes "é".
    Press(Key::Left);
    Press(Key::Backspace);
    Type("Ж");
    Press(Key::Home);
    Press(Key::Backspace);
    Press(Key::Delete);
    EXPECT_EQ(heard, "日Жa");
    EXPECT_FALSE(field.placeholder->Enabled());

    Input::Feed::Composition("ni");
    Step();
    EXPECT_EQ(field.label->GetText(), "ni日Жa");
    EXPECT_EQ(field.GetText(), "日Жa");
}

TEST_F(Typing, GivesTheKeysBackOnReturnOnATouchElsewhereAndWhenItGoes) {
    // Switching off the canvas comes last, as the field could not be tapped after it.
    const std::function<void()> endings[] = {[] { Press(Key::Return); },
                                             [] {
                                                 Tap({5, 5});
                                             },
                                             [this] { canvas.SetActive(false); }};
    for (const auto& end : endings) {
        Tap(kMiddle);
        EXPECT_TRUE(Input::TextFocus());
        end();
        EXPECT_FALSE(Input::TextFocus());
    }
}

}  // namespace
}  // namespace engine
