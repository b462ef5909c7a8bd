#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The two side walls of the climb. The builders move them to each new segment.
class Wall : public QyvBehaviour {
public:
    static inline Handle<Wall> Ins;

private:
    void OnWake() override { Ins = this; }
};

}  // namespace brimblet
