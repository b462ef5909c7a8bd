#pragma once

#include <filesystem>
#include <functional>
#include <utility>

#include "services/Host.h"

namespace brimblet {

/// The host application of the desktop: one local player, no network and no advertisements.
class DesktopHost : public Host {
public:
    /// Puts the question on the screen, and later gives the player's answer: true to quit.
    using QuitQuestion = std::function<void(std::function<void(bool)> answer)>;
    using FileOpener = std::function<void(const std::filesystem::path&)>;

    /// Without an opener, a shared picture is only logged.
    explicit DesktopHost(QuitQuestion askToQuit, FileOpener openFile = {})
        : mAskToQuit(std::move(askToQuit)), mOpenFile(std::move(openFile)) {}

    /// Calls that mean nothing here, such as statistics and role logs, are accepted and dropped.
    Result Call(std::string_view className, std::string_view method, const Arguments& arguments) override;

private:
    Result CallPublisher(std::string_view method, const Arguments& arguments) const;
    Result CallActivity(std::string_view method, const Arguments& arguments) const;
    void SharePicture(std::string_view uri) const;

    QuitQuestion mAskToQuit;
    FileOpener mOpenFile;
};

}  // namespace brimblet
