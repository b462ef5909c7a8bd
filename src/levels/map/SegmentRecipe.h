#pragma once

namespace brimblet {

/// How much of everything a segment asks for. A pass places fewer where it finds no room.
struct SegmentRecipe {
    int growthCount = 0;
    int moverSeeds = 0;
    int guns = 0;
    int nailBase = 0;
    int pushBlocks = 0;
    int levelType = 0;

    static SegmentRecipe Draw(int level);

    int Nails() const { return nailBase * 3 / 2; }
};

/// The share of the box tops that get a monster.
float DrawMonsterShare(int level);

}  // namespace brimblet
