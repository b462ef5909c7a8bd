#pragma once

#include <map>

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The root of a level segment. It removes the segment once the hero can no longer come back to it.
class LevelRoot : public QyvBehaviour {
public:
    /// The live segments by level. Of two with one level, it holds the later.
    static inline std::map<int, Handle<Transform>> rootTransform;

    int Level() const { return level; }
    void SetLevel(int newLevel);

private:
    void OnFrame() override;
    void OnDestroy() override { Unregister(); }
    void Unregister();

    int level = -1;
};

}  // namespace brimblet
