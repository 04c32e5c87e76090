# Whole-game runs of the real binary (tests/e2e), included by tests/CMakeLists.txt.

# test_e2e runs the game it was built with.
if(TARGET test_e2e)
  add_dependencies(test_e2e twelve-heroes)
  target_compile_definitions(test_e2e PRIVATE TH_GAME_BINARY="$<TARGET_FILE:twelve-heroes>"
                             TH_GAME_VERSION="${PROJECT_VERSION}")
endif()

# The same play-through in a real window on a private Xvfb server, driven by real mouse and
# keyboard events; it skips (exit 77, with the reason) when Xvfb, xdotool, xprop or ffmpeg is
# missing.
# Screenshots of every screen go to <build>/e2e-shots/.
# It runs once with SDL's software renderer (what the game picks where there is no GPU) and
# once with GL; the GL run is left out of the sanitizer build, where a GL run on the CPU
# under AddressSanitizer would take many minutes and test nothing more of ours.
find_program(TH_PYTHON3 python3)
if(TH_PYTHON3)
  set(th_renderers software)
  if(NOT TH_SANITIZE)
    list(APPEND th_renderers gl)
  endif()
  foreach(renderer IN LISTS th_renderers)
    set(name e2e_window_playthrough)
    set(shots ${CMAKE_BINARY_DIR}/e2e-shots)
    if(NOT renderer STREQUAL "software")
      set(name ${name}_${renderer})
      set(shots ${shots}-${renderer})
    endif()
    # The software run also keeps the sound it played (<build>/e2e-sound) and fails on a
    # clipped sample.
    set(sound)
    if(renderer STREQUAL "software")
      set(sound --capture-audio ${CMAKE_BINARY_DIR}/e2e-sound)
    endif()
    add_test(NAME ${name}
             COMMAND ${TH_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_playthrough.py
                     --game $<TARGET_FILE:twelve-heroes> --renderer ${renderer} --shots ${shots} ${sound})
    # Labelled with the frontend tests too: a real window loads SDL's video and audio drivers
    # at run time, so the sanitizer run takes it with them, without leak checks.
    set_tests_properties(${name} PROPERTIES
                         SKIP_RETURN_CODE 77 TIMEOUT 900 LABELS "e2e;platform"
                         ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  endforeach()
endif()

# The window, with the frame openbox draws round it, fits a 1280x720 screen's usable area with
# no panel and with a 30-pixel panel at the top or the bottom (tests/e2e/window_fit.py); it
# skips (exit 77) when Xvfb, openbox, xdotool, xprop, xwininfo or libX11 is missing.
if(TH_PYTHON3)
  add_test(NAME e2e_window_fits_with_panel
           COMMAND ${TH_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_fit.py --game $<TARGET_FILE:twelve-heroes>)
  set_tests_properties(e2e_window_fits_with_panel PROPERTIES
                       SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS "e2e;platform" ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()
