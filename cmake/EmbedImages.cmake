# The program's own icons, built into the program. resources/icons/icons.txt
# names every icon the program asks for, its size and colour and the picture
# of the Tabler icon set (the pinned npm package @tabler/icons) that it shows;
# each picture's SVG text, with its colour written in, becomes a string in a
# generated C++ source, looked up by name through controls/EmbeddedImages.h.
#
# In a project:   include(cmake/EmbedImages.cmake)
#                 brisel_embed_images(<target>)
# As a script:    cmake -DICON_TABLE=... -DSVG_DIR=... -DOUTPUT=... -P cmake/EmbedImages.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT EXISTS ${SVG_DIR}/outline)
    message(FATAL_ERROR "The icon set is missing (${SVG_DIR}): run \"npm ci\" (make build does).")
  endif()
  file(STRINGS ${ICON_TABLE} lines)
  set(entries "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(GET fields 0 first)
    if(first STREQUAL "colour")
      list(GET fields 1 family)
      list(GET fields 2 value)
      set(colour_${family} ${value})
      continue()
    endif()
    list(LENGTH fields count)
    if(NOT count EQUAL 4)
      message(FATAL_ERROR "${ICON_TABLE}: \"${line}\" is not \"name size colour icon\"")
    endif()
    list(GET fields 1 size)
    list(GET fields 2 family)
    list(GET fields 3 icon)
    if(NOT DEFINED colour_${family})
      message(FATAL_ERROR "${ICON_TABLE}: no colour \"${family}\" for ${first}")
    endif()
    if(DEFINED size_${first})
      message(FATAL_ERROR "${ICON_TABLE}: ${first} is named twice")
    endif()
    # "filled/NAME" takes the filled picture, a plain NAME the outline one.
    if(NOT icon MATCHES "/")
      set(icon outline/${icon})
    endif()
    if(NOT EXISTS ${SVG_DIR}/${icon}.svg)
      message(FATAL_ERROR "${ICON_TABLE}: ${first} asks for ${icon}, which the icon set does not have")
    endif()
    list(APPEND entries ${first})
    set(size_${first} ${size})
    set(colour_of_${first} ${colour_${family}})
    set(file_${first} ${SVG_DIR}/${icon}.svg)
  endforeach()
  # Sorted by name, so that the program can search the table by halves.
  list(SORT entries COMPARE STRING)

  set(strings "")
  set(table "")
  set(index 0)
  foreach(name IN LISTS entries)
    file(READ ${file_${name}} svg)
    # One line, without the set's class names and its empty bounding path;
    # the toolkit's SVG renderer knows no "currentColor".
    string(REGEX REPLACE "[\r\n\t ]+" " " svg "${svg}")
    string(REGEX REPLACE " class=\"[^\"]*\"" "" svg "${svg}")
    string(REPLACE "<path stroke=\"none\" d=\"M0 0h24v24H0z\" fill=\"none\" />" "" svg "${svg}")
    string(REPLACE "currentColor" "${colour_of_${name}}" svg "${svg}")
    string(REPLACE "> <" "><" svg "${svg}")
    string(REPLACE "< " "<" svg "${svg}")
    string(REPLACE " >" ">" svg "${svg}")
    string(STRIP "${svg}" svg)
    string(APPEND strings "static const char image${index}[] = R\"svg(${svg})svg\";\n")
    string(APPEND table "   { \"${name}\", image${index}, sizeof(image${index}) - 1, ${size_${name}} },\n")
    math(EXPR index "${index} + 1")
  endforeach()

  set(content "// Generated from resources/icons/icons.txt by cmake/EmbedImages.cmake; do not edit.\n#include \"controls/EmbeddedImageEntry.h\"\n\nnamespace {\n\n${strings}\n} // namespace\n\nconst EmbeddedImageEntry g_EmbeddedImages[] = {\n${table}};\n\nconst size_t g_EmbeddedImageCount = ${index};\n")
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
  get_filename_component(root ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.. ABSOLUTE)
  set(table ${root}/resources/icons/icons.txt)
  set(svg_dir ${root}/node_modules/@tabler/icons/icons)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/generated/EmbeddedImageData.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DICON_TABLE=${table} -DSVG_DIR=${svg_dir} -DOUTPUT=${output}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedImages.cmake
    DEPENDS ${table} ${root}/package-lock.json ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedImages.cmake
    COMMENT "Embedding the program's icons"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  # The strings need none of the toolkit's headers.
  set_source_files_properties(${output} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
