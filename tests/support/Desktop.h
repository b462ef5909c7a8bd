#pragma once

#include <functional>
#include <string>

#include "engine/platform/Window.h"
#include "support/ChildProcess.h"

namespace brimblet::test {

/// A display of the test's own, and a hand on its mouse and keyboard. It must outlive its windows.
class Desktop {
protected:
    Desktop();
    ~Desktop();

    /// Runs xdotool, and returns the first line that it prints.
    static std::string Do(const std::string& actions);
    static std::string FindWindow() { return Do("search --sync --onlyvisible --name '^Brimblet$'"); }
    static void TakeFocusAway() { Do("search --maxdepth 0 --name '' windowfocus"); }
    /// Runs frames until `condition` holds; false if it never does.
    static bool Sees(engine::Window& window, const std::function<bool()>& condition);

private:
    ChildProcess mDisplay{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "800x616x24", "-nolisten", "tcp", "-noreset"}};
};

}  // namespace brimblet::test
