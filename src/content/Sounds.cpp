/*
 * Maps each sound to its clip and puts sources, music and sound pools into the scene being built.
 * AddSound is the step they share: it creates the source, decides on looping and ties effects to
 * the player's sound setting. A pool is given a recipe for its units, and that recipe calls
 * AddSound for each unit it builds.
 */
#include "content/Sounds.h"

#include "engine/scene/World.h"
#include "hero/BGM.h"
#include "objects/pools/AudioPoolUnit.h"
#include "objects/pools/AudioPools.h"
#include "progress/Archive.h"

namespace brimblet::content {
namespace {

// Every enumerator has a case and there is no default, so a compiler can warn when a new sound
// lacks one. Only a value outside the enumeration reaches the last return.
const char* AssetOf(Sound sound) {
    switch (sound) {
        case Sound::Jump: return "sounds/jump.flac";
        case Sound::Death: return "sounds/death.flac";
        case Sound::Coin: return "sounds/coin.flac";
        case Sound::Monster: return "sounds/monster.flac";
        case Sound::Shot: return "sounds/shot.flac";
        case Sound::Stone: return "sounds/stone.flac";
        case Sound::Laser: return "sounds/laser.flac";
        case Sound::Button: return "sounds/button.flac";
        case Sound::Shield: return "sounds/shield.flac";
        case Sound::Title: return "sounds/title.flac";
        case Sound::GiftDrop: return "sounds/gift-drop.flac";
        case Sound::GiftOpen: return "sounds/gift-open.flac";
        case Sound::GiftBurst: return "sounds/gift-burst.flac";
        case Sound::Music: return "sounds/music.ogg";
    }
    return "";
}

template <class PoolType, class Unit = AudioPoolUnit>
void AddPool(const std::string& name, Sound sound) {
    // Captures the sound by value, because the pool stores this function and may run it after
    // AddPool has returned.
    const auto buildUnit = [sound](SceneObject& unit) {
        // The source goes on first, so it is already there when the unit component is added.
        AddSound(unit, sound);
        unit.Add<Unit>();
    };
    // The unit is named after its pool: "CoinGetAudioPool" gets "CoinGetAudioPoolUnit".
    World::Create(name).Add<PoolType>().mSourceUnit = {name + "Unit", buildUnit};
}

}  // namespace

SoundClip ClipOf(Sound sound) {
    return SoundClip(AssetOf(sound));
}

SoundSource& AddSound(SceneObject& object, Sound sound) {
    SoundSource& source = object.Add<SoundSource>(ClipOf(sound)).SetLoop(sound == Sound::Laser);
    // Passes an address and not the present value, so the setting can be looked up later. Music
    // gets no such permission here.
    if (sound != Sound::Music) source.SetPermission(&Archive::Sound);
    return source;
}

void AddMusic() {
    SceneObject& music = World::Create("BGM");
    AddSound(music, Sound::Music);
    music.Add<BGM>();
}

void AddSoundPools() {
    AddPool<MonsterDeathAudioPool>("MonsterDeathAudioPool", Sound::Monster);
    AddPool<BulletClickAudioPool>("BulletClickAudioPool", Sound::Shot);
    AddPool<StoneClickAudioPool>("StoneClickAudioPool", Sound::Stone);
    AddPool<CoinGetAudioPool, CoinGetAudioPoolUnit>("CoinGetAudioPool", Sound::Coin);
    AddButtonClickPool();
}

void AddButtonClickPool() {
    AddPool<ButtonClickAudioPool>("ButtonClickAudioPool", Sound::Button);
}

}  // namespace brimblet::content
