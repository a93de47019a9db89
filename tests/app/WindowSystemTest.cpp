// The window system the game starts Qt on: its own choice only in a Wayland
// session without Qt's Wayland plugin, where the X server of the desktop
// is there; everything else is left to Qt and the player.
#include "WindowSystem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using brickvault::ChosenPlatform;
using brickvault::HoldsWaylandPlugin;
using brickvault::WindowSystemEnvironment;

TEST(WindowSystem, XWaylandOnlyInAWaylandSessionWithoutTheWaylandPlugin)
{
    struct Case {
        const char* what;
        WindowSystemEnvironment environment;
        QByteArray chosen;
    };
    const Case cases[] = {
        {"Wayland session, no plugin, X server there", {"", "wayland", true, false}, "xcb"},
        {"Wayland session with the plugin", {"", "wayland", true, true}, ""},
        {"no X server to go to", {"", "wayland", false, false}, ""},
        {"the player named a platform", {"wayland", "wayland", true, false}, ""},
        {"the player named X", {"xcb", "wayland", true, true}, ""},
        {"X session", {"", "x11", true, false}, ""},
        {"no session type", {"", "", true, false}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChosenPlatform(c.environment), c.chosen) << c.what;
}

TEST(WindowSystem, TheWaylandPluginIsFoundInAnyPluginFolder)
{
    QTemporaryDir withPlugin, withoutPlugin;
    ASSERT_TRUE(QDir(withPlugin.path()).mkpath("platforms"));
    ASSERT_TRUE(QDir(withoutPlugin.path()).mkpath("platforms"));
    QFile(withPlugin.filePath("platforms/libqwayland-generic.so")).open(QIODevice::WriteOnly);
    QFile(withoutPlugin.filePath("platforms/libqxcb.so")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(HoldsWaylandPlugin({withoutPlugin.path(), withPlugin.path()}));
    EXPECT_FALSE(HoldsWaylandPlugin({withoutPlugin.path()}));
    EXPECT_FALSE(HoldsWaylandPlugin({}));
}
