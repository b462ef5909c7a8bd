/*
 * Sets up one run of the game, draws it and takes it down again. The constructor fills the
 * engine's global state from the options and leaves no scene loaded; Start then loads the scenes.
 * Draw, SaveScreenshot and the camera's signal all go through NeedGraphics, so whichever comes
 * first creates the one window object that they share.
 */
#include "app/Application.h"

#include "app/DesktopHost.h"
#include "content/Content.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/NetSettings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "services/SdkManager.h"
#include "ui/menu/QuitDialog.h"
#include "utility/Engine.h"
#include "utility/SceneNames.h"

namespace brimblet {
namespace {

constexpr const char* kTitle = "Brimblet";
constexpr const char* kPreferencesFile = "prefs.db";

/// The game asks only in the menu, which holds the dialog.
void AskToQuit(const std::function<void(bool)>& answer) {
    QuitDialog::Ins->Show(Callback<bool>(answer));
}

}  // namespace

Application::Application(const Options& options) : mStartScene(options.scene) {
    if (options.size) Screen::SetSize(options.size->x, options.size->y);
    if (options.seed) Random::Seed(*options.seed);
    if (options.date) Calendar::Set(options.date);
    NetSettings::Current() = {options.broadcast, options.racePort, options.discoveryPort};

    // Checked before Preferences::Open, because a constructor that throws does not get its
    // destructor run, and ~Application is what closes the preferences.
    if (!std::filesystem::is_directory(Paths::Assets())) {
        throw std::runtime_error("missing asset folder " + Paths::Assets().string());
    }
    // Must precede the next line, which builds its path from Paths::PersistentData().
    Paths::SetPersistentData(options.dataDir.empty() ? Paths::DefaultPersistentData() : options.dataDir);
    Preferences::Open(Paths::PersistentData() / kPreferencesFile);
    Camera::aboutToRender.Connect(*this, &Application::NeedGraphics);
    Host::Install(std::make_shared<DesktopHost>(AskToQuit));
    content::RegisterAll();
}

Application::~Application() {
    // An exception that left a destructor would end the process, so it is logged here, and the
    // saving below still happens. Quitting is announced while the scene still stands, and the
    // preferences are saved last to include what either step changed.
    try {
        Device::Quitting().Emit();
        World::Shutdown();
    } catch (const std::exception& failure) {
        Log::Error("while quitting: {}", failure.what());
    }
    Preferences::Save();
    Preferences::Close();
    Speaker::Close();
}

Window& Application::OpenWindow() {
    // Only a player at a window wants a shared picture opened.
    Host::Install(std::make_shared<DesktopHost>(AskToQuit, Device::OpenFile));
    // emplace destroys a window that is already held, so call this before anything draws;
    // references to the earlier window would dangle.
    return mWindow.emplace(kTitle, Window::Mode::Desktop);
}

void Application::Start() {
    // A wrong name fails before even the logo scene loads. An empty name means that no second
    // scene is loaded.
    if (!mStartScene.empty() && !World::HasScene(mStartScene)) {
        throw std::runtime_error("there is no scene \"" + mStartScene + "\"");
    }
    World::LoadSceneNow(scenes::Logo, [] {
        SdkManager::CreateAgent();
        SdkManager::ResetShieldCost();
    });
    // Not for the first scene: the first picture does not wait for the disk.
    World::SceneLoaded().Connect(*this, Preferences::Checkpoint);
    if (!mStartScene.empty()) World::LoadSceneNow(mStartScene);
}

void Application::NeedGraphics() {
    if (!mWindow) mWindow.emplace(kTitle, Window::Mode::Offscreen);
}

void Application::Draw() {
    NeedGraphics();
    const auto [x, y, width, height] = Screen::Output();
    Renderer::DrawFrame({x, y, width, height});
}

void Application::SaveScreenshot(const std::filesystem::path& file) {
    NeedGraphics();
    Renderer::CaptureFrame().SavePng(file);
}

}  // namespace brimblet
