# Read by cpack for each generator of the Windows build: the installer's
# name differs from the zip's by its "-setup".
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "numcage-${CPACK_PACKAGE_VERSION}-win64-setup")
else()
  set(CPACK_PACKAGE_FILE_NAME "numcage-${CPACK_PACKAGE_VERSION}-win64")
endif()
