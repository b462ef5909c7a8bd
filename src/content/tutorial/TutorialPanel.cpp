#include "content/tutorial/TutorialPanel.h"

#include "content/ui/Kit.h"
#include "levels/tutorial/TutorialUI.h"

namespace brimblet::content {

using namespace ui;

void AddTutorialPanel() {
    SceneObject& canvas = NewCanvas("Tutorial", order::Tutorial);
    // Between the buttons and the hero, who stays in the middle of the screen: it covers only what is done.
    Image& panel = Panel(canvas, "Root", Bottom({PanelWidth(), 132}, {0, 290}));
    panel.blocksTouches = false;
    SceneObject& root = panel.Object().SetActive(false);
    SceneObject& tab = Box(root, "Tab", Top({220, 42}, {0, 2}), theme::Accent).Object();

    auto& instructions = canvas.Add<TutorialUI>();
    instructions.root = root;
    instructions.tutorialTitleText = Label(tab, "Title", Fill(16, 0, 16, 0), 24, theme::Panel);
    instructions.tutorialText = Paragraph(root, "Text", Fill(20, 10, 20, 24), 30);
}

}  // namespace brimblet::content
