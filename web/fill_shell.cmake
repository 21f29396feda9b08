# cmake -DICON=png -DNOTICE=json -DIN=template -DOUT=page -P fill_shell.cmake:
# the page's template with the icon inlined as a data address and the notice
# of a browser too old for the game (page-notice's output).
execute_process(COMMAND base64 -w0 "${ICON}" OUTPUT_VARIABLE NUMCAGE_ICON_BASE64 RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NUMCAGE_ICON_BASE64 STREQUAL "")
  message(FATAL_ERROR "cannot read the icon ${ICON}")
endif()
file(READ "${NOTICE}" NUMCAGE_TOO_OLD)
string(STRIP "${NUMCAGE_TOO_OLD}" NUMCAGE_TOO_OLD)
if(NUMCAGE_TOO_OLD STREQUAL "")
  message(FATAL_ERROR "no notice in ${NOTICE}")
endif()
configure_file("${IN}" "${OUT}" @ONLY)
