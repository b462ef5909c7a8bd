#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/DesktopHost.h"

namespace brimblet::test {

/// A host that records every call. It behaves as the desktop's does, except where a test has scripted the
/// next calls of a method.
class ScriptedHost : public Host {
public:
    /// Installs a new one, which lasts as long as the process.
    static ScriptedHost& Install();

    /// Each as "method(argument,argument)".
    std::vector<std::string> calls;
    /// The class of each of `calls`.
    std::vector<std::string> classes;
    int CountCalls(std::string_view method) const;

    /// The next call of `method` gets this reply in place of its usual one, `delayFrames` frames late.
    void ReplyOnce(const std::string& method, std::string reply, std::string text = {}, int delayFrames = 0);
    /// The next call of `method` gives `result` and no reply.
    void ReturnOnce(const std::string& method, Result result = {});
    /// The next call of `method` throws `HostError`.
    void FailOnce(const std::string& method);

    /// Set while the exit dialog is open: call it with true to quit.
    std::function<void(bool)> answerExitDialog;
    /// Replace it to have the question put on the screen instead.
    DesktopHost::QuitQuestion askToQuit = [this](auto answer) { answerExitDialog = std::move(answer); };

    Result Call(std::string_view className, std::string_view method, const Arguments& arguments) override;

private:
    std::map<std::string, std::deque<std::function<Result()>>, std::less<>> mScript;
    DesktopHost mDesktop{[this](std::function<void(bool)> answer) { askToQuit(std::move(answer)); }};
};

}  // namespace brimblet::test
