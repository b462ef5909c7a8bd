#pragma once

#include "content/ui/Kit.h"

namespace brimblet {
class MultiButton;
class SkinName;
class SkinTabRoot;
}  // namespace brimblet

namespace brimblet::content {

/// The classes that make up a list: the pause panel's, or their twins of the lobby.
struct ListClasses {
    SkinTabRoot& (*addList)(SceneObject&);
    MultiButton& (*addButton)(SceneObject&);
    SkinName& (*addName)(SceneObject&);

    template <class List, class UseButton, class Name>
    static ListClasses Of() {
        return {[](SceneObject& object) -> SkinTabRoot& { return object.Add<List>(); },
                [](SceneObject& object) -> MultiButton& { return object.Add<UseButton>(); },
                [](SceneObject& object) -> SkinName& { return object.Add<Name>(); }};
    }
};

// Each adds a card with a stage, a scrolling row and a button. The stage takes whatever height is left.
SkinTabRoot& AddHeroList(SceneObject& parent, const ui::Place& place, const ListClasses& classes);
SkinTabRoot& AddStyleList(SceneObject& parent, const ui::Place& place, const ListClasses& classes);

}  // namespace brimblet::content
