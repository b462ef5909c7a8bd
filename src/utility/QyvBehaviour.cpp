/*
 * Looks up the common components of the object when Comp is first called, and answers later calls
 * from the stored set.
 */
#include "utility/QyvBehaviour.h"

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Solid3D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "utility/CompsUtility.h"

namespace brimblet {

const QyvBehaviour::CompSet& QyvBehaviour::Comp() const {
    // The set is mutable so that a const method can fill it. A component added to the object
    // afterwards does not appear in it.
    if (!_comp) _comp = std::make_unique<CompSet>(CompsUtility::CreateComps<CompSet>(Object()));
    return *_comp;
}

}  // namespace brimblet
