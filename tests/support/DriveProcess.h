#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"

namespace brimblet::test {

/// `brimblet-drive` in a process of its own, for tests that need several games or a second launch.
class DriveProcess : public ChildProcess {
public:
    explicit DriveProcess(const std::filesystem::path& dataDir, std::vector<std::string> options = {});

    /// The next answer, to a command given with `WriteLine`: that way several games can run at once.
    nlohmann::json Answer();
    /// Gives a command and returns its answer; throws unless it is "ok".
    nlohmann::json Run(const std::string& command);
    /// Taps the middle of the first active button with that `onClick` or path; throws if there is none.
    void TapButton(const std::string& name);
};

}  // namespace brimblet::test
