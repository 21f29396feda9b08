# The Debian package: cpack -G DEB in the Linux build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Run by cpack: refuses to make a package whose dependencies it cannot find.
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/app/debian/package_checks.cmake")
