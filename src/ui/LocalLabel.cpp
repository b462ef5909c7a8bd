/*
 * Sets the text on waking and again whenever onSetLanguage fires, both times through Refresh.
 */
#include "ui/LocalLabel.h"

#include "engine/widgets/Text.h"
#include "progress/LocalText.h"

namespace brimblet {

void LocalLabel::OnWake() {
    LocalText::Ins().onSetLanguage.Connect(*this, &LocalLabel::Refresh);
    Refresh();
}

void LocalLabel::Refresh() {
    mText()->SetText(LocalText::Ins().Get(mKey));
}

}  // namespace brimblet
