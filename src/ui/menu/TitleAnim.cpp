/*
 * Plays the sound source of its own object on one event and loads the menu scene on the other.
 */
#include "ui/menu/TitleAnim.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/World.h"
#include "utility/SceneNames.h"

namespace brimblet {

void TitleAnim::PlayAudio() {
    mAudioSource()->Play();
}

void TitleAnim::AnimOver() {
    World::LoadScene(scenes::Menu);
}

}  // namespace brimblet
