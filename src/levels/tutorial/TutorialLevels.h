#pragma once

#include <vector>

#include "levels/tutorial/TutorialPiece.h"

// The watchers of the tutorial's stages: number n moves the course on from stage n - 1 to stage n.
namespace brimblet {

class CubeShinShowup;
class Monster_Tutorial;
class TutorialTopLine;

/// Opens its line once the coins, which are its object's only children, are all gone.
class TutorialLevel1 final : public QyvBehaviour {
public:
    Handle<TutorialTopLine> topLine;

private:
    void OnFrame() override;
};

/// Ends its stage when the hero rises above its line, and closes the line behind the hero.
class TutorialLineWatcher : public TutorialPiece {
public:
    Handle<TutorialTopLine> targetTopLine;

    void Restart() override { lastTutorialLevel = -1; }

protected:
    explicit TutorialLineWatcher(int stage) : mStage(stage) {}

    bool IsMyStage() const;

    virtual void OnStageBegin() {}
    virtual void OnStagePassed() {}
    /// Every frame, in every stage.
    virtual void Tend() {}

private:
    void OnFrame() final;

    int mStage;
    int lastTutorialLevel = -1;
};

/// Jumping.
class TutorialLevel2 final : public TutorialLineWatcher {
public:
    TutorialLevel2() : TutorialLineWatcher(1) {}
};

/// Jumping in the air.
class TutorialLevel3 final : public TutorialLineWatcher {
public:
    TutorialLevel3() : TutorialLineWatcher(2) {}
};

/// Climbing and kicking off walls.
class TutorialLevel4 final : public TutorialLineWatcher {
public:
    TutorialLevel4() : TutorialLineWatcher(3) {}
};

/// Stomping: the monster's death opens the line.
class TutorialLevel5 final : public TutorialLineWatcher {
public:
    Handle<Monster_Tutorial> targetMosnter;

    TutorialLevel5() : TutorialLineWatcher(4) {}

private:
    void Tend() override;
};

/// The checkpoint and its sofa.
class TutorialLevel6 final : public TutorialLineWatcher {
public:
    Handle<CubeShinShowup> sofa;

    TutorialLevel6() : TutorialLineWatcher(5) {}

private:
    void OnStageBegin() override;
};

/// The shield: gaining or losing one opens the line, and so does being unable to pay for one.
class TutorialLevel7 final : public TutorialLineWatcher {
public:
    std::vector<Handle<CubeShinShowup>> buttonArray;

    TutorialLevel7() : TutorialLineWatcher(6) {}

    void Restart() override;

private:
    void OnStageBegin() override;
    void Tend() override;

    bool lastIsHaveDoubleLife = false;
};

/// Dodging spikes; soon after, the tutorial ends.
class TutorialLevel8 final : public TutorialLineWatcher {
public:
    TutorialLevel8() : TutorialLineWatcher(7) {}

    void Restart() override;

    /// Ends the tutorial behind the cover, and tries again until that has happened.
    void LeaveTutorial();
    void QuestDelayOpen();

private:
    void OnStagePassed() override;

    void Finish();
};

}  // namespace brimblet
