# Every script beside the tests (tests/<area>/NAME.txt) is a test of its own, script_<area>_NAME:
# the game runs it headless in a fresh data folder and passes when the script runs to its
# end. A line "# options: ..." in the script adds options to the run (--host scripted,
# --date ...). Scripts that only a test program reads (a screen made for the test) live one
# folder deeper, out of this search. Included by tests/CMakeLists.txt.
file(GLOB th_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/*.txt)
foreach(script IN LISTS th_scripts)
  get_filename_component(name ${script} NAME_WE)
  get_filename_component(dir ${script} DIRECTORY)
  get_filename_component(area ${dir} NAME)
  if(name STREQUAL "CMakeLists")
    continue()
  endif()
  add_test(NAME script_${area}_${name}
           COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:twelve-heroes> -DSCRIPT=${script}
                   -DDATA=${CMAKE_CURRENT_BINARY_DIR}/script-data/${area}_${name}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/run-script.cmake)
  set_tests_properties(script_${area}_${name} PROPERTIES LABELS "script;${area}")
endforeach()
