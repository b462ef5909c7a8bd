/*
 * Closes a level line once the hero is above it, animates the closing and reports the pass. The
 * active state of `normalLine` doubles as the record of a pass, so a line reports once until Reset
 * opens it again. The static ResetAll reaches the lines through a signal that each joins at its
 * start.
 */
#include "hero/level/TopLine.h"

#include <cmath>

#include "hero/BigBridge.h"
#include "hero/Hero.h"
#include "lan/NetGameProcess.h"
#include "progress/Achievement.h"
#include "progress/Archive.h"

namespace brimblet {
namespace {

/// Far enough above the line for it to close beneath the hero.
constexpr float kPassHeight = 0.3f;

}  // namespace

void TopLine::Init(int lineLevel, bool top) {
    level = lineLevel;
    isTop = top;
}

void TopLine::Reset(int fromLevel) {
    if (level >= fromLevel) ShowPassed(false);
}

void TopLine::ResetAll(int fromLevel) {
    _ResetAll.Emit(fromLevel);
}

void TopLine::ResetAll() {
    ResetAll(BigBridge::Value::CheckPointLevel());
}

void TopLine::OnStart() {
    _ResetAll.Connect(*this, &TopLine::Reset);
}

void TopLine::OnFrame() {
    if (!Hero::Ins || Hero::Ins->IsInTutorial()) return;
    if (!normalLine->Object().ActiveSelf() &&
        BigBridge::Value::HeroPosition().y > Object().Position().y + kPassHeight) {
        ShowPassed(true);
        mShowUpCountdown.FlushLastTime();
        ReportPass();
    }
    // The root makes the line grow fast at first: with 0.75 of the time left, its depth is already
    // 0.5.
    normalLine->SetLocalScale({1.0f, 1.0f, std::sqrt(Clamp01(1.0f - mShowUpCountdown.TimeLeftRatio()))});
}

void TopLine::ShowPassed(bool passed) {
    normalLine->Object().SetActive(passed);
    hiddenLine->SetActive(!passed);
}

// In a net game only top lines report. Otherwise a top line announces the next level, and a lower
// line counts for achievements only at the highest level saved.
void TopLine::ReportPass() const {
    if (NetGameProcess::singleton) {
        if (isTop) NetGameProcess::singleton->HeroGetLevel(level + 1);
    } else if (isTop) {
        BigBridge::Event::OnHeroGetNewLevel(level + 1);
    } else if (level == Archive::HighestLevel()) {
        Achievement::OnStartLevel(level);
    }
}

}  // namespace brimblet
