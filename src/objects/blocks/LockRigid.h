#pragma once

#include "objects/switches/Switchable.h"

namespace brimblet {

/// A block that is gone while its switch holds it open.
class LockRigid : public Switchable {
public:
    void OnOpen() override;
    void OnClose() override;

private:
    void SetPresent(bool present) const;
};

}  // namespace brimblet
