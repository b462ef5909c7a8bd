/*
 * Holds the course's current stage and puts the course back to its start. `TutorialUI::Ins` must
 * be set before a stage is.
 */
#include "levels/tutorial/TutorialScene.h"

#include "levels/tutorial/TutorialPiece.h"
#include "levels/tutorial/TutorialUI.h"
#include "objects/monsters/Monster.h"

namespace brimblet {

void TutorialScene::OnWake() {
    Ins = this;
    Object().SetActive(false);
}

TutorialScene& TutorialScene::InitTutorial() {
    for (const auto& monster : monsterArray) monster->RebornForTutorial();
    // Pieces are found by their base class, so a new kind is restarted without being listed here.
    Object().Walk([](SceneObject& part) {
        for (TutorialPiece* piece : part.GetAll<TutorialPiece>()) piece->Restart();
    });
    SetTutorialLevel(0);
    return *this;
}

void TutorialScene::SetTutorialLevel(int index) {
    TutorialUI::Ins->SetTutorialString(index);
    mCurrentLevel = index;
}

}  // namespace brimblet
