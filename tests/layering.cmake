# The engine knows nothing of the game or the desktop host, as a fact of the build:
#  1. with exactly the engine library's include path, an engine header compiles and a game or
#     host header is not found;
#  2. no file under engine/ includes a game or host header, or anything by a "../" path.
# Run by CTest: cmake -DCXX=... -DSOURCE=<source root> -DINCLUDES=<dir|dir|...>
#                     -DPROBE=<file to write> -P layering.cmake
string(REPLACE "|" ";" dirs "${INCLUDES}")
set(flags)
foreach(d IN LISTS dirs)
  list(APPEND flags "-I${d}")
endforeach()

set(problems)
foreach(header IN ITEMS game/core/BtnHan.h host/DesktopHost.h)
  if(NOT EXISTS ${SOURCE}/${header})
    list(APPEND problems "the probe header ${header} no longer exists: name another one here")
    continue()
  endif()
  file(WRITE ${PROBE} "#include \"engine/core/Engine.h\"\n#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${flags} ${PROBE}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE "." "\\." pattern "${header}")
  if(rc EQUAL 0)
    list(APPEND problems "the engine's include path reaches ${header}: it must hold only engine/")
  elseif(NOT err MATCHES "${pattern}'?:? (No such file|file not found)" OR err MATCHES "[^l] error:")
    list(APPEND problems "the probe for ${header} failed for another reason:\n${err}")
  endif()
endforeach()

file(GLOB_RECURSE sources ${SOURCE}/engine/*.h ${SOURCE}/engine/*.cpp)
foreach(f IN LISTS sources)
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](game/|host/|\\.\\./)")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH rel ${SOURCE} ${f})
    list(APPEND problems "${rel}: ${line}  (the engine may include only engine/ and system headers)")
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "engine layering holds")
