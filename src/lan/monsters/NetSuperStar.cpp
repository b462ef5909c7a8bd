/*
 * On a hero's touch, starts super mode and then sends CmdDel, whose handler destroys the star.
 */
#include "lan/monsters/NetSuperStar.h"

#include "engine/physics/Contact.h"
#include "engine/render/MeshFilter.h"
#include "hero/BigBridge.h"
#include "lan/RaceCalls.h"
#include "utility/OtherTool.h"
#include "utility/Tags.h"

namespace brimblet {

NetSuperStar::NetSuperStar() {
    // Bound in the constructor, so the handler exists before a touch can send the command.
    Bind(calls::CmdDel, [this] { CmdDel(); });
}

void NetSuperStar::OnStart() {
    Object().Get<MeshFilter>()->mesh = OtherTool::StarMesh();
}

void NetSuperStar::OnTriggerBegin(const Contact& contact) {
    if (!contact.other.HasTag(tags::Hero)) return;
    BigBridge::Event::SuperModeStart();
    Send(calls::CmdDel);
}

}  // namespace brimblet
