/*
 * Writes a texture as a PNG in the persistent data folder and, once the file can be seen there,
 * passes its path to the host's activity. NativeShare::Init has to run before ShareTexture,
 * because it creates the object that does the work.
 */
#include "services/share/NativeShare.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "services/Host.h"

namespace brimblet {
namespace {

constexpr float kCaptureSeconds = 5.0f;

bool WritePng(const Texture& texture, const std::string& path) {
    const auto png = texture.EncodePng();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    // Closing flushes what is still buffered, so that a late failure such as a full disk also
    // shows in good().
    file.close();
    return file.good();
}

}  // namespace

void NativeShareSDK::OnWake() {
    pathName = Paths::PersistentData().string() + "/Screenshot.png";
    Object().KeepAcrossLoads();
}

void NativeShareSDK::ShareScreenshotWithTexture2D(const Texture& texture, const std::string& /*text*/) {
    std::error_code ignored;
    // The error code keeps a missing file, as on the first share, from throwing.
    std::filesystem::remove(pathName, ignored);
    if (WritePng(texture, pathName)) {
        CaptureScreen();
    } else {
        Log::Error("The picture cannot be written to {}", pathName);
    }
}

void NativeShareSDK::CaptureScreen() {
    StartRoutine([this, start = Clock::Now()] {
        std::error_code ignored;
        // False means look again later. True ends the routine, either after sharing or when the
        // file has not appeared within 5 seconds.
        if (!std::filesystem::exists(pathName, ignored)) return Clock::Now() - start > kCaptureSeconds;
        Share("", pathName, "", "");
        return true;
    });
}

void NativeShareSDK::Share(const std::string& shareText, const std::string& imagePath,
                           const std::string& /*url*/, const std::string& subject) {
    hostClasses::Activity.Call("startActivity", {"android.intent.action.SEND", "file://" + imagePath,
                                                 "image/png", shareText, subject});
}

void NativeShare::Init() {
    shareSDK = World::Create("Native Share Object").Add<NativeShareSDK>();
}

void NativeShare::ShareTexture(const Texture& texture) {
    shareSDK->ShareScreenshotWithTexture2D(texture, "");
}

}  // namespace brimblet
