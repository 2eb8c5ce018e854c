# Message catalogues: po/<language>.po is compiled by msgfmt (Debian's
# gettext) into <resources>/<language>/Brisel.mo, where the program looks for
# its language folders. `cmake --build build --target update-po` extracts the
# texts of the sources with xgettext and merges them into every po file.
find_program(BRISEL_MSGFMT msgfmt)
file(GLOB brisel_po_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(brisel_mo_files)
if(NOT BRISEL_MSGFMT)
  message(WARNING "msgfmt not found: no interface languages besides English (run `make build`, which installs gettext)")
else()
  foreach(po IN LISTS brisel_po_files)
    get_filename_component(language ${po} NAME_WE)
    set(mo ${BRISEL_RESOURCES_BUILD_DIR}/${language}/Brisel.mo)
    add_custom_command(OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${BRISEL_RESOURCES_BUILD_DIR}/${language}
      COMMAND ${BRISEL_MSGFMT} --check -o ${mo} ${po}
      DEPENDS ${po}
      COMMENT "Message catalogue ${language}"
      VERBATIM)
    list(APPEND brisel_mo_files ${mo})
  endforeach()
endif()
add_custom_target(brisel_translations ALL DEPENDS ${brisel_mo_files})
add_dependencies(brisel_resources brisel_translations)

add_custom_target(update-po
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/update-po.sh
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  VERBATIM)
