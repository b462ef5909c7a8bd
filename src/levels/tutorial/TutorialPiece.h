#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// A part of the tutorial course that play changes, and that must be as it started for the next visit.
class TutorialPiece : public QyvBehaviour {
public:
    /// On every switch of tutorial mode, the first too; the course may be inactive and not yet awake.
    virtual void Restart() = 0;
};

}  // namespace brimblet
