# numcage_host_tools(TARGET...): builds the named developer tools of this
# source tree for the build machine (a cross build cannot run its own), as
# the ExternalProject host_tools, and sets NUMCAGE_HOST_TOOLS to the folder
# that holds them.
include(ExternalProject)
function(numcage_host_tools)
  set(host_dir "${CMAKE_BINARY_DIR}/host")
  list(TRANSFORM ARGN PREPEND "${host_dir}/tools/" OUTPUT_VARIABLE host_programs)
  ExternalProject_Add(host_tools
    SOURCE_DIR "${PROJECT_SOURCE_DIR}"
    BINARY_DIR "${host_dir}"
    CMAKE_ARGS -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMCAGE_BUILD_TESTS=OFF -DNUMCAGE_BUILD_BENCH=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build "${host_dir}" --target ${ARGN}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${host_programs})
  set(NUMCAGE_HOST_TOOLS "${host_dir}/tools" CACHE INTERNAL "The build machine's developer tools")
endfunction()
