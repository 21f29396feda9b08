# cmake -DICON=png -DIN=template -DOUT=page -P embed_icon.cmake: the page's
# template with the icon inlined as a data address.
execute_process(COMMAND base64 -w0 "${ICON}" OUTPUT_VARIABLE NUMCAGE_ICON_BASE64 RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NUMCAGE_ICON_BASE64 STREQUAL "")
  message(FATAL_ERROR "cannot read the icon ${ICON}")
endif()
configure_file("${IN}" "${OUT}" @ONLY)
