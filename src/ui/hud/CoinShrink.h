#pragma once

#include "utility/ObjectShrink.h"

namespace brimblet {

/// Pops the coin counter's icon, to point the player at the balance.
class CoinShrink final : public QyvBehaviour {
public:
    static inline Handle<CoinShrink> Ins;

    Handle<ObjectShrink> shrink;

    void Play() { shrink->Play(); }

private:
    void OnWake() override { Ins = this; }
};

}  // namespace brimblet
