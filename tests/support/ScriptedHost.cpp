/*
 * Stands in for the platform's host and writes down each call before answering it. A call takes
 * the oldest scripted step for its method, and goes to the desktop host when none is left. Steps
 * queued for one method are therefore used in the order they were added, one per call, and do not
 * affect other methods.
 */
#include "support/ScriptedHost.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "utility/Engine.h"

namespace brimblet::test {

ScriptedHost& ScriptedHost::Install() {
    // Earlier hosts are kept here, so a reference from a previous `Install` stays valid after a
    // new one takes over.
    static std::vector<std::shared_ptr<ScriptedHost>> installed;
    Host::Install(installed.emplace_back(std::make_shared<ScriptedHost>()));
    return *installed.back();
}

int ScriptedHost::CountCalls(std::string_view method) const {
    // The bracket makes the whole name match: "Show" does not count a call of "ShowAd(1)".
    const std::string head = std::string(method) + "(";
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const auto& call) { return call.starts_with(head); }));
}

void ScriptedHost::ReplyOnce(const std::string& method, std::string reply, std::string text,
                             int delayFrames) {
    // Shared by the system below and the scripted step. It matches no frame until the call sets
    // it: a call in frame 10 with a delay of 2 makes the reply due in frame 13.
    const auto dueFrame = std::make_shared<std::int64_t>(-1);
    // Input comes before the frame's messages, so the reply arrives in the frame that it is due in.
    World::AddSystem(World::Phase::Input, [dueFrame, reply = std::move(reply), text = std::move(text)] {
        if (Clock::Frame() == *dueFrame) Reply(reply, text);
    });
    mScript[method].emplace_back([dueFrame, delayFrames] {
        *dueFrame = Clock::Frame() + 1 + delayFrames;
        return Result();
    });
}

void ScriptedHost::ReturnOnce(const std::string& method, Result result) {
    mScript[method].emplace_back([result = std::move(result)] { return result; });
}

void ScriptedHost::FailOnce(const std::string& method) {
    mScript[method].emplace_back([method]() -> Result { throw HostError(method + " failed"); });
}

Host::Result ScriptedHost::Call(std::string_view className, std::string_view method,
                                const Arguments& arguments) {
    std::vector<std::string> texts;
    for (const Argument& argument : arguments) {
        texts.push_back(std::visit([](const auto& value) { return fmt::to_string(value); }, argument));
    }
    calls.push_back(fmt::format("{}({})", method, fmt::join(texts, ",")));
    classes.emplace_back(className);

    const auto script = mScript.find(method);
    if (script == mScript.end() || script->second.empty()) return mDesktop.Call(className, method, arguments);
    // The step leaves the queue before it runs, so one that throws is used up as well.
    const auto step = std::move(script->second.front());
    script->second.pop_front();
    return step();
}

}  // namespace brimblet::test
