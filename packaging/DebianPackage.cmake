# The Debian packages, made by one `cpack -G DEB` in the build folder, one
# for each install component: the game, brickvault_<version>_<arch>.deb,
# and the score server, brickvault-scores_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game scores)
set(CPACK_PACKAGE_NAME brickvault)
set(CPACK_PACKAGE_VENDOR "The Brickvault developers")
set(CPACK_PACKAGE_CONTACT "The Brickvault developers <brickvault@brickvault.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BRICKVAULT_HOME_PAGE})
# The libraries come from dpkg-shlibdeps, for each package its own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The game.
set(CPACK_DEBIAN_GAME_PACKAGE_NAME brickvault)
set(CPACK_COMPONENT_GAME_DESCRIPTION "falling-block puzzle game
Blocks of four cells fall down a well twelve cells wide and twenty deep.
Move, turn and push each block so that it fills whole rows: a full row
vanishes and scores, and every ten rows the blocks fall faster.

The game keeps the ten best scores, plays sound effects and looping music,
and can send a new high score to an online high-score list.")
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# What the game opens at run time by name comes on top of its libraries:
# Qt's platform plugins (only recommended by Qt itself) and the font the
# windows are laid out for. Its music plays with the game's own soundfont;
# a General MIDI soundfont is only wanted for music a player puts in its
# place, so it is recommended. So are Qt's translations (its buttons in the
# player's language) and a font with Chinese and Japanese characters (for
# those two languages; without it they show as boxes).
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS
    "timgm6mb-soundfont | fluid-soundfont-gm, qt6-translations-l10n, fonts-noto-cjk")
# On a Wayland desktop the game runs on the desktop's X server (XWayland),
# where it places its windows and draws them as under X, unless Qt's
# Wayland plugin is installed (as on desktops that bring it along): then it
# runs natively, which it supports, with the differences the README lists.
set(CPACK_DEBIAN_GAME_PACKAGE_SUGGESTS "qt6-wayland")

# The score server, run as a systemd service. Qt SQL opens its drivers by
# name: SQLite for the default database, PostgreSQL when asked for. The
# maintainer scripts enable and start the service with deb-systemd-helper
# (from the essential init-system-helpers) and mark the settings file as a
# conffile.
set(CPACK_DEBIAN_SCORES_PACKAGE_NAME brickvault-scores)
set(CPACK_COMPONENT_SCORES_DESCRIPTION "score server of the Brickvault game
The server takes the high scores that Brickvault sends and shows the
online high-score list as a web page and as JSON. It keeps the scores in
an SQLite file or a PostgreSQL database and runs as a sandboxed systemd
service.

Nothing checks who sends a score: anyone who can reach the server can
send any name and any score.")
set(CPACK_DEBIAN_SCORES_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SCORES_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_SCORES_PACKAGE_SUGGESTS "libqt6sql6-psql")
set(scores_control ${CMAKE_CURRENT_SOURCE_DIR}/scores-package)
set(CPACK_DEBIAN_SCORES_PACKAGE_CONTROL_EXTRA
    ${scores_control}/postinst ${scores_control}/prerm ${scores_control}/postrm
    ${scores_control}/conffiles)

set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian keeps the programs of games in /usr/games.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/DebianGamesLayout.cmake)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
