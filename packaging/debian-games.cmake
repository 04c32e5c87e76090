# Run by CPack after the install into its staging folder (one folder per component): Debian
# keeps games' programs in /usr/games (lintian refuses section "games" otherwise), while
# `make install` keeps bin/. The game finds its assets the same from either
# (../share/twelve-heroes/assets) and its video module in ../lib/games/twelve-heroes/.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/usr/bin/twelve-heroes")
if(NOT programs)
  message(FATAL_ERROR "debian-games.cmake: no usr/bin/twelve-heroes under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  get_filename_component(bin "${program}" DIRECTORY)
  get_filename_component(staged "${bin}" DIRECTORY)
  file(MAKE_DIRECTORY "${staged}/games")
  file(RENAME "${program}" "${staged}/games/twelve-heroes")
  file(GLOB left "${bin}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${bin}")
  endif()
endforeach()
