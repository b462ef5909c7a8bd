#pragma once

#include <memory>
#include <string>

#include "engine/scene/Template.h"
#include "lan/lobby/BusyLabel.h"
#include "utility/QyvBehaviour.h"

namespace engine {
class InputField;
}

namespace brimblet {

/// The lobby: the nickname, the button that hosts a race, and the list of the hosts that have been heard.
class LANPrepareUI final : public QyvBehaviour {
public:
    static inline Handle<LANPrepareUI> Ins;

    Handle<Button> hostButton;
    /// The parent of the entries.
    Handle<Transform> hostList;
    Handle<InputField> nickNameInputField;
    Handle<Text> nameText;
    Handle<Text> lanGameInfo;
    /// Shown while the list is empty.
    Handle<SceneObject> searching;

    void OnNickNameChange(const std::string& text);
    /// Does nothing while a join is under way.
    void ClickCreateHost();
    /// To the menu, which also gives up a join.
    void ClickBack();

private:
    void OnWake() override { Ins = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnSetLanguage();
    bool IsEntryHeld() const;
    void RebuildHostList();

    std::shared_ptr<Template> buttonPrefab;
    Handle<Text> _hostButtonText;
    Countdown researchCountdown{1.5f};
    BusyLabel waiting;
};

}  // namespace brimblet
