# Runs one script with the game: cmake -DGAME=BINARY -DSCRIPT=FILE -DDATA=DIR -P run-script.cmake
# DATA is emptied first, so every run starts from a fresh store. The options of the script's
# "# options: ..." line (at most one) come after --headless.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
file(STRINGS ${SCRIPT} option_lines REGEX "^# options: ")
set(options)
foreach(line IN LISTS option_lines)
  string(REGEX REPLACE "^# options: " "" line "${line}")
  separate_arguments(more UNIX_COMMAND "${line}")
  list(APPEND options ${more})
endforeach()
execute_process(COMMAND ${GAME} --headless ${options} --data-dir ${DATA} --script ${SCRIPT}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (exit ${code}) with ${options}\n${err}\n--- output ---\n${out}")
endif()
