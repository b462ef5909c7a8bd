#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/Options.h"
#include "engine/core/Handle.h"
#include "engine/platform/Window.h"

namespace brimblet {

/// One run of the game, the same for the player, the driver, the benchmarks and the tests. A process has one.
class Application : public engine::Tracked {
public:
    /// Opens the data folder and the preferences, and registers the content. No scene stands yet.
    explicit Application(const Options& options);
    /// Quits: the game hears of it, the scene ends and the preferences are saved.
    ~Application() override;

    /// Opens the player's window. Without it, the first drawing makes a context that needs no display.
    engine::Window& OpenWindow();
    /// Loads the first scene and starts it up, and then the scene that the options name.
    void Start();

    /// Draws the current frame into the window.
    void Draw();
    /// Draws the current frame into a PNG file; throws `std::runtime_error` if it cannot be written.
    void SaveScreenshot(const std::filesystem::path& file);
    /// Makes sure that there is a context to draw with.
    void NeedGraphics();

private:
    std::string mStartScene;
    std::optional<engine::Window> mWindow;
};

}  // namespace brimblet
