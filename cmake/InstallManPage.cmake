# Run by `cmake --install` and by CPack: writes docs/man/<page>.1.in as <page>.1 naming the installed
# folders of this install's prefix, which only the install knows (`--prefix`, or the package's /usr).
# Set by the caller: RW_MAN_IN, RW_MAN_DIR, RW_DATA_DIR (both relative to the prefix, or absolute),
# RW_VERSION.
foreach(dir RW_MAN_DIR RW_DATA_DIR)
  if(NOT IS_ABSOLUTE "${${dir}}")
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()
get_filename_component(page "${RW_MAN_IN}" NAME_WLE)
set(out "$ENV{DESTDIR}${RW_MAN_DIR}/${page}")
message(STATUS "Installing: ${out}")
configure_file("${RW_MAN_IN}" "${out}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${out}")
