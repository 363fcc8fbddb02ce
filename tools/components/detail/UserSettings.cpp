/*
 * Maps a registry-style key to QSettings. Example: "\Software\Maker\Product\Sub" gives
 * organisation Maker and application "Product/Sub". "Maker" alone gives application Maker, and an
 * empty key gives Kelrune.
 */
#include "kelrune/tools/components/detail/UserSettings.h"

#include <QStringList>

namespace Kelrune::Detail {

std::unique_ptr<QSettings> OpenUserSettings(const std::string& RegistryKey) {
    QStringList Parts = QString::fromStdString(RegistryKey).split(QChar('\\'), Qt::SkipEmptyParts);
    if (!Parts.isEmpty() && Parts.front().compare("Software", Qt::CaseInsensitive) == 0)
        Parts.removeFirst();
    const QString Organization = Parts.isEmpty() ? QStringLiteral("Kelrune") : Parts.takeFirst();
    const QString Application = Parts.isEmpty() ? Organization : Parts.join('/');
    // IniFormat in user scope writes a per-user file on every platform, the Windows registry
    // included.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, Organization, Application);
}

} // namespace Kelrune::Detail
