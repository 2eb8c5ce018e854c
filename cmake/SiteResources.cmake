# The resources folder of the build tree: the program's own resource files
# (mirrored from resources/) and, in its "library" folder, the script files
# that published sites include (jQuery, jQuery UI, SWFObject from the pinned
# npm packages, and our own scripts from resources/src, minified). Tests and
# `make run` point BRISEL_RESOURCES_DIR at it.
set(BRISEL_RESOURCES_BUILD_DIR ${CMAKE_BINARY_DIR}/resources)

find_program(BRISEL_NODE node)
if(NOT BRISEL_NODE)
  message(WARNING "node not found: the site library files are not built (run `make build`, which installs it)")
  add_custom_target(brisel_resources)
  return()
endif()

file(GLOB_RECURSE brisel_resource_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
set(brisel_resources_stamp ${CMAKE_BINARY_DIR}/resources.stamp)
add_custom_command(OUTPUT ${brisel_resources_stamp}
  COMMAND ${BRISEL_NODE} ${CMAKE_SOURCE_DIR}/scripts/build-site-library.js ${CMAKE_SOURCE_DIR} ${BRISEL_RESOURCES_BUILD_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${brisel_resources_stamp}
  DEPENDS ${brisel_resource_sources}
          ${CMAKE_SOURCE_DIR}/scripts/build-site-library.js
          ${CMAKE_SOURCE_DIR}/scripts/build-script-library.js
          ${CMAKE_SOURCE_DIR}/package-lock.json
  COMMENT "Resources folder and site library files"
  VERBATIM)
# The user guide: its HTML (resources/help) printed into the PDF that Help opens.
file(GLOB_RECURSE brisel_help_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/help/*)
set(brisel_help_pdf ${BRISEL_RESOURCES_BUILD_DIR}/Brisel.pdf)
add_custom_command(OUTPUT ${brisel_help_pdf}
  COMMAND ${BRISEL_NODE} ${CMAKE_SOURCE_DIR}/scripts/build-help.js ${CMAKE_SOURCE_DIR} ${BRISEL_RESOURCES_BUILD_DIR}
  DEPENDS ${brisel_help_sources} ${CMAKE_SOURCE_DIR}/scripts/build-help.js ${CMAKE_SOURCE_DIR}/package-lock.json
  COMMENT "User guide"
  VERBATIM)
add_custom_target(brisel_resources ALL DEPENDS ${brisel_resources_stamp} ${brisel_help_pdf})
