/*
 * Releases queued coin sounds one by one, spaced by the countdown.
 */
#include "objects/pools/AudioPools.h"

namespace brimblet {

void CoinGetAudioPool::OnFrame() {
    if (audioCount == 0 || !audioCountdown.IfCountdownOverThenFlush()) return;
    --audioCount;
    Request({});
}

}  // namespace brimblet
