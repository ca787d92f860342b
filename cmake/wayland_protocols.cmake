# The Wayland protocols the Wayland backend speaks, as C code that
# wayland-scanner writes at build time from the descriptions Debian ships:
# the core's stable and staging ones in wayland-protocols, wlroots' own in
# librust-wayland-protocols-dev (QUIB_WLR_PROTOCOLS_DIR names another
# folder of them). QUIB_WAYLAND_CLIENT_CODE is the backend's client code,
# QUIB_WAYLAND_CLIENT_CODE_<protocol> that of one protocol; the test
# compositor takes the server headers (QUIB_WAYLAND_SERVER_HEADERS).
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)
pkg_check_modules(XKBCOMMON REQUIRED IMPORTED_TARGET xkbcommon)
pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
if(NOT WAYLAND_PROTOCOLS_DIR)
  message(FATAL_ERROR "wayland-protocols is missing (scripts/install-deps build installs it)")
endif()

if(NOT QUIB_WLR_PROTOCOLS_DIR)
  file(GLOB wlr_layer_shell /usr/share/cargo/registry/wayland-protocols-*/wlr-protocols/unstable/wlr-layer-shell-unstable-v1.xml)
  if(NOT wlr_layer_shell)
    message(FATAL_ERROR "wlroots' protocol descriptions are missing (librust-wayland-protocols-dev; "
      "scripts/install-deps build installs it), or name their folder with -DQUIB_WLR_PROTOCOLS_DIR")
  endif()
  list(SORT wlr_layer_shell)
  list(GET wlr_layer_shell -1 wlr_layer_shell)
  get_filename_component(QUIB_WLR_PROTOCOLS_DIR ${wlr_layer_shell} DIRECTORY)
endif()

set(QUIB_WAYLAND_PROTOCOL_xdg-shell ${WAYLAND_PROTOCOLS_DIR}/stable/xdg-shell/xdg-shell.xml)
set(QUIB_WAYLAND_PROTOCOL_ext-session-lock-v1
  ${WAYLAND_PROTOCOLS_DIR}/staging/ext-session-lock/ext-session-lock-v1.xml)
set(QUIB_WAYLAND_PROTOCOL_wlr-layer-shell-unstable-v1 ${QUIB_WLR_PROTOCOLS_DIR}/wlr-layer-shell-unstable-v1.xml)
set(QUIB_WAYLAND_PROTOCOL_wlr-input-inhibitor-unstable-v1
  ${QUIB_WLR_PROTOCOLS_DIR}/wlr-input-inhibitor-unstable-v1.xml)
set(QUIB_WAYLAND_PROTOCOL_wlr-virtual-pointer-unstable-v1
  ${QUIB_WLR_PROTOCOLS_DIR}/wlr-virtual-pointer-unstable-v1.xml)  # the end-to-end tests' pointer
set(QUIB_WAYLAND_PROTOCOLS xdg-shell ext-session-lock-v1 wlr-layer-shell-unstable-v1 wlr-input-inhibitor-unstable-v1
  wlr-virtual-pointer-unstable-v1)

set(QUIB_WAYLAND_GENERATED ${CMAKE_BINARY_DIR}/wayland-protocols)
file(MAKE_DIRECTORY ${QUIB_WAYLAND_GENERATED})
set(QUIB_WAYLAND_SERVER_HEADERS)
foreach(protocol ${QUIB_WAYLAND_PROTOCOLS})
  set(xml ${QUIB_WAYLAND_PROTOCOL_${protocol}})
  if(NOT EXISTS ${xml})
    message(FATAL_ERROR "the protocol description ${xml} is missing")
  endif()
  set(out ${QUIB_WAYLAND_GENERATED}/${protocol})
  add_custom_command(OUTPUT ${out}-client-protocol.h COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${out}-client-protocol.h
    DEPENDS ${xml} VERBATIM)
  add_custom_command(OUTPUT ${out}-server-protocol.h COMMAND ${WAYLAND_SCANNER} server-header ${xml} ${out}-server-protocol.h
    DEPENDS ${xml} VERBATIM)
  add_custom_command(OUTPUT ${out}-protocol.c COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${out}-protocol.c
    DEPENDS ${xml} VERBATIM)
  list(APPEND QUIB_WAYLAND_CLIENT_CODE_${protocol} ${out}-client-protocol.h ${out}-protocol.c)
  if(NOT protocol STREQUAL "wlr-virtual-pointer-unstable-v1")
    list(APPEND QUIB_WAYLAND_CLIENT_CODE ${out}-client-protocol.h ${out}-protocol.c)
  endif()
  list(APPEND QUIB_WAYLAND_SERVER_HEADERS ${out}-server-protocol.h)
endforeach()
