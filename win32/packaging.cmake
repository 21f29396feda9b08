# The Windows packages, from the Windows build folder: cpack -G NSIS makes
# the installer numcage-1.0-win64-setup.exe, cpack -G ZIP the portable
# numcage-1.0-win64.zip. Both hold numcage.exe, LICENSE.txt and README.txt
# side by side; the installer's script is win32/packaging/NSIS.template.in.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Numcage")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Numcage")
set(CPACK_NSIS_PACKAGE_NAME "Numcage")
set(CPACK_NSIS_DISPLAY_NAME "Numcage")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MUI_ICON "${NUMCAGE_ICO_PATH}")
set(CPACK_NSIS_URL_INFO_ABOUT "${NUMCAGE_WEBSITE_URL}")
# The game's window class, by which the installer and the uninstaller find
# a running game: read from the window's header, where the program has it.
file(STRINGS "${PROJECT_SOURCE_DIR}/win32/numcage_window.h" window_class REGEX "kWindowClass = L\"[A-Za-z]+\"")
string(REGEX REPLACE ".*L\"([A-Za-z]+)\".*" "\\1" CPACK_NUMCAGE_WINDOW_CLASS "${window_class}")
if(NOT CPACK_NUMCAGE_WINDOW_CLASS MATCHES "^[A-Za-z]+$")
  message(FATAL_ERROR "win32/numcage_window.h names no window class kWindowClass")
endif()
# The installer's script in place of CPack's own, which builds a 32-bit
# installer into "Program Files (x86)\numcage 1.0" with shortcuts into bin\.
list(PREPEND CMAKE_MODULE_PATH "${PROJECT_SOURCE_DIR}/win32/packaging")
# The files' names, per generator.
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/win32/packaging/per_generator.cmake")
