/*
 * Maintains the list of live drawables, which enabling joins and disabling or destruction leaves,
 * and makes private material copies on demand.
 */
#include "engine/render/Drawable.h"

namespace engine {
namespace {

/// Never destroyed: the world may outlive it otherwise.
std::vector<Drawable*>& Listed() {
    static auto* listed = new std::vector<Drawable*>;
    return *listed;
}

}  // namespace

Drawable::~Drawable() {
    Unlist();
}

const std::vector<Drawable*>& Drawable::Live() {
    return Listed();
}

Material& Drawable::OwnMaterial() {
    if (!material || material != mOwnMaterial.lock()) {
        material = std::make_shared<Material>(MaterialOrPlain());
        mOwnMaterial = material;
    }
    return *material;
}

const Material& Drawable::MaterialOrPlain() const {
    static const Material kPlain;
    return material ? *material : kPlain;
}

void Drawable::OnEnable() {
    mSlot = Listed().size();
    Listed().push_back(this);
}

void Drawable::OnDisable() {
    Unlist();
}

void Drawable::Unlist() {
    if (mSlot == kUnlisted) return;
    // The last entry fills the gap, so removal needs no search but changes the order. When this is
    // itself the last entry, its slot is rewritten below, so `kUnlisted` must be set afterwards.
    Drawable* last = Listed().back();
    Listed()[mSlot] = last;
    last->mSlot = mSlot;
    Listed().pop_back();
    mSlot = kUnlisted;
}

}  // namespace engine
