#pragma once
// Which window system Qt starts on, settled before the application object
// exists. In a Wayland session Qt tries its Wayland plugin first; where that
// plugin is not installed (the package leaves it to the desktop), Qt warns
// at every start and then falls back to the desktop's X server (XWayland).
// The game goes there directly instead, without the warning. A platform the
// player named (QT_QPA_PLATFORM) is always kept.

#include <QByteArray>
#include <QStringList>

namespace brickvault {

// What the environment says about the window system.
struct WindowSystemEnvironment {
    QByteArray qpaPlatform; // QT_QPA_PLATFORM
    QByteArray sessionType; // XDG_SESSION_TYPE
    bool xDisplay = false;  // DISPLAY is set
    bool waylandPluginInstalled = false;
};

// The platform the game starts Qt on, or empty to leave Qt its own choice.
QByteArray ChosenPlatform(const WindowSystemEnvironment& environment);

// True when one of the folders Qt looks in for plugins holds its Wayland
// platform plugin.
bool HoldsWaylandPlugin(const QStringList& pluginFolders);

// Reads the environment and Qt's plugin folders, and names the chosen
// platform in QT_QPA_PLATFORM for the application object to come.
void ChooseWindowSystem();

} // namespace brickvault
