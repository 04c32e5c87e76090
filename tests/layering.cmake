# A lower layer knows nothing of the layers above it, as a fact of the build:
#  1. with exactly the layer library's include path, one of its own headers compiles and a
#     header of a layer above it is not found;
#  2. no file under the layer's folder includes a header of those layers, or anything by a
#     "../" path.
# Run by CTest, once per layer:
#   cmake -DCXX=... -DSOURCE=<source root> -DINCLUDES=<dir|dir|...> -DPROBE=<file to write>
#         -DLAYER=<folder> -DOWN=<one of its headers> -DABOVE=<folder|folder|...>
#         -DPROBES=<header|header|...> -P layering.cmake
string(REPLACE "|" ";" dirs "${INCLUDES}")
string(REPLACE "|" ";" above "${ABOVE}")
string(REPLACE "|" ";" probes "${PROBES}")
set(flags)
foreach(d IN LISTS dirs)
  list(APPEND flags "-I${d}")
endforeach()

set(problems)
foreach(header IN LISTS probes)
  if(NOT EXISTS ${SOURCE}/${header})
    list(APPEND problems "the probe header ${header} no longer exists: name another one here")
    continue()
  endif()
  file(WRITE ${PROBE} "#include \"${OWN}\"\n#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${flags} ${PROBE}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE "." "\\." pattern "${header}")
  if(rc EQUAL 0)
    list(APPEND problems "the ${LAYER} include path reaches ${header}: it must hold only ${LAYER}/")
  elseif(NOT err MATCHES "${pattern}'?:? (No such file|file not found)" OR err MATCHES "[^l] error:")
    list(APPEND problems "the probe for ${header} failed for another reason:\n${err}")
  endif()
endforeach()

list(JOIN above "|" alternatives)
file(GLOB_RECURSE sources ${SOURCE}/${LAYER}/*.h ${SOURCE}/${LAYER}/*.cpp)
foreach(f IN LISTS sources)
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]((${alternatives})/|\\.\\./)")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH rel ${SOURCE} ${f})
    list(APPEND problems "${rel}: ${line}  (${LAYER}/ may not include ${alternatives} or use \"../\")")
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "${LAYER} layering holds")
