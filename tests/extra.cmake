# Whole-game runs of the real binary (tests/e2e), included by tests/CMakeLists.txt.

# test_e2e runs the game it was built with.
if(TARGET test_e2e)
  add_dependencies(test_e2e twelve-heroes)
  target_compile_definitions(test_e2e PRIVATE TH_GAME_BINARY="$<TARGET_FILE:twelve-heroes>")
endif()
