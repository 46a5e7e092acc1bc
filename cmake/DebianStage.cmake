# Run by CPack on the staged install, before the package is made.
set(stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")

# Debian keeps manual pages compressed: gzip -9n, as its own tools do.
file(GLOB_RECURSE pages "${stage}/*.[1-9]")
list(FILTER pages INCLUDE REGEX "/man/man[1-9]/[^/]+$")
foreach(page ${pages})
  execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${page}")
  endif()
endforeach()

# The libraries the programs link, from dpkg-shlibdeps on the programs alone: CPack's own scan runs
# `file` on each of the map's thousands of tiles.
file(GLOB programs "${stage}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
file(MAKE_DIRECTORY "${stage}/debian")
file(TOUCH "${stage}/debian/control")
execute_process(COMMAND dpkg-shlibdeps -O ${programs} WORKING_DIRECTORY "${stage}"
                OUTPUT_VARIABLE substvars RESULT_VARIABLE failed)
file(REMOVE_RECURSE "${stage}/debian")
if(failed OR NOT substvars MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps could not list the libraries of ${programs}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_RW_DEPENDS}, ${CMAKE_MATCH_1}")
