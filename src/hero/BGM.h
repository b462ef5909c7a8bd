#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The background music, played by its object's sound source: the piece, a rest, and the piece again.
/// It holds still while game time does.
class BGM : public QyvBehaviour {
public:
    static inline Handle<BGM> Ins;

    /// The player switched the music on or off.
    void OnMusicChange(bool enable);
    /// The tutorial has no music; leaving it starts the piece over.
    void SetTutorialMode(bool value);
    /// Super mode plays it faster and rests for less.
    void SetSuperMode(bool value);

private:
    static constexpr float kRest = 5.0f;

    void OnWake() override { Ins = this; }
    void OnStart() override;
    void OnFrame() override;

    float playDelay = kRest;
    /// Seconds of the rest so far.
    float timer = 0.0f;
};

}  // namespace brimblet
