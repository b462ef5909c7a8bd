/*
 * Spawns a fixed row of digits on waking; after that, Show only swaps their meshes, switches their
 * renderers and shifts the root to centre the text.
 */
#include "hero/level/MeshNumber.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace brimblet {

void MeshNumber::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    // Before waking there are no digits yet, so the text is just kept, and OnWake shows it.
    if (meshFilterArray.front()) Show();
}

void MeshNumber::OnWake() {
    for (std::size_t i = 0; i < MAX_NUMBER_COUNT; ++i) {
        const Vec3 position{static_cast<float>(i) * width, 0.0f, 0.0f};
        const SceneObject& digit = Spawn(numberPrefab, {position, {0.0f, 180.0f, 0.0f}, &root->Object()});
        meshFilterArray[i] = digit.Get<MeshFilter>();
        meshRendererArray[i] = digit.Get<MeshRenderer>();
    }
    Show();
}

void MeshNumber::Show() {
    const std::string shown = _text.size() > MAX_NUMBER_COUNT ? std::string(MAX_NUMBER_COUNT, '9') : _text;
    // Three characters at width 1 move the root to -1, which puts the digits at -1, 0 and 1.
    root->SetLocalPosition({-width * (static_cast<float>(shown.size()) - 1.0f) / 2.0f, 0.0f, 0.0f});
    for (std::size_t i = 0; i < MAX_NUMBER_COUNT; ++i) {
        const bool isDigit = i < shown.size() && shown[i] >= '0' && shown[i] <= '9';
        meshRendererArray[i]->SetEnabled(isDigit);
        if (isDigit) meshFilterArray[i]->mesh = meshArray.at(static_cast<std::size_t>(shown[i] - '0'));
    }
}

}  // namespace brimblet
