/*
 * Builds two overlays, the help page and the quit question, on a canvas of their own each. What
 * they show starts inactive, and the component on the canvas holds the handles needed to switch it
 * on. The buttons are bound to methods of that same component, so it is added before them.
 */
#include "content/menu/Dialogs.h"

#include <array>

#include "content/ui/Kit.h"
#include "ui/menu/InformationPage.h"
#include "ui/menu/QuitDialog.h"

namespace brimblet::content {

using namespace ui;

namespace {

struct Tip {
    // Serves twice: as the name of the row's node and as the key of its translated text.
    const char* key;
    std::string_view icon;
    /// Optional.
    std::string_view secondIcon;
};

constexpr std::array<Tip, 5> kTips{{{"infoRun", "left", "right"},
                                    {"infoJump", "up", {}},
                                    {"infoClimb", "climb", {}},
                                    {"infoStomp", "stomp", {}},
                                    {"infoBack", "back", {}}}};

// The badge is 84 wide and centred 42 from the left, so it starts at the row's edge; the text
// begins 18 after it. Two icons of 38 at -17 and 17 span 72 and still fit the badge.
void AddTip(SceneObject& row, const Tip& tip) {
    SceneObject& badge = Box(row, "Badge", Left({84, 68}, {42, 0}), theme::Raised, 22).Object();
    if (tip.secondIcon.empty()) {
        Icon(badge, tip.icon, Center({42, 42}), theme::Accent);
    } else {
        Icon(badge, tip.icon, Center({38, 38}, {-17, 0}), theme::Accent);
        Icon(badge, tip.secondIcon, Center({38, 38}, {17, 0}), theme::Accent);
    }
    Localized(Paragraph(row, "Text", Fill(102, 0, 0, 0), 25, theme::Paper, TextAlign::Left), tip.key);
}

}  // namespace

InformationPage& AddInformationPage() {
    constexpr float kMargin = 28.0f;
    constexpr float kTipHeight = 88.0f;
    SceneObject& canvas = NewCanvas("Information", order::Panel);
    auto& page = canvas.Add<InformationPage>();
    page.background = Blocker(canvas, "Background", theme::Shade.WithAlpha(0.0f));
    page.background->Object().SetActive(false);

    SceneObject& panel = Panel(canvas, "Page", Center({PanelWidth(), 820})).Object().SetActive(false);
    page.informationPage = panel;
    Localized(Label(panel, "Title", Row(26, 64, kMargin), 40, theme::Accent), "infoTitle");
    // The rows start at 104 and step by 88, which leaves 544 after five tips. The key box then
    // covers 558 to 674, and the close button starts at 700 on the 820 high panel. A sixth tip
    // would push the box into the button unless the panel grows.
    float top = 104;
    for (const Tip& tip : kTips) {
        AddTip(Node(panel, tip.key, Row(top, kTipHeight, kMargin)), tip);
        top += kTipHeight;
    }
    SceneObject& keys = Box(panel, "Keys", Row(top + 14, 116, kMargin), theme::Sunken, 22).Object();
    Localized(Paragraph(keys, "Text", Fill(16, 6, 16, 6), 23, theme::Muted), "infoKeys");

    const ButtonParts close = PillButton(panel, "CloseButton", BottomRow(kMargin, 92, kMargin));
    Localized(*close.label, "close");
    close.button.Bind<&InformationPage::InputClick>(page, false);
    return page;
}

void AddQuitDialog() {
    SceneObject& canvas = NewCanvas("QuitDialog", order::Dialog);
    auto& dialog = canvas.Add<QuitDialog>();
    // The panel is a child of this root, so one switch shows or hides both. The help page differs:
    // its background and panel are siblings with a handle each.
    dialog.root = Blocker(canvas, "Root").Object().SetActive(false);
    SceneObject& panel = Panel(*dialog.root, "Panel", Center({PanelWidth() - 24, 300})).Object();
    Localized(Paragraph(panel, "Question", Row(28, 124, 28), 36), "quitQuestion");

    SceneObject& answers = Node(panel, "Answers", BottomRow(28, 92, 28));
    const ButtonParts quit = PillButton(answers, "QuitButton", Column(0, 2, 16), theme::Raised);
    Localized(*quit.label, "quit");
    quit.button.Bind<&QuitDialog::Quit>(dialog);
    const ButtonParts stay = PillButton(answers, "StayButton", Column(1, 2, 16));
    Localized(*stay.label, "stay");
    stay.button.Bind<&QuitDialog::Stay>(dialog);
}

}  // namespace brimblet::content
