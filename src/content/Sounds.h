#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/scene/SceneObject.h"
#include "utility/Engine.h"

namespace brimblet::content {

/// The clips are balanced with each other at volume 1 (the laser at the 0.2 that it plays at most).
enum class Sound {
    Jump,
    Death,
    Coin,
    Monster,
    Shot,
    Stone,
    Laser,
    Button,
    Shield,
    Title,
    GiftDrop,
    GiftOpen,
    GiftBurst,
    Music
};

SoundClip ClipOf(Sound sound);

/// Gives `object` a source of that sound, which waits to be played. The laser's loops. No effect plays
/// while the player has sound switched off.
SoundSource& AddSound(SceneObject& object, Sound sound);

/// Adds the root object "BGM" to the scene being built.
void AddMusic();
/// Adds all five sound pools to the scene being built: for the scenes that are played in.
void AddSoundPools();
/// Adds the button-click pool alone: for the menu and the lobby.
void AddButtonClickPool();

}  // namespace brimblet::content
