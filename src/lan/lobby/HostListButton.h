#pragma once

#include <string>

#include "lan/lobby/BusyLabel.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The lobby's entry for one host that has been heard. It stands beside its button.
class HostListButton final : public QyvBehaviour {
public:
    static constexpr const char* kTemplatePath = "HostListButton";

    /// `announcement` is the host's text as `HostTable` holds it.
    void Init(std::string address, std::string announcement);
    /// Joins, unless another join is under way.
    void Click();

private:
    void OnFrame() override { waiting.Refresh(*mButton(), *childText, mLabel); }
    void OnSetLanguage();

    std::string networkAddress;
    std::string data;
    std::string mLabel;
    Handle<Text> childText;
    BusyLabel waiting;
};

}  // namespace brimblet
