# `cmake --install`: the program and rwtool, the example region and its map the first start copies,
# the desktop menu entry and icon, and the manual pages.
include(GNUInstallDirs)
install(TARGETS routewright rwtool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(RW_DATA_DIR ${CMAKE_INSTALL_DATADIR}/routewright)
# The program finds its data folder from its own folder, so a whole install can move.
file(RELATIVE_PATH RW_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/routewright)
target_compile_definitions(routewright PRIVATE RW_INSTALLED_DATA="${RW_DATA_FROM_BIN}")
install(DIRECTORY data/example/ DESTINATION ${RW_DATA_DIR}/example)
# The map the build drew for it, kept apart so the example stays as in the repository.
if(DEFINED RW_EXAMPLE_MAPS)
  install(DIRECTORY ${RW_EXAMPLE_MAPS}/ DESTINATION ${RW_DATA_DIR}/example-maps
          PATTERN .made EXCLUDE)
endif()
# Software centres list the program from its AppStream record, which names the menu entry.
set(RW_APP_ID org.routewright.routewright CACHE STRING "AppStream id; the menu entry is installed as <id>.desktop")
install(FILES desktop/routewright.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${RW_APP_ID}.desktop)
install(FILES desktop/routewright.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Its release date is the About box's ("December 14, 2026") written as 2026-12-14.
set(rw_months January February March April May June July August September October November December)
string(REGEX MATCH "^([A-Za-z]+) ([0-9]?[0-9]), ([0-9][0-9][0-9][0-9])$" rw_date "${RW_RELEASE_DATE}")
list(FIND rw_months "${CMAKE_MATCH_1}" rw_month)
if(NOT rw_date OR rw_month LESS 0)
  message(FATAL_ERROR "RW_RELEASE_DATE must read like \"December 14, 2026\", not \"${RW_RELEASE_DATE}\"")
endif()
math(EXPR rw_month "${rw_month} + 101")
math(EXPR rw_day "${CMAKE_MATCH_2} + 100")
string(SUBSTRING ${rw_month} 1 2 rw_month)
string(SUBSTRING ${rw_day} 1 2 rw_day)
set(RW_RELEASE_ISO_DATE ${CMAKE_MATCH_3}-${rw_month}-${rw_day})
configure_file(desktop/routewright.metainfo.xml.in ${CMAKE_BINARY_DIR}/${RW_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${RW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES docs/man/rwtool.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# routewright(1) names where the example region lies, which the prefix of each install decides
# (`--prefix`, or the package's /usr): it is written at install time.
install(CODE "set(RW_MAN_IN \"${CMAKE_SOURCE_DIR}/docs/man/routewright.1.in\")
              set(RW_MAN_DIR \"${CMAKE_INSTALL_MANDIR}/man1\")
              set(RW_DATA_DIR \"${RW_DATA_DIR}\")
              set(RW_VERSION \"${PROJECT_VERSION}\")
              include(\"${CMAKE_SOURCE_DIR}/cmake/InstallManPage.cmake\")")
