#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "utility/QyvBehaviour.h"

namespace engine {
struct Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace brimblet {

/// A number drawn with one mesh a digit, centred on its object.
class MeshNumber : public QyvBehaviour {
public:
    static constexpr std::size_t MAX_NUMBER_COUNT = 9;

    /// Between the centres of two digits.
    float width = 1.0f;
    /// One digit, with a mesh filter and a mesh renderer. It is placed turned half round about y.
    Template numberPrefab;
    Handle<Transform> root;
    /// By digit.
    std::vector<std::shared_ptr<Mesh>> meshArray;

    const std::string& Text() const { return _text; }
    /// Too long a text shows as nines; a character that is no digit leaves a gap.
    void SetText(std::string_view text);

private:
    void OnWake() override;
    void Show();

    std::string _text;
    std::array<Handle<MeshFilter>, MAX_NUMBER_COUNT> meshFilterArray;
    std::array<Handle<MeshRenderer>, MAX_NUMBER_COUNT> meshRendererArray;
};

}  // namespace brimblet
