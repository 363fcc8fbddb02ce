#pragma once
// The per-user settings of the library's registry key, shared by the Qt
// windows of the tools and the chart module.
#include <memory>

#include <QSettings>

namespace Kelrune::Detail {

// The user's settings file of QmatRegistryKey: "\Software\Maker\Product"
// becomes the organisation Maker and the application Product.
std::unique_ptr<QSettings> OpenRegistrySettings();

} // namespace Kelrune::Detail
