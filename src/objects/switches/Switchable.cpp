/*
 * Passes a command on to the targets, through a timer or, when the delay is zero, within the same
 * call.
 */
#include "objects/switches/Switchable.h"

namespace brimblet {

void Switchable::Tell(const std::vector<Handle<Switchable>>& targets, void (Switchable::*command)()) {
    for (const Handle<Switchable>& target : targets) {
        if (target) ((*target).*command)();
    }
}

void Switchable::Forward(void (Switchable::*transfer)()) {
    if (DelayTime != 0.0f) return After(DelayTime, transfer);
    (this->*transfer)();
}

}  // namespace brimblet
