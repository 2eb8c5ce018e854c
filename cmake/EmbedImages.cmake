# The program's own icons, built into the program: every PNG file below
# resources/icons/ becomes a byte array in a generated C++ source, looked up by
# name through controls/EmbeddedImages.h. resources/icons/NAME.png is found as
# "NAME_png", resources/icons/pixmaps/NAME.png as "NAME".
#
# In a project:   include(cmake/EmbedImages.cmake)
#                 brisel_embed_images(<target>)
# As a script:    cmake -DICON_DIR=... -DOUTPUT=... -P cmake/EmbedImages.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  file(GLOB large_names RELATIVE ${ICON_DIR} ${ICON_DIR}/*.png)
  file(GLOB pixmap_names RELATIVE ${ICON_DIR}/pixmaps ${ICON_DIR}/pixmaps/*.png)
  set(entries "")
  foreach(file IN LISTS large_names)
    string(REGEX REPLACE "\\.png$" "_png" name ${file})
    list(APPEND entries ${name})
    set(path_${name} ${ICON_DIR}/${file})
  endforeach()
  foreach(file IN LISTS pixmap_names)
    string(REGEX REPLACE "\\.png$" "" name ${file})
    list(APPEND entries ${name})
    set(path_${name} ${ICON_DIR}/pixmaps/${file})
  endforeach()
  # Sorted by name, so that the program can search the table by halves.
  list(SORT entries COMPARE STRING)

  set(arrays "")
  set(table "")
  set(index 0)
  foreach(name IN LISTS entries)
    set(path ${path_${name}})
    file(READ ${path} hex HEX)
    string(LENGTH "${hex}" hex_length)
    math(EXPR size "${hex_length} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
    string(APPEND arrays "// ${name}\nstatic const unsigned char image${index}[${size}] = {\n${bytes}};\n\n")
    string(APPEND table "   { \"${name}\", image${index}, ${size} },\n")
    math(EXPR index "${index} + 1")
  endforeach()

  set(content "// Generated from resources/icons by cmake/EmbedImages.cmake; do not edit.\n#include \"controls/EmbeddedImageEntry.h\"\n\nnamespace {\n\n${arrays}} // namespace\n\nconst EmbeddedImageEntry g_EmbeddedImages[] = {\n${table}};\n\nconst size_t g_EmbeddedImageCount = ${index};\n")
  # Written only when it changed, so that a rebuild compiles it only then.
  if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${OUTPUT} "${content}")
  return()
endif()

function(brisel_embed_images target)
  set(icon_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../resources/icons)
  get_filename_component(icon_dir ${icon_dir} ABSOLUTE)
  file(GLOB_RECURSE icon_files CONFIGURE_DEPENDS ${icon_dir}/*.png)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/generated/EmbeddedImageData.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DICON_DIR=${icon_dir} -DOUTPUT=${output}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedImages.cmake
    DEPENDS ${icon_files} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedImages.cmake
    COMMENT "Embedding the program's icons"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  # The byte arrays need none of the toolkit's headers.
  set_source_files_properties(${output} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
