# Run by CPack on the staged package trees (one folder per package): moves
# the launcher from bin/ to games/, where Debian keeps the programs of games.
# The launcher finds the game relative to itself, and games/ lies as deep as
# bin/.
file(GLOB_RECURSE staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/brickvault")
list(FILTER staged INCLUDE REGEX "/bin/brickvault$")
set(launchers ${staged})
if(NOT launchers)
  message(FATAL_ERROR "no bin/brickvault under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(launcher IN LISTS launchers)
  get_filename_component(bin_dir "${launcher}" DIRECTORY)
  get_filename_component(prefix "${bin_dir}" DIRECTORY)
  file(MAKE_DIRECTORY "${prefix}/games")
  file(RENAME "${launcher}" "${prefix}/games/brickvault")
  file(GLOB left "${bin_dir}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${bin_dir}")
  endif()
endforeach()
