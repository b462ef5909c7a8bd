/*
 * Carries out text commands on a running application and answers in JSON. Execute takes the first
 * word, looks up its handler and passes it a Call, which holds the remaining words and the answer
 * under construction. Handlers read and check their arguments before they act, so a malformed
 * command changes nothing. Errors travel as exceptions to Execute, which turns them into the
 * answer.
 */
#include "drive/Driver.h"

#include <map>

#include "app/Application.h"
#include "app/FramePacer.h"
#include "drive/Arguments.h"
#include "drive/Controls.h"
#include "drive/Reports.h"
#include "engine/platform/Device.h"
#include "engine/platform/WindowEvents.h"
#include "utility/Engine.h"

namespace brimblet::drive {
namespace {

/// One command being carried out.
struct Call {
    Application& application;
    // A view of the line given to Execute, valid for the length of that call.
    Arguments arguments;
    // Begins as a success; reporting handlers add members to it, the others leave it as it is.
    Json answer{{"ok", true}};
};

void StepCommand(Call& call) {
    const int frames = call.arguments.Count("a number of frames");
    call.arguments.End();
    Step(frames);
}

// Like "step", but paced by the clock: the handler blocks until frames are due.
void RealTimeCommand(Call& call) {
    int left = call.arguments.Count("a number of frames");
    call.arguments.End();
    FramePacer pacer(FramePacer::Watch::now() + FramePacer::kFrame);
    while (left > 0 && !Device::QuitRequested()) {
        // Several frames may be due at once. The limit keeps the total exact: with 5 left and 3
        // due twice, it steps 3 and then 2.
        const int frames = std::min(pacer.Wait(), left);
        Step(frames);
        left -= frames;
    }
}

void TouchCommand(Call& call) {
    const int finger = call.arguments.Integer("a finger's number");
    const Vec2 point = call.arguments.Point();
    call.arguments.End();
    Input::Feed::Touch(finger, point);
}

void LiftCommand(Call& call) {
    const int finger = call.arguments.Integer("a finger's number");
    call.arguments.End();
    Input::Feed::Lift(finger);
}

void TapCommand(Call& call) {
    const Vec2 point = call.arguments.Point();
    call.arguments.End();
    Tap(point);
}

void KeyCommand(Call& call) {
    // A name may have several words, as "Left Shift" has.
    std::string name = call.arguments.Word("a key's name");
    // The last word read is held back as the direction, and joins the name once another follows.
    // For "Left Shift down", name is "Left" and way "Shift"; the loop then makes them "Left Shift"
    // and "down".
    std::string way = call.arguments.Word("down or up");
    while (!call.arguments.AtEnd()) name += " " + std::exchange(way, call.arguments.Word("down or up"));

    const std::optional<Key> key = KeyFromName(name);
    if (!key) throw std::runtime_error("unknown key \"" + name + "\"");
    // Checked before any key is fed, since the choice below would take anything but "down" for
    // "up".
    if (way != "down" && way != "up") throw std::runtime_error("expected down or up, not \"" + way + "\"");
    (way == "down" ? Input::Feed::KeyDown : Input::Feed::KeyUp)(*key);
}

void TypeCommand(Call& call) {
    // Takes the rest of the line unsplit, so blanks within the text survive. No End is needed, as
    // nothing can be left.
    Input::Feed::Text(call.arguments.Rest("a text"));
}

void PlaceCommand(Call& call) {
    const Vec2 point = call.arguments.Point();
    call.arguments.End();
    Place(point);
}

void ShotCommand(Call& call) {
    call.application.SaveScreenshot(call.arguments.Rest("a file's name"));
}

void StateCommand(Call& call) {
    call.arguments.End();
    // Merges the report's members beside "ok" instead of nesting them.
    call.answer.update(ReportState());
}

void ObjectsCommand(Call& call) {
    // The class is optional; without one the empty name selects all objects.
    const std::string className = call.arguments.AtEnd() ? "" : call.arguments.Word("a class");
    call.arguments.End();
    call.answer["objects"] = ReportObjects(className);
}

void MapCommand(Call& call) {
    const int level = call.arguments.Count("a level");
    call.arguments.End();
    call.answer.update(ReportMap(level));
}

// A handler's key is the first word of the line, matched exactly, case included.
const std::map<std::string, void (*)(Call&)> kCommands{
    {"step", StepCommand},   {"realtime", RealTimeCommand}, {"touch", TouchCommand},
    {"lift", LiftCommand},   {"tap", TapCommand},           {"key", KeyCommand},
    {"type", TypeCommand},   {"place", PlaceCommand},       {"shot", ShotCommand},
    {"state", StateCommand}, {"objects", ObjectsCommand},   {"map", MapCommand},
};

}  // namespace

Json Execute(Application& application, std::string_view line) {
    // Lines that end in CR LF still carry the CR once split at LF; it would otherwise stick to the
    // last word.
    if (line.ends_with('\r')) line.remove_suffix(1);
    Call call{application, Arguments(line)};
    try {
        // A blank line fails here, and is answered with "expected a command".
        const std::string name = call.arguments.Word("a command");
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw std::runtime_error("unknown command \"" + name + "\"");
        command->second(call);
        // The answer is a member of a local, which a plain return would copy.
        return std::move(call.answer);
    } catch (const std::exception& failure) {
        // A fresh answer, so nothing that a handler had already added appears beside the error.
        return {{"ok", false}, {"error", failure.what()}};
    }
}

}  // namespace brimblet::drive
