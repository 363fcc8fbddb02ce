#pragma once
// The per-user settings file that stands for a registry key.
#include <QSettings>

#include <memory>
#include <string>

namespace Kelrune::Detail {

// "\Software\Maker\Product" names the INI file of organisation Maker and
// application Product in the user's configuration folder (a leading
// "Software" is dropped; an empty key gives "Kelrune").
std::unique_ptr<QSettings> OpenUserSettings(const std::string& RegistryKey);

} // namespace Kelrune::Detail
