# The PHP the program writes into published sites from source files of its
# own (resources/php/): each file's text becomes a string in a generated C++
# source, so that the page generator fills it in without reading the
# resources folder. resources/php/membership.php is the membership module
# (objects/membership/MembershipModule.h), with the parts it names at their
# marks (member-*.php), resources/php/origin.php the rule
# of a request's origin that it shares with the form processor
# (objects/form/RequestOrigin.h).
#
# In a project:   include(cmake/EmbedPhp.cmake)
#                 brisel_embed_php(<target>)
# As a script:    cmake -DINPUT=... -DSYMBOL=... -DOUTPUT=... -P cmake/EmbedPhp.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ ${INPUT} text)
  string(FIND "${text}" ")brisel_php\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${INPUT} holds the string's end mark )brisel_php\"")
  endif()
  set(content "// Generated from ${INPUT} by cmake/EmbedPhp.cmake; do not edit.\n#include <cstddef>\n\nextern const char ${SYMBOL}[];\nextern const std::size_t ${SYMBOL}Size;\nconst char ${SYMBOL}[] = R\"brisel_php(${text})brisel_php\";\nconst std::size_t ${SYMBOL}Size = sizeof(${SYMBOL}) - 1;\n")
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

function(brisel_embed_php target)
  get_filename_component(root ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.. ABSOLUTE)
  # Each file with the symbol of its string and the generated source's name.
  foreach(entry "membership.php;g_MembershipModuleSource;MembershipModuleData.cpp"
                "member-file.php;g_MemberFileSource;MemberFileData.cpp"
                "member-turns.php;g_MemberTurnsSource;MemberTurnsData.cpp"
                "member-store.php;g_MemberStoreSource;MemberStoreData.cpp"
                "member-counts.php;g_MemberCountsSource;MemberCountsData.cpp"
                "member-browsers.php;g_MemberBrowsersSource;MemberBrowsersData.cpp"
                "member-limits.php;g_MemberLimitsSource;MemberLimitsData.cpp"
                "origin.php;g_RequestOriginSource;RequestOriginData.cpp")
    list(GET entry 0 file)
    list(GET entry 1 symbol)
    list(GET entry 2 name)
    set(input ${root}/resources/php/${file})
    set(output ${CMAKE_CURRENT_BINARY_DIR}/generated/${name})
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DSYMBOL=${symbol} -DOUTPUT=${output}
              -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedPhp.cmake
      DEPENDS ${input} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedPhp.cmake
      COMMENT "Embedding resources/php/${file}"
      VERBATIM)
    target_sources(${target} PRIVATE ${output})
    set_source_files_properties(${output} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
endfunction()
