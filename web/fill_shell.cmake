# cmake -DICON=png -DNOTICE=json -DLAYOUT=json -DSTYLE=css -DIN=template -DOUT=page -P fill_shell.cmake:
# the page's template with the icon inlined as a data address, the notice
# of a browser too old for the game (page-notice's output), and the page's
# layout and style sheet (page-frame's).
execute_process(COMMAND base64 -w0 "${ICON}" OUTPUT_VARIABLE NUMCAGE_ICON_BASE64 RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NUMCAGE_ICON_BASE64 STREQUAL "")
  message(FATAL_ERROR "cannot read the icon ${ICON}")
endif()
file(READ "${NOTICE}" NUMCAGE_TOO_OLD)
string(STRIP "${NUMCAGE_TOO_OLD}" NUMCAGE_TOO_OLD)
if(NUMCAGE_TOO_OLD STREQUAL "")
  message(FATAL_ERROR "no notice in ${NOTICE}")
endif()
foreach(part LAYOUT STYLE)
  file(READ "${${part}}" NUMCAGE_${part})
  string(STRIP "${NUMCAGE_${part}}" NUMCAGE_${part})
  if(NUMCAGE_${part} STREQUAL "")
    message(FATAL_ERROR "nothing in ${${part}}")
  endif()
endforeach()
configure_file("${IN}" "${OUT}" @ONLY)
