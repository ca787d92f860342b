# The SDL module quib-sdl.so of the quib program: the SDL backend, SDL's
# audio and SDL2_ttf's glyphs (the font search with fontconfig is the
# program's, platform/fontconfig), compiled once more
# as position-independent code, with the SDL libraries as its own
# dependencies. What it takes from the platform under it (the core, the
# backend interface, the window system) it takes from the program, never
# from a copy of its own: the program exports exactly the symbols the
# module leaves undefined, and keeps the code behind them even where it
# does not call it itself (cmake/module_exports.cmake), and the module's
# weak definitions, so that both use one copy of those too.
set(sdl_module_sources platform/sdl_module/sdl_module_entry.cpp)
foreach(layer quib_backend_sdl quib_audio quib_ttf)
  get_target_property(layer_sources ${layer} SOURCES)
  list(APPEND sdl_module_sources ${layer_sources})
endforeach()
add_library(quib_sdl_module MODULE ${sdl_module_sources})
set_target_properties(quib_sdl_module PROPERTIES PREFIX "" SUFFIX "" OUTPUT_NAME ${QUIB_SDL_MODULE_FILE})
target_include_directories(quib_sdl_module PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(quib_sdl_module PRIVATE QUIB_BUILD_ID="${QUIB_BUILD_ID}")
target_link_libraries(quib_sdl_module PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_TTF PkgConfig::X11
  PkgConfig::WAYLAND_CLIENT)

set(sdl_module_exports ${CMAKE_BINARY_DIR}/quib-sdl.exports)
set(sdl_module_kept ${CMAKE_BINARY_DIR}/quib-sdl.kept)
add_custom_command(OUTPUT ${sdl_module_exports} ${sdl_module_kept}
  COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DMODULE=$<TARGET_FILE:quib_sdl_module>
          -DEXPORTS=${sdl_module_exports} -DKEPT=${sdl_module_kept} -P ${CMAKE_SOURCE_DIR}/cmake/module_exports.cmake
  DEPENDS quib_sdl_module ${CMAKE_SOURCE_DIR}/cmake/module_exports.cmake
  COMMENT "Listing what the program exports to ${QUIB_SDL_MODULE_FILE}")
add_custom_target(quib_sdl_module_exports DEPENDS ${sdl_module_exports} ${sdl_module_kept})
add_dependencies(quib quib_sdl_module_exports)
target_link_options(quib PRIVATE LINKER:--dynamic-list=${sdl_module_exports} @${sdl_module_kept})
set_property(TARGET quib APPEND PROPERTY LINK_DEPENDS ${sdl_module_exports} ${sdl_module_kept})
