#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "utility/Engine.h"

namespace engine {
class Texture;
}

namespace brimblet {

/// Saves a picture in the data folder and hands it to the host's send intent. Kept across scenes.
class NativeShareSDK : public Behaviour {
public:
    /// Replaces the last picture. If it cannot be written, nothing is shared.
    void ShareScreenshotWithTexture2D(const Texture& texture, const std::string& text);

    /// Calls the activity's "startActivity" with the intent's action, stream, type and text, and the title
    /// of its chooser.
    void Share(const std::string& shareText, const std::string& imagePath, const std::string& url,
               const std::string& subject);

private:
    void OnWake() override;
    void CaptureScreen();

    std::string pathName;
};

/// What the share hooks are bound to.
class NativeShare {
public:
    static void Init();
    static void ShareTexture(const Texture& texture);

private:
    static inline Handle<NativeShareSDK> shareSDK;
};

}  // namespace brimblet
