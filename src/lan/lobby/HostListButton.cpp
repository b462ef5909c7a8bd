/*
 * Shows one host's announcement on a button and joins that host on a click; the busy look starts
 * only if ClientToHost returns true.
 */
#include "lan/lobby/HostListButton.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "lan/GameNetManager.h"
#include "lan/HostTable.h"
#include "progress/LocalText.h"

namespace brimblet {

void HostListButton::Init(std::string address, std::string announcement) {
    networkAddress = std::move(address);
    data = std::move(announcement);
    childText = Object().GetInChildren<Text>();
    LocalText::Ins().onSetLanguage.Connect(*this, &HostListButton::OnSetLanguage);
    OnSetLanguage();
}

void HostListButton::Click() {
    if (GameNetManager::Ins->ClientToHost(networkAddress)) waiting.Start();
}

void HostListButton::OnSetLanguage() {
    // The announcement must be at least as long as the prefix, since substr throws when it starts
    // past the end.
    mLabel = LocalText::Ins().ClientTo + data.substr(HostTable::kPrefix.size());
    waiting.Refresh(*mButton(), *childText, mLabel);
}

}  // namespace brimblet
