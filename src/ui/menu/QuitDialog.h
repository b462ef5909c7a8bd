#pragma once

#include "engine/core/Callback.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Asks whether to quit, on behalf of a host application that has no dialogs of its own. The back key stays.
class QuitDialog final : public QyvBehaviour {
public:
    static inline Handle<QuitDialog> Ins;

    Handle<SceneObject> root;

    /// `answer` hears true for quitting. Does nothing while the question is open.
    void Show(Callback<bool> answer);
    void Quit();
    void Stay();

private:
    void OnWake() override { Ins = this; }
    void Click(bool quit);
    void Answer(bool quit);

    Callback<bool> mAnswer;
};

}  // namespace brimblet
