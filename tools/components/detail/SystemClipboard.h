#pragma once
// The window system's clipboard behind the framework's clipboard interface.

namespace Kelrune::Detail {

// Installs the Qt application's clipboard as Clipboard(), once; nothing
// without a running QGuiApplication.
void InstallSystemClipboard();

} // namespace Kelrune::Detail
