#pragma once

#include "engine/widgets/Text.h"
#include "progress/LocalText.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Keeps its object's text at the note that prices start over every day.
class PriceResetText final : public QyvBehaviour {
    void OnFrame() override { mText()->SetText(LocalText::Ins().PriceReset); }
};

}  // namespace brimblet
