/*
 * Decides before Qt starts whether to force the xcb platform: only in a Wayland session where the
 * player named no platform, no plugin folder holds the Wayland plugin, and an X display is set.
 * ChooseWindowSystem gathers these facts, ChosenPlatform decides, and a non-empty choice goes into
 * QT_QPA_PLATFORM.
 */
#include "WindowSystem.h"

#include <QDir>
#include <QLibraryInfo>
#include <QtGlobal>

namespace brickvault {

QByteArray ChosenPlatform(const WindowSystemEnvironment& environment)
{
    if (!environment.qpaPlatform.isEmpty() || environment.sessionType != "wayland")
        return {};
    if (environment.waylandPluginInstalled || !environment.xDisplay)
        return {}; // Qt's own choice: native, or nothing better to offer
    return QByteArrayLiteral("xcb");
}

bool HoldsWaylandPlugin(const QStringList& pluginFolders)
{
    for (const QString& folder : pluginFolders) {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        // Any file in a platforms subfolder whose name starts with libqwayland counts.
        if (!platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

void ChooseWindowSystem()
{
    WindowSystemEnvironment environment;
    environment.qpaPlatform = qgetenv("QT_QPA_PLATFORM");
    environment.sessionType = qgetenv("XDG_SESSION_TYPE");
    environment.xDisplay = !qgetenv("DISPLAY").isEmpty();
    // Only asked in a Wayland session: the folders are read from disk.
    if (environment.qpaPlatform.isEmpty() && environment.sessionType == "wayland") {
        // The QT_PLUGIN_PATH folders come first, split at colons with empty entries dropped, then
        // Qt's own plugin path.
        QStringList folders = QString::fromLocal8Bit(qgetenv("QT_PLUGIN_PATH")).split(u':', Qt::SkipEmptyParts);
        folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
        environment.waylandPluginInstalled = HoldsWaylandPlugin(folders);
    }
    const QByteArray platform = ChosenPlatform(environment);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace brickvault
