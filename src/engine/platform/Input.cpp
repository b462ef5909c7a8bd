/*
 * Collects input events in a queue and turns them into answers that hold for a whole frame. The
 * `Feed` functions only append to the queue; a system in the World's input phase then applies as
 * many events as fit into one frame, in order, and leaves the rest. The query functions read the
 * resulting state. Bindings and the text focus bypass the queue and change that state at once.
 */
#include "engine/platform/Input.h"

#include <array>
#include <bitset>
#include <iterator>
#include <vector>

#include "engine/scene/World.h"

namespace engine::Input {
namespace {

// `Other` comes last in `Key`, so its number is the count of the real keys. It is itself no valid
// index into the tables below, which is why it is tested for before each lookup in the bitsets.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Other);
constexpr std::size_t kUsualFingers = 16;
constexpr std::size_t kUsualEvents = 128;

// `id` matters for touches and lifts, `vector` for positions and wheel notches, `key` and `text`
// for the kinds named after them and for `Composition`.
struct Event {
    enum class Kind { Touch, Lift, Hover, Wheel, KeyDown, KeyUp, Text, Composition, LiftAll };

    Kind kind;
    std::int64_t id = 0;
    Vec2 vector{0.0f};
    Key key = Key::Other;
    std::string text;
};

std::size_t Index(Key key) {
    return static_cast<std::size_t>(key);
}

/// Turns queued events into one frame's answers. An event that would hide an earlier one of the same
/// frame waits for the next frame, with all that follow it: its handler returns false.
struct State {
    std::vector<Event> queue;
    std::vector<Finger> fingers;
    std::vector<Finger> fingersDown;
    Vec2 pointer{0.0f};
    Vec2 wheel{0.0f};
    std::bitset<kKeyCount> held, wentDown, wentUp, typed;
    std::array<std::optional<Vec2>, kKeyCount> keyPoints;
    std::optional<Rect> textFocus;
    std::string text;
    std::string composition;

    // Fingers that ended stay for the frame in which they ended and are removed here. Those still
    // down become `Held` before any event is applied, which is what lets a waiting move or lift go
    // through now.
    void BeginFrame() {
        std::erase_if(fingers, [](const Finger& finger) { return !finger.IsDown(); });
        for (Finger& finger : fingers) finger.phase = Finger::Phase::Held;
        wheel = {};
        wentDown = wentUp = typed = {};
        text.clear();

        // Stops at the first event that has to wait. For a touch and lift queued together, the
        // touch is applied and the lift refused; the next frame ends the finger, and the one after
        // removes it.
        auto next = queue.begin();
        while (next != queue.end() && Apply(*next)) ++next;
        queue.erase(queue.begin(), next);

        fingersDown.clear();
        std::copy_if(fingers.begin(), fingers.end(), std::back_inserter(fingersDown),
                     std::mem_fn(&Finger::IsDown));
    }

    bool Apply(const Event& event) {
        switch (event.kind) {
            case Event::Kind::Touch: return Touch(event.id, event.vector);
            case Event::Kind::Lift: return Lift(Find(event.id, false));
            case Event::Kind::Hover: pointer = event.vector; break;
            case Event::Kind::Wheel: wheel += event.vector; break;
            case Event::Kind::KeyDown: return Press(event.key);
            case Event::Kind::KeyUp: return Release(event.key);
            case Event::Kind::Text: return Enter(event.text);
            case Event::Kind::Composition: composition = textFocus ? event.text : ""; break;
            case Event::Kind::LiftAll: LiftAll(); break;
        }
        return true;
    }

    // A key's finger uses the key's number as its id, which a real touch may share, so both fields
    // must match.
    Finger* Find(std::int64_t id, bool fromKey) {
        for (Finger& finger : fingers) {
            if (finger.id == id && finger.fromKey == fromKey) return &finger;
        }
        return nullptr;
    }

    // Several moves of a held finger merge into the last one. A finger that began or ended in this
    // frame refuses, so that its first position or its end is seen first.
    bool Touch(std::int64_t id, Vec2 position) {
        if (Finger* finger = Find(id, false)) {
            if (finger->phase != Finger::Phase::Held) return false;
            finger->position = position;
        } else {
            fingers.push_back({.id = id, .position = position});
        }
        pointer = position;
        return true;
    }

    // A null finger counts as done: it may have gone with an earlier `LiftAll`, or the key had no
    // point. Returning false would block the queue for good.
    static bool Lift(Finger* finger) {
        if (finger == nullptr) return true;
        if (finger->phase == Finger::Phase::Began) return false;
        finger->phase = Finger::Phase::Ended;
        return true;
    }

    bool Press(Key key) {
        // Relies on the order of `Key`, where the letters and `Space` come first. With the focus
        // set they are dropped here, as their text arrives through `Enter`.
        if (key == Key::Other || (textFocus && key <= Key::Space)) return true;
        const std::size_t index = Index(key);
        // In a text field one editing key fills the frame. If "ab" and then Backspace are queued,
        // the text is taken now and Backspace in the next frame, so the reader knows which came
        // first.
        if (wentUp[index] || typed[index] || (textFocus && (typed.any() || !text.empty()))) return false;
        typed[index] = true;
        // A repeat counts as typed, but neither as a new press nor as a second finger.
        if (held[index]) return true;
        held[index] = wentDown[index] = true;
        // The point is copied, so binding the key anew doesn't move a finger that is already down.
        if (keyPoints[index] && !textFocus) {
            fingers.push_back(
                {.id = static_cast<std::int64_t>(key), .position = *keyPoints[index], .fromKey = true});
        }
        return true;
    }

    // A key that isn't held is ignored, such as a letter swallowed by a text field or a key
    // already let go by `LiftAll`. A key pressed in this frame waits, so its finger has left
    // `Began` by the time it is lifted.
    bool Release(Key key) {
        if (key == Key::Other || !held[Index(key)]) return true;
        if (wentDown[Index(key)]) return false;
        held[Index(key)] = false;
        wentUp[Index(key)] = true;
        return Lift(Find(static_cast<std::int64_t>(key), true));
    }

    bool Enter(std::string_view entered) {
        if (!textFocus) return true;
        if (typed.any()) return false;
        text += entered;
        // The entered text takes the place of what was being composed.
        composition.clear();
        return true;
    }

    // Never waits. Fingers that began in this frame vanish, since no query has shown them yet.
    // `cancelled` must be worked out before the phase is overwritten, so that a finger lifted
    // normally just before still counts as a click.
    void LiftAll() {
        std::erase_if(fingers, [](const Finger& finger) { return finger.phase == Finger::Phase::Began; });
        for (Finger& finger : fingers) {
            finger.cancelled = finger.cancelled || finger.IsDown();
            finger.phase = Finger::Phase::Ended;
        }
        wentUp |= held;
        held.reset();
    }
};

/// Never destroyed: objects release their keys and the text focus as late as the process's end.
State& Get() {
    static State* state = [] {
        auto* made = new State;
        made->queue.reserve(kUsualEvents);
        made->fingers.reserve(kUsualFingers);
        made->fingersDown.reserve(kUsualFingers);
        return made;
    }();
    return *state;
}

// The first event of all also registers `BeginFrame` with the World, once for the process. Before
// that there is nothing to apply or clear.
void Push(Event event) {
    [[maybe_unused]] static const bool joinedFrameLoop = [] {
        World::AddSystem(World::Phase::Input, [] { Get().BeginFrame(); });
        return true;
    }();
    Get().queue.push_back(std::move(event));
}

}  // namespace

std::span<const Finger> Fingers() {
    return Get().fingers;
}

std::span<const Finger> FingersDown() {
    return Get().fingersDown;
}

// New fingers are appended and removal keeps the order, so the first match is the oldest. It may
// have ended in this frame.
const Finger* Pointer() {
    for (const Finger& finger : Fingers()) {
        if (!finger.fromKey) return &finger;
    }
    return nullptr;
}

bool PointerWentDown() {
    const Finger* pointer = Pointer();
    return pointer != nullptr && pointer->phase == Finger::Phase::Began;
}

Vec2 PointerPosition() {
    const Finger* pointer = Pointer();
    return pointer != nullptr ? pointer->position : Get().pointer;
}

Vec2 Wheel() {
    return Get().wheel;
}

bool KeyWentDown(Key key) {
    return key != Key::Other && Get().wentDown[Index(key)];
}

bool KeyTyped(Key key) {
    return key != Key::Other && Get().typed[Index(key)];
}

bool KeyHeld(Key key) {
    return key != Key::Other && Get().held[Index(key)];
}

// `at` throws `std::out_of_range` for `Key::Other`.
void BindKeyToPoint(Key key, Vec2 point) {
    Get().keyPoints.at(Index(key)) = point;
}

void UnbindKey(Key key) {
    Get().keyPoints.at(Index(key)).reset();
}

// Takes effect at once, so events already queued are judged by the new focus.
void SetTextFocus(bool focused, Rect field) {
    Get().textFocus = focused ? std::optional(field) : std::nullopt;
    if (!focused) Get().composition.clear();
}

const std::optional<Rect>& TextFocus() {
    return Get().textFocus;
}

const std::string& Text() {
    return Get().text;
}

const std::string& Composition() {
    return Get().composition;
}

void Feed::Touch(std::int64_t id, Vec2 position) {
    Push({.kind = Event::Kind::Touch, .id = id, .vector = position});
}

void Feed::Lift(std::int64_t id) {
    Push({.kind = Event::Kind::Lift, .id = id});
}

void Feed::Hover(Vec2 position) {
    Push({.kind = Event::Kind::Hover, .vector = position});
}

void Feed::Wheel(Vec2 notches) {
    Push({.kind = Event::Kind::Wheel, .vector = notches});
}

void Feed::KeyDown(Key key) {
    Push({.kind = Event::Kind::KeyDown, .key = key});
}

void Feed::KeyUp(Key key) {
    Push({.kind = Event::Kind::KeyUp, .key = key});
}

void Feed::Text(std::string_view text) {
    Push({.kind = Event::Kind::Text, .text = std::string(text)});
}

void Feed::Composition(std::string_view text) {
    Push({.kind = Event::Kind::Composition, .text = std::string(text)});
}

void Feed::LiftAll() {
    Push({.kind = Event::Kind::LiftAll});
}

}  // namespace engine::Input
