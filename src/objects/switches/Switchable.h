#pragma once

#include <vector>

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Something that a switch opens and closes. It passes each command on, so one switch can drive a chain.
class Switchable : public QyvBehaviour {
public:
    std::vector<Handle<Switchable>> targetArray;
    /// Seconds of game time before a command is passed on; 0 is at once.
    float DelayTime = 0.0f;

    virtual void OnOpen() { Forward(&Switchable::TransferOpen); }
    virtual void OnClose() { Forward(&Switchable::TransferClose); }

    void TransferOpen() { Tell(targetArray, &Switchable::OnOpen); }
    void TransferClose() { Tell(targetArray, &Switchable::OnClose); }

    /// Gives a command to those of `targets` that still exist.
    static void Tell(const std::vector<Handle<Switchable>>& targets, void (Switchable::*command)());

protected:
    Switchable() = default;

private:
    void Forward(void (Switchable::*transfer)());
};

}  // namespace brimblet
