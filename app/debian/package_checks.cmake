# Read by cpack before it makes a package. Without dpkg-shlibdeps (and file,
# which it needs to find the programs) cpack would write a .deb with no
# Depends line and report success: stop with the reason instead.
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool dpkg-shlibdeps file)
    find_program(numcage_${tool} ${tool})
    if(NOT numcage_${tool})
      message(FATAL_ERROR "${tool} is missing, so the package's dependencies cannot be found. "
                          "Install Debian's dpkg-dev and file (apt-get install dpkg-dev file) and package again.")
    endif()
  endforeach()
endif()
