/*
 * Runs the lobby screen: it stores the nickname in the archive, opens a host, and lists the hosts
 * that discovery has heard. The list is thrown away and built anew when its countdown is over, so
 * a pointer to an entry must not be kept from one rebuild to the next.
 */
#include "lan/lobby/LANPrepareUI.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "lan/GameNetManager.h"
#include "lan/MyDiscovery.h"
#include "lan/lobby/HostListButton.h"
#include "progress/Archive.h"
#include "progress/LocalText.h"
#include "services/GameExit.h"

namespace brimblet {

void LANPrepareUI::OnNickNameChange(const std::string& text) {
    Archive::SetNetNickName(text);
}

void LANPrepareUI::ClickCreateHost() {
    if (GameNetManager::Ins->CreateLANHost()) waiting.Start();
}

void LANPrepareUI::ClickBack() {
    GameExit::ToMenu();
}

void LANPrepareUI::OnStart() {
    buttonPrefab = Resources<Template>::Load(HostListButton::kTemplatePath);
    _hostButtonText = hostButton->Object().GetInChildren<Text>();
    nickNameInputField->SetText(Archive::NetNickName());
    LocalText::Ins().onSetLanguage.Connect(*this, &LANPrepareUI::OnSetLanguage);
    OnSetLanguage();
}

void LANPrepareUI::OnFrame() {
    // A rebuild would take the entry from under a finger, and its tap would be lost.
    if (researchCountdown.IsCountdownOver() && !IsEntryHeld()) {
        // While an entry is held the countdown is left alone and stays over, so the rebuild comes
        // on the first frame after the release.
        researchCountdown.FlushLastTime();
        RebuildHostList();
    }
    waiting.Refresh(*hostButton, *_hostButtonText, LocalText::Ins().CreateHost);
}

void LANPrepareUI::OnSetLanguage() {
    const LocalText& texts = LocalText::Ins();
    // Refreshed here as well, so the label changes language at once, or keeps its dots while busy.
    waiting.Refresh(*hostButton, *_hostButtonText, texts.CreateHost);
    nameText->SetText(texts.NickName);
    nickNameInputField->Object().FindChild("Placeholder")->Get<Text>()->SetText(texts.NickName);
    lanGameInfo->SetText(texts.LanGameInfo);
}

bool LANPrepareUI::IsEntryHeld() const {
    const auto& entries = hostList->Object().Children();
    return std::any_of(entries.begin(), entries.end(),
                       [](const SceneObject* entry) { return Handle(entry->Get<Button>())->IsPressed(); });
}

void LANPrepareUI::RebuildHostList() {
    const MyDiscovery& discovery = GameNetManager::Ins->discovery();
    // While discovery is off, the list keeps the entries it has.
    if (!discovery.isDiscovering()) return;

    SceneObject& list = hostList->Object();
    // The loop ends because each pass detaches the last child, so SetParent must stay inside it.
    while (!list.Children().empty()) {
        SceneObject& entry = list.Children().back()->SetActive(false);
        // Taken out at once, or the list would be twice as tall for the rest of the frame.
        entry.SetParent(nullptr);
        entry.Destroy();
    }
    for (const auto& [address, host] : discovery.broadcastReceived()) {
        const Handle entry = Spawn(*buttonPrefab, {.parent = &list}).Get<HostListButton>();
        entry->Init(address, host.text);
    }
    // Decided after the rebuild, so the notice shows exactly when no host was listed.
    searching->SetActive(list.Children().empty());
}

}  // namespace brimblet
