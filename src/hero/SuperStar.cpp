/*
 * Gives the star its mesh at the start; a touch by an object tagged as the hero then raises the
 * super mode event and destroys the star.
 */
#include "hero/SuperStar.h"

#include "engine/physics/Contact.h"
#include "engine/render/MeshFilter.h"
#include "hero/BigBridge.h"
#include "utility/OtherTool.h"
#include "utility/Tags.h"

namespace brimblet {

void SuperStar::OnStart() {
    mMeshFilter()->mesh = OtherTool::StarMesh();
}

void SuperStar::OnTriggerBegin(const Contact& contact) {
    if (!contact.other.HasTag(tags::Hero)) return;
    BigBridge::Event::SuperModeStart();
    Object().Destroy();
}

}  // namespace brimblet
