# What `make install` and the Debian package (debian/) put where, under
# GNUInstallDirs' folders:
#
#   bin/quib                                   the program
#   LIBDIR/quib/quib-sdl.so                    its SDL module, loaded from there
#   libexec/xscreensaver/quib                  the same, where XScreenSaver looks for hacks
#   share/xscreensaver/config/quib.xml         its settings for xscreensaver-settings
#   share/man/man6/quib.6                      the manual page
#   share/applications/quib.desktop            the settings dialog in desktop menus
#   share/metainfo/org.example.quib.metainfo.xml  what software centres show (AppStream)
#   share/icons/hicolor/<size>/apps/quib.png   icons drawn by the plotter at each size
#   share/doc/quib/copyright                   the licence
#   bin/quib-wallpaper, bin/quib-explore       the wallpaper tools, with their manual pages
set(QUIB_ICON_SIZES 16 22 24 32 48 128 256)
# Tools installed beside the program, each with its manual page
# docs/man/<tool>.1, when they are part of the build.
set(QUIB_INSTALLED_TOOLS quib-wallpaper quib-explore)

# The manual page names the module's installed path, with roff's hyphens.
string(REPLACE "-" "\\-" QUIB_SDL_MODULE_PATH ${CMAKE_INSTALL_FULL_LIBDIR}/quib/${QUIB_SDL_MODULE_FILE})
configure_file(packaging/quib.6.in ${CMAKE_BINARY_DIR}/packaging/quib.6 @ONLY)

# The hack is a relative link to the program, so that the installed tree
# can move (DESTDIR, the package) and holds one copy of it.
file(RELATIVE_PATH hack_to_program ${CMAKE_INSTALL_FULL_LIBEXECDIR}/xscreensaver ${CMAKE_INSTALL_FULL_BINDIR}/quib)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging/hack)
file(CREATE_LINK ${hack_to_program} ${CMAKE_BINARY_DIR}/packaging/hack/quib SYMBOLIC)

# The icons are drawn at build time by render_icon, the plotter at each
# size. A cross build cannot run what it builds: it installs the copies kept
# in packaging/icons/, which the test icons.<size> holds equal to the drawn
# ones (render_icon SIZE packaging/icons/quib-SIZE.png makes them again).
set(icon_files)
foreach(size ${QUIB_ICON_SIZES})
  if(CMAKE_CROSSCOMPILING)
    set(icon ${CMAKE_SOURCE_DIR}/packaging/icons/quib-${size}.png)
  else()
    set(icon ${CMAKE_BINARY_DIR}/packaging/icons/${size}/quib.png)
    add_custom_command(OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/icons/${size}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:render_icon> ${size} ${icon}
      DEPENDS render_icon
      COMMENT "Drawing the ${size}x${size} icon")
    list(APPEND icon_files ${icon})
  endif()
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME quib.png)
endforeach()
add_custom_target(quib_icons ALL DEPENDS ${icon_files})

install(TARGETS quib RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quib_sdl_module LIBRARY DESTINATION ${QUIB_SDL_MODULE_INSTALL_DIR})
foreach(tool ${QUIB_INSTALLED_TOOLS})
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
  if(TARGET ${tool} AND EXISTS ${CMAKE_SOURCE_DIR}/docs/man/${tool}.1)
    install(FILES docs/man/${tool}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/packaging/hack/quib DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver)
install(FILES packaging/quib.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
install(FILES ${CMAKE_BINARY_DIR}/packaging/quib.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/quib.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/org.example.quib.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
