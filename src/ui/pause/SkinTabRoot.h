#pragma once

#include <memory>
#include <vector>

#include "utility/QyvBehaviour.h"

namespace engine {
struct Sprite;
}

namespace brimblet {

class ScrollUnit;
class SkinImage;

/// A scrolling list of hero skins or of art styles, on the object of its scroll view. The cell nearest to the
/// centre has the focus.
class SkinTabRoot : public QyvBehaviour {
public:
    /// The pause panel's list of hero skins.
    static inline Handle<SkinTabRoot> Ins;

    /// It lists the art styles.
    bool isScene = false;
    /// Each cell also has an image and a `SkinImage`.
    std::vector<Handle<ScrollUnit>> unitArray;

    // These work before the list has woken.
    virtual void LinkIns();
    int GetUnitCount() const { return static_cast<int>(unitArray.size()); }
    std::shared_ptr<Sprite> GetFaceSprite(int index) const;
    int IndexInUse() const;
    bool IsUnlocked(int index) const { return Unlocks().at(index); }

    int FocusIndex() const { return mFocusIndex; }
    SkinTabRoot& SetFocus(int index);
    /// Like `SetFocus`, but the list glides there.
    void ScrollTo(int index);

    SkinTabRoot& SetAllUnitUnlockState(const std::vector<bool>& array);
    SkinTabRoot& SkinUnlockEffectPlay(int index);

    /// These choose the focused entry, unless it is locked, and close the panel.
    void UnlockSkin();
    void UnlockScene();
    /// Does what the back key does.
    virtual void BackOnUseSkinOrScene();

private:
    void OnWake() override;
    void OnFrame() override;

    virtual void UseSkin(int index);
    virtual void UseScene(int index);
    const std::vector<bool>& Unlocks() const;
    float PositionOf(int index) const;

    int mFocusIndex = 0;
    int lastSkin = -1;
    std::vector<Handle<SkinImage>> unitSkinImageArray;
};

}  // namespace brimblet
