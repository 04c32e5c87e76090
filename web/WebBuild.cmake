# The browser build (emcmake cmake; `make web` runs it): the game as WebAssembly in a page.
# The libraries come from scripts/web/build-deps.sh, static, in TH_WEB_PREFIX. This file
# replaces the desktop targets: no tests, tools, benchmarks or desktop host here.
set(TH_WEB_PREFIX "" CACHE PATH "where scripts/web/build-deps.sh installed the browser libraries")
if(NOT EXISTS "${TH_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "TH_WEB_PREFIX (${TH_WEB_PREFIX}) holds no libSDL2.a: run scripts/web/build-deps.sh "
                      "and pass the folder it prints as -DTH_WEB_PREFIX=...; `make web` does both")
endif()

# Exceptions are caught in the engine (scene files, the store), so they are on throughout.
set(TH_WEB_FLAGS -fexceptions)
add_compile_options(-Wall -Wextra ${TH_WEB_FLAGS})
add_link_options(${TH_WEB_FLAGS})

function(th_web_lib name file)
  add_library(${name} STATIC IMPORTED)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION "${TH_WEB_PREFIX}/lib/${file}")
endfunction()
th_web_lib(web_sdl2 libSDL2.a)
th_web_lib(web_sdl2_image libSDL2_image.a)
th_web_lib(web_sdl2_ttf libSDL2_ttf.a)
th_web_lib(web_sdl2_mixer libSDL2_mixer.a)
th_web_lib(web_png libpng16.a)
th_web_lib(web_z libz.a)
th_web_lib(web_freetype libfreetype.a)
th_web_lib(web_sqlite libsqlite3.a)
th_web_lib(web_sodium libsodium.a)
th_web_lib(web_avformat libavformat.a)
th_web_lib(web_avcodec libavcodec.a)
th_web_lib(web_swscale libswscale.a)
th_web_lib(web_avutil libavutil.a)

add_library(web_deps INTERFACE)
target_include_directories(web_deps INTERFACE "${TH_WEB_PREFIX}/include" "${TH_WEB_PREFIX}/include/SDL2")
# Order matters for static libraries: users before what they use.
target_link_libraries(web_deps INTERFACE web_sdl2_image web_sdl2_ttf web_sdl2_mixer web_sdl2 web_freetype web_png
                      web_z web_sqlite web_sodium web_avformat web_avcodec
                      web_swscale web_avutil)
# nlohmann-json is headers only: the machine's own (Debian's nlohmann-json3-dev), reached
# through a folder that holds nothing else, so no other header of the machine is seen.
find_path(WEB_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT WEB_JSON_INCLUDE)
  message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev (scripts/web/install-deps.sh)")
endif()
set(WEB_JSON_DIR ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${WEB_JSON_DIR})
file(CREATE_LINK ${WEB_JSON_INCLUDE}/nlohmann ${WEB_JSON_DIR}/nlohmann SYMBOLIC)

# The engine and the game as on the desktop, less what a page has no use for: the layout
# audit and the store tool's locking. The video module is linked in (no dlopen in a page).
th_sources(WEB_ENGINE_SRC engine/core engine/scene engine/time engine/ui engine/media engine/media/ffmpeg
           engine/storage engine/bridge engine/layout engine/testing engine/platform)
add_library(th_engine STATIC ${WEB_ENGINE_SRC})
set(TH_ENGINE_INCLUDE ${CMAKE_BINARY_DIR}/engine-include)
file(MAKE_DIRECTORY ${TH_ENGINE_INCLUDE})
file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/engine ${TH_ENGINE_INCLUDE}/engine SYMBOLIC)
target_include_directories(th_engine PUBLIC ${TH_ENGINE_INCLUDE})
target_include_directories(th_engine PUBLIC ${WEB_JSON_DIR})
target_link_libraries(th_engine PUBLIC web_deps)
# No threads in the page (they would need a cross-origin isolated server) and no dlopen.
target_compile_definitions(th_engine PUBLIC TH_NO_THREADS TH_VIDEO_LINKED)

th_sources(WEB_PROTOCOL_SRC protocol)
add_library(th_protocol STATIC ${WEB_PROTOCOL_SRC})
set(TH_PROTOCOL_INCLUDE ${CMAKE_BINARY_DIR}/protocol-include)
file(MAKE_DIRECTORY ${TH_PROTOCOL_INCLUDE})
file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/protocol ${TH_PROTOCOL_INCLUDE}/protocol SYMBOLIC)
target_include_directories(th_protocol PUBLIC ${TH_PROTOCOL_INCLUDE} ${WEB_JSON_DIR})

file(GLOB_RECURSE WEB_GAME_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/game/*.cpp)
list(FILTER WEB_GAME_SRC EXCLUDE REGEX ".*/game/(main\\.cpp|audit/.*)$")
add_library(th_game STATIC ${WEB_GAME_SRC})
target_include_directories(th_game PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(th_game PUBLIC th_engine th_protocol)

# The page's assets: the game's, its scene files and the font, packed into one .data file
# that the page loads before the game starts.
find_path(WEB_FONT_DIR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH)
if(NOT WEB_FONT_DIR)
  message(FATAL_ERROR "DejaVuSans.ttf not found: install fonts-dejavu-core (scripts/web/install-deps.sh)")
endif()
# The fallback fonts, as on the desktop: Droid Sans Fallback (CJK) and Noto Color Emoji.
# They are 4 and 11 MB, so they are not packed: they are served in fonts/ beside the page,
# which fetches one the first time a character needs it. The packed Font/fallbacks.txt says
# which characters each has (fc-query's list, a few kB); see engine/platform/FontLibrary.h.
find_file(WEB_CJK_FONT DroidSansFallbackFull.ttf PATHS /usr/share/fonts/truetype/droid NO_CMAKE_FIND_ROOT_PATH)
find_file(WEB_EMOJI_FONT NotoColorEmoji.ttf PATHS /usr/share/fonts/truetype/noto NO_CMAKE_FIND_ROOT_PATH)
if(NOT WEB_CJK_FONT OR NOT WEB_EMOJI_FONT)
  message(FATAL_ERROR "the fallback fonts are missing: install fonts-droid-fallback, "
                      "fonts-noto-color-emoji and fontconfig (scripts/web/install-deps.sh)")
endif()
set(WEB_STAGE ${CMAKE_BINARY_DIR}/stage/assets)
set(WEB_FALLBACKS ${CMAKE_BINARY_DIR}/fallbacks.txt)
add_custom_command(OUTPUT ${WEB_FALLBACKS}
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/web/list-fallback-fonts.sh ${WEB_FALLBACKS} ${WEB_CJK_FONT} ${WEB_EMOJI_FONT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_CJK_FONT} ${WEB_EMOJI_FONT} ${CMAKE_BINARY_DIR}/fonts/
  DEPENDS ${WEB_CJK_FONT} ${WEB_EMOJI_FONT} ${CMAKE_CURRENT_SOURCE_DIR}/web/list-fallback-fonts.sh
  COMMENT "Listing the fallback fonts' characters")
add_custom_target(web_assets
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/stage
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/assets ${WEB_STAGE}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/game/scenes ${WEB_STAGE}/scenes
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_STAGE}/Font
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_FONT_DIR}/DejaVuSans.ttf ${WEB_FONT_DIR}/DejaVuSans-Bold.ttf ${WEB_FALLBACKS} ${WEB_STAGE}/Font/
  DEPENDS ${WEB_FALLBACKS}
  COMMENT "Staging the page's assets")

# The desktop host serves the page too: its files live in the page's storage.
th_sources(WEB_HOST_SRC host)
add_library(th_host STATIC ${WEB_HOST_SRC})
target_include_directories(th_host PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(th_host PUBLIC th_engine th_protocol)

file(GLOB WEB_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/src/*.cpp)
add_executable(twelve-heroes ${WEB_SRC})
add_dependencies(twelve-heroes web_assets)
target_link_libraries(twelve-heroes PRIVATE th_game th_host th_protocol th_engine)
set_target_properties(twelve-heroes PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} SUFFIX ".js")
target_link_options(twelve-heroes PRIVATE
  "SHELL:--preload-file ${WEB_STAGE}@/assets"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sMODULARIZE=1 -sEXPORT_NAME=createTwelveHeroes -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=[ccall,cwrap,FS,UTF8ToString,addRunDependency,removeRunDependency]
  -sEXPORTED_FUNCTIONS=[_main,_malloc,_free,_th_property,_th_pref,_th_field_at,_th_field_focused,_th_type,_th_key,_th_font_arrived]
  # SDL's audio for the page calls these from its JavaScript (a file: the build tool would
  # take their '$' for its own).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/sdl-js-deps.json"
  -lidbfs.js)

# The page itself and its scripts beside the game's files.
file(GLOB WEB_PAGE CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/page/*)
add_custom_command(TARGET twelve-heroes POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_PAGE} ${CMAKE_BINARY_DIR}/
  COMMENT "Copying the page")
