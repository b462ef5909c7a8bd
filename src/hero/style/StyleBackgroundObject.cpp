/*
 * Keeps at most one backdrop active: OnWake switches them all off, and Show hides the last one
 * before it looks for the new. A set without a backdrop leaves none showing.
 */
#include "hero/style/StyleBackgroundObject.h"

#include "hero/BigBridge.h"

namespace brimblet {
namespace {

constexpr float kFollowStep = 6.0f;

}  // namespace

void StyleBackgroundObject::Show(int index) {
    Hide();
    for (const Entry& backdrop : kBackdrops) {
        if (backdrop.set != index) continue;
        s = backdrop.child;
        cp->child[s].Object().SetActive(true);
    }
}

void StyleBackgroundObject::Hide() {
    if (!s.empty()) cp->child[s].Object().SetActive(false);
}

void StyleBackgroundObject::OnWake() {
    singleton = this;
    cp = ComponentsPackage::CreateComponentsPackage(Object());
    for (const Entry& backdrop : kBackdrops) cp->child[backdrop.child].Object().SetActive(false);
}

void StyleBackgroundObject::OnFrame() {
    const float heroY = BigBridge::Value::HeroPosition().y;
    // Following backdrops move in steps of 6: with the hero at 20 they sit at 18, until he reaches
    // 24.
    const Vec3 place{0.0f, heroY - std::fmod(heroY, kFollowStep), 0.0f};
    for (const Entry& backdrop : kBackdrops) {
        if (backdrop.followsHero) cp->child[backdrop.child].Object().GetTransform().SetPosition(place);
    }
}

}  // namespace brimblet
