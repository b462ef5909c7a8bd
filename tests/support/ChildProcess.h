#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/TempFolder.h"

namespace brimblet::test {

/// A program that a test talks to line by line. It is killed with this object, or with the test.
class ChildProcess {
public:
    /// `command` begins with the program: a path, or a name on the search path.
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The path of one of this build's programs.
    static std::string Built(const std::string& name);

    void WriteLine(const std::string& line) const;
    /// Nothing once its output has ended. Throws if it stays silent for minutes.
    std::optional<std::string> ReadLine();
    void SendSignal(int signal) const;
    /// Ends its input and waits for it to end: its exit status, or 128 plus the signal that ended it.
    int Finish();
    /// What it has written to standard error so far.
    std::string Errors() const;

private:
    TempFolder mScratch;
    pid_t mId = 0;
    int mSocket = -1;
    std::string mUnread;
    std::optional<int> mStatus;
};

}  // namespace brimblet::test
