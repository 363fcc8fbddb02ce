#include "tools/components/detail/RegistrySettings.h"

#include <QStringList>

#include "core/math/Rodu387Base.h"

namespace Kelrune::Detail {

std::unique_ptr<QSettings> OpenRegistrySettings() {
    QStringList Parts = QString::fromStdString(QmatRegistryKey).split('\\', Qt::SkipEmptyParts);
    if (!Parts.isEmpty() && Parts.front().compare("Software", Qt::CaseInsensitive) == 0)
        Parts.removeFirst();
    const QString Organization = Parts.isEmpty() ? QStringLiteral("Kelrune") : Parts.takeFirst();
    const QString Application = Parts.isEmpty() ? Organization : Parts.join('/');
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, Organization, Application);
}

} // namespace Kelrune::Detail
