/*
 * Polls a countdown each frame and has `Archive` write the coins whenever it ends.
 */
#include "progress/CoinSave.h"

#include "progress/Archive.h"

namespace brimblet {

void CoinSave::OnFrame() {
    if (saveInterval.IfCountdownOverThenFlush()) Archive::CoinSave();
}

}  // namespace brimblet
