# Precompiled headers that survive a system upgrade.
#
# The build tool rebuilds a precompiled header when one of the files it read
# is newer than it. Packages install their files with the times they were
# built with, so an upgrade can replace a system header with an older-dated
# one: the stale header is kept, and the compiler then refuses it ("has been
# modified since the precompiled header was built") or, with GCC, silently
# compiles against the old declarations. Each precompiled header here also
# reads a stamp header that a step before every build rewrites whenever the
# system folders' files (path, size, time) change, which makes it newer.
#
#   brisel_precompile_headers(TARGET HEADER...)

find_program(BRISEL_PYTHON NAMES python3 python)
if(NOT BRISEL_PYTHON)
  message(FATAL_ERROR "The precompiled headers' stamp is written with python3, which is missing")
endif()

# This project's own folders hold headers the build tool follows as usual.
if(NOT DEFINED BRISEL_OWN_TREES)
  set(BRISEL_OWN_TREES ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
endif()

set(BRISEL_SYSTEM_HEADERS_STAMP ${CMAKE_BINARY_DIR}/pch/SystemHeaders.h)
set(_brisel_pch_script ${CMAKE_CURRENT_LIST_DIR}/../scripts/system-headers-digest.py)

# The folders the compiler takes system headers from, and those the given
# targets add that lie outside this project's own trees.
function(_brisel_system_header_folders out)
  set(folders ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
  foreach(target IN LISTS ARGN)
    foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(dirs ${target} ${property})
      if(dirs)
        list(APPEND folders ${dirs})
      endif()
    endforeach()
  endforeach()
  set(kept)
  foreach(dir IN LISTS folders)
    if(dir MATCHES "\\$<" OR NOT IS_DIRECTORY "${dir}")
      continue()
    endif()
    get_filename_component(dir "${dir}" REALPATH)
    set(own FALSE)
    foreach(tree IN LISTS BRISEL_OWN_TREES)
      cmake_path(IS_PREFIX tree "${dir}" NORMALIZE inside)
      if(inside)
        set(own TRUE)
      endif()
    endforeach()
    if(NOT own)
      list(APPEND kept "${dir}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES kept)
  list(SORT kept)
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

function(brisel_precompile_headers target)
  _brisel_system_header_folders(folders ${target})
  get_property(known GLOBAL PROPERTY BRISEL_SYSTEM_HEADER_FOLDERS)
  list(APPEND known ${folders})
  list(REMOVE_DUPLICATES known)
  list(SORT known)
  set_property(GLOBAL PROPERTY BRISEL_SYSTEM_HEADER_FOLDERS "${known}")
  if(NOT TARGET brisel_system_headers_stamp)
    # The folders are read at build time from a file, so targets declared
    # after the first one add theirs too.
    add_custom_target(brisel_system_headers_stamp
      COMMAND ${BRISEL_PYTHON} ${_brisel_pch_script} ${BRISEL_SYSTEM_HEADERS_STAMP}
              "$<TARGET_PROPERTY:brisel_system_headers_stamp,BRISEL_FOLDERS>"
      BYPRODUCTS ${BRISEL_SYSTEM_HEADERS_STAMP}
      COMMAND_EXPAND_LISTS
      COMMENT "Checking the system headers of the precompiled headers"
      VERBATIM)
    # The first configuration writes it, so that the first build's
    # dependency scan finds it.
    execute_process(COMMAND ${BRISEL_PYTHON} ${_brisel_pch_script} ${BRISEL_SYSTEM_HEADERS_STAMP} ${known})
  endif()
  set_property(TARGET brisel_system_headers_stamp PROPERTY BRISEL_FOLDERS "${known}")
  target_precompile_headers(${target} PRIVATE ${ARGN} ${BRISEL_SYSTEM_HEADERS_STAMP})
  # CMake keeps the old file time of the header list it rewrites for a
  # precompiled header, so a change of the list (this stamp added to a tree
  # made before it) would keep the old precompiled header, which clang then
  # refuses: whenever the list changes, the precompiled header is removed to
  # be built anew.
  set(pch_dir ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir)
  set(pch_list "${ARGN};${BRISEL_SYSTEM_HEADERS_STAMP}")
  set(pch_record ${pch_dir}/brisel_pch_list.txt)
  set(recorded "")
  if(EXISTS ${pch_record})
    file(READ ${pch_record} recorded)
  endif()
  if(NOT recorded STREQUAL pch_list)
    file(GLOB stale ${pch_dir}/cmake_pch.hxx.pch ${pch_dir}/cmake_pch.hxx.gch)
    if(stale)
      file(REMOVE ${stale})
    endif()
    file(WRITE ${pch_record} "${pch_list}")
  endif()
  add_dependencies(${target} brisel_system_headers_stamp)
endfunction()
