/*
 * Sets which physics layers meet by separating them all and then adding the wanted pairs, one
 * layer to a row.
 */
#include "content/PhysicsLayers.h"

#include "engine/physics/Physics.h"
#include "utility/Layers.h"

namespace brimblet::content {

void RegisterPhysicsLayers() {
    // Spelled out, because the rules have classes of the same names.
    namespace l = layers;
    using Physics::LetLayersMeet;

    // Has to come first, since it would undo pairs that were already set.
    Physics::SeparateAllLayers();
    LetLayersMeet(l::Push, l::kSolid);
    // Pairs of the hero with monsters, ghosts, shots and bombs stand in the later rows, so look
    // through all rows before adding or removing one.
    LetLayersMeet(l::Hero, l::kSolid | MaskOf(l::NetHero, l::Pickup));
    LetLayersMeet(l::Monster, l::kSolid | MaskOf(l::Hero, l::Monster));
    LetLayersMeet(l::Ghost, MaskOf(l::Push, l::Hero));
    LetLayersMeet(l::Shot, l::kSolid | MaskOf(l::Hero, l::Monster, l::Ghost, l::Shot));
    LetLayersMeet(l::Bomb, l::kSolid | MaskOf(l::Hero, l::Monster, l::Ghost, l::Shot, l::Bomb));
    LetLayersMeet(l::Coin, l::kSolid);
    LetLayersMeet(l::Nail, MaskOf(l::Push, l::Hero, l::Monster, l::Ghost, l::Shot, l::Bomb));
    LetLayersMeet(l::Field, MaskOf(l::Hero, l::Shot, l::Bomb));
}

}  // namespace brimblet::content
