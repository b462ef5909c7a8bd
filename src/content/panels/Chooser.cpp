/*
 * Builds the panel for choosing a hero skin and an art style, and the two buttons that belong to
 * it. The panel gets a canvas of its own, run by `SkinSetUI`, while the buttons go into a row
 * under the caller's parent. The panel is made first because its `SkinSetUI` must then be given
 * the red point that sits on the style button.
 */
#include "content/panels/Chooser.h"

#include "content/panels/Parts.h"
#include "content/panels/SkinPage.h"
#include "ui/chooser/NetPrepareHeroSkinButton.h"
#include "ui/chooser/NetSceneShownButton.h"
#include "ui/chooser/NetSkinTabRoot.h"
#include "ui/chooser/SkinSetUI.h"

namespace brimblet::content {

using namespace ui;

namespace {

/// Returns the square for the picture, at the left of the label.
SceneObject& AddFace(const ButtonParts& parts, std::string labelKey) {
    // The square follows the height of the button but stops at 88: a height of 100 gives 68, and
    // anything from 120 up gives 88. The label starts 6 beyond it.
    const float side = std::min(parts.image.GetRect().Height() - 32, 88.0f);
    SceneObject& face = Node(parts.object, "Face", Fill(14, 4, 8, 0));
    Sink(face, parts.button);
    Localized(Paragraph(face, "Text", Fill(side + 6, 0, 0, 0), 27), std::move(labelKey));
    return Node(face, "Picture", Left(Vec2(side), {side / 2, 0}));
}

void AddHeroButton(SceneObject& row) {
    const ButtonParts parts = BlankButton(row, "Hero Button", Column(0, 2, 12));
    SceneObject& picture = AddFace(parts, "heroSkinTabTitle");
    auto& button = parts.object.Add<NetPrepareHeroSkinButton>();
    // A negative inset makes the picture overrun its square by 14 on each side. Body and eye share
    // the same place so that they line up.
    button.childImage = Picture(picture, "Body", Fill(-14), nullptr);
    button.eyeImage = Picture(picture, "Eye", Fill(-14), nullptr);
    parts.button.Bind<&NetPrepareHeroSkinButton::Click>(button);
}

SceneObject& AddStyleButton(SceneObject& row) {
    const ButtonParts parts = BlankButton(row, "Style Button", Column(1, 2, 12));
    auto& button = parts.object.Add<NetSceneShownButton>();
    button.childSpriteRenderer = AddFace(parts, "sceneTabTitle").Add<Image>();
    button.sceneImage = StylePictures();
    parts.button.Bind<&NetSceneShownButton::Click>(button);
    return parts.object;
}

}  // namespace

SceneObject& AddChooser(SceneObject& parent, const Place& place) {
    SceneObject& canvas = NewCanvas("Chooser", order::Panel);
    auto& chooser = canvas.Add<SkinSetUI>();
    const SkinPage page =
        AddSkinPage(chooser, canvas.Add<NetPauseTabRoot>(),
                    ListClasses::Of<NetSkinTabRoot, NetMultiButton, NetSkinName>(), kTouchSize);
    page.close.Bind<&SkinSetUI::Close>(chooser);
    const ButtonParts done = PillButton(page.footer, "Done Button", Fill(), theme::Raised);
    Localized(*done.label, "close");
    // Does the same as the page's own close button above, so both ways out go through
    // `SkinSetUI::Close`.
    done.button.Bind<&SkinSetUI::Close>(chooser);

    SceneObject& row = Node(parent, "ChooserButtons", place);
    AddHeroButton(row);
    chooser.redPoint = RedPoint(AddStyleButton(row), {-10, -10});
    return row;
}

}  // namespace brimblet::content
