# `cmake --install`: the program and rwtool, the example region and its map the first start copies,
# the desktop menu entry and icon, and the manual pages.
include(GNUInstallDirs)
install(TARGETS routewright rwtool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program finds it beside itself as ../share/routewright/example.
install(DIRECTORY data/example/ DESTINATION ${CMAKE_INSTALL_DATADIR}/routewright/example)
# The map the build drew for it, kept apart so the example stays as in the repository.
if(DEFINED RW_EXAMPLE_MAPS)
  install(DIRECTORY ${RW_EXAMPLE_MAPS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/routewright/example-maps
          PATTERN .made EXCLUDE)
endif()
install(FILES desktop/routewright.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/routewright.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES docs/man/routewright.1 docs/man/rwtool.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
