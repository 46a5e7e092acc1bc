# `cpack -G DEB` in the build folder: routewright_<version>_<arch>.deb with what `cmake --install`
# installs, under /usr.
set(CPACK_PACKAGE_NAME routewright)
set(CPACK_PACKAGE_VENDOR "Routewright")
set(CPACK_PACKAGE_CONTACT "Routewright developers <routewright@localhost>"
    CACHE STRING "Maintainer named in the package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plan and keep road-cycling routes")
# Debian wraps the long description at 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Routewright keeps a region's roads in a small text database, lists the
stored routes, traces a route turn by turn with its distance and climbing,
draws it as a plan and an elevation profile, predicts the riding time from
the rider's pace and prints route sheets. Routes are exchanged as text and
saved for bike computers as GPX or TCX. Ride logs, a steady-riding calculator
and an importer of OpenStreetMap extracts (rwtool) complete it. An example
region comes with it.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries come from what the installed programs link (cmake/DebianStage.cmake). Qt finds its
# window-system back-ends (xcb, wayland) as plug-ins, which no program links.
set(CPACK_RW_DEPENDS "qt6-qpa-plugins")
# Fonts that measure like the ones the sheets name, FIT ride files, the rider's text editor.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, gpsbabel, xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianStage.cmake)
include(CPack)
