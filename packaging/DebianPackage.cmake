# The Debian package, made by `cpack -G DEB` in the build folder:
# brickvault_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brickvault)
set(CPACK_PACKAGE_VENDOR "The Brickvault developers")
set(CPACK_PACKAGE_CONTACT "The Brickvault developers <brickvault@brickvault.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-block puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Blocks of four cells fall down a well twelve cells wide and twenty deep.
Move, turn and push each block so that it fills whole rows: a full row
vanishes and scores, and every ten rows the blocks fall faster.

The game keeps the ten best scores, plays sound effects and looping music,
and can send a new high score to an online high-score list.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BRICKVAULT_HOME_PAGE})
# The libraries come from dpkg-shlibdeps; what the game opens at run time by
# name comes on top: Qt's platform plugins (only recommended by Qt itself),
# a General MIDI soundfont for the music and the font the windows are laid
# out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, timgm6mb-soundfont | fluid-soundfont-gm, fonts-liberation")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian keeps the programs of games in /usr/games.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/DebianGamesLayout.cmake)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
