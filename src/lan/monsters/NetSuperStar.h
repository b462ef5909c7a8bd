#pragma once

#include "engine/net/NetBehaviour.h"
#include "utility/Engine.h"

namespace brimblet {

/// A race's star: super mode for the hero that touches it, after which the host removes it everywhere.
class NetSuperStar : public NetBehaviour {
public:
    NetSuperStar();

private:
    void OnStart() override;
    void OnTriggerBegin(const Contact& contact) override;

    void CmdDel() { Object().Destroy(); }
};

}  // namespace brimblet
