#pragma once

namespace brimblet {
class InformationPage;
}

namespace brimblet::content {

// Each adds a root object to the scene being built.

/// How to play. The caller binds a button that opens it.
InformationPage& AddInformationPage();
void AddQuitDialog();

}  // namespace brimblet::content
