/*
 * Runs the game in a window until a quit is requested. Launch parses the options and passes them
 * to Play, which shows one picture and then loops: the pacer says how many frames to simulate, and
 * a picture follows when enough of them have passed.
 */
#include "app/Application.h"
#include "app/FramePacer.h"
#include "app/Launch.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "utility/Engine.h"

namespace brimblet {
namespace {

bool PictureIsDue(int framesSincePicture) {
    const int rate = Device::TargetFrameRate();
    // Zero or less sets no limit. The division drops fractions: a rate of 30 draws every second
    // frame, 45 gives 60 / 45 = 1 and so every frame, and rates above 60 give 0.
    return rate <= 0 || framesSincePicture >= FramePacer::kFramesPerSecond / rate;
}

void ShowIcon(Window& window) {
    const Pixels icon = Texture::FromSvg("art/icon.svg")->GetPixels();
    window.SetIcon(icon.rgba, icon.width);
}

void Play(Options options) {
    // Chosen before the Application is built, because its constructor applies the size.
    if (!options.size) options.size = Window::LargestFitting({Screen::kDefaultWidth, Screen::kDefaultHeight});
    Application application(options);
    Window& window = application.OpenWindow();
    application.Start();
    // The first picture comes before whatever can wait.
    application.Draw();
    window.Present();
    ShowIcon(window);

    FramePacer pacer;
    int framesSincePicture = 0;
    while (!Device::QuitRequested()) {
        for (int frames = pacer.Wait(); frames > 0; --frames) {
            window.PollEvents();
            World::RunFrame();
            ++framesSincePicture;
        }
        // The counter is not reset here, so frames run while hidden still count, and a picture is
        // soon due once the window shows again.
        if (!window.IsVisible() || !PictureIsDue(framesSincePicture)) continue;
        application.Draw();
        window.Present();
        framesSincePicture = 0;
    }
}

}  // namespace
}  // namespace brimblet

int main(int argc, char** argv) {
    return brimblet::Launch(brimblet::Program::Game, argc, argv, brimblet::Play);
}
