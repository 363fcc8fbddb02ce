/*
 * Opens the settings of the library's registry key through the shared key-to-QSettings mapping.
 */
#include "kelrune/tools/components/detail/RegistrySettings.h"

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/tools/components/detail/UserSettings.h"

namespace Kelrune::Detail {

std::unique_ptr<QSettings> OpenRegistrySettings() { return OpenUserSettings(QmatRegistryKey); }

} // namespace Kelrune::Detail
