#pragma once

#include "ui/pause/MultiButton.h"
#include "ui/pause/PauseTabRoot.h"
#include "ui/pause/SkinName.h"
#include "ui/pause/SkinTabRoot.h"

namespace brimblet {

/// A list of the lobby's chooser: it stores a choice, and closes the chooser a moment later.
class NetSkinTabRoot final : public SkinTabRoot {
public:
    /// The chooser's list of hero skins.
    static inline Handle<NetSkinTabRoot> Ins;

    void LinkIns() override;
    /// Does nothing once the chooser is closed, when the back key would leave the lobby.
    void BackOnUseSkinOrScene() override;

private:
    void UseSkin(int index) override;
    void UseScene(int index) override;
};

// The chooser's other parts behave as the pause panel's do.
class NetPauseTabRoot final : public PauseTabRoot {};
class NetMultiButton final : public MultiButton {};
class NetSkinName final : public SkinName {};

}  // namespace brimblet
