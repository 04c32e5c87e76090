# Run by CPack after the install into its staging folder: Debian keeps games' programs in
# /usr/games (lintian refuses section "games" otherwise), while `make install` keeps bin/.
# The game finds its assets the same from either (../share/twelve-heroes/assets).
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${staged}/bin/twelve-heroes")
  message(FATAL_ERROR "debian-games.cmake: no usr/bin/twelve-heroes under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${staged}/bin/twelve-heroes" "${staged}/games/twelve-heroes")
file(GLOB left "${staged}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${staged}/bin")
endif()
