# Unity build: each target compiles its sources in batches, one compiler run
# for several files, so that the toolkit's and the library's headers are read
# and their templates instantiated once per batch instead of once per file.
# A clean build on two cores takes a fraction of the time of one compiler run
# per file; a developer who rebuilds one file after an edit may want it off
# (-DBRISEL_UNITY_BUILD=OFF), which builds exactly the same program.
#
# Files of one batch share one translation unit: two of them may not both
# define a file-local name (a static function, a name in an anonymous
# namespace, a macro left defined) of the same spelling, nor may one's
# file-local name meet a name of the same spelling that the other's headers
# declare. scripts/unity-groups.py reads the sources at configure time and
# puts each into the first batch it shares no such name with, so files need
# no renaming to join. Should it miss a clash, the compiler says
# "redefinition of ..." or "... is ambiguous" in a file named
# <target>.dir/Unity/unity_<target>_batch<n>_cxx.cxx or unity/<target>/batch<n>.cxx;
# see that script's notes.
option(BRISEL_UNITY_BUILD "Compile each target's sources in batches (unity build)" OFF)
set(BRISEL_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per batch of the library's unity build")
set(BRISEL_TEST_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per batch of a test program's unity build")

find_program(BRISEL_PYTHON NAMES python3 python)
if(BRISEL_UNITY_BUILD AND NOT BRISEL_PYTHON)
  message(FATAL_ERROR "The unity build shares sources out into batches with python3, which is missing: "
    "install it (make test does) or configure with -DBRISEL_UNITY_BUILD=OFF.")
endif()
set(BRISEL_UNITY_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../scripts/unity-groups.py)

# brisel_unity(<target> <batch size> [KEEP_ORDER]): compiles the target's
# sources in batches that share no file-local name (see
# scripts/unity-groups.py). A source that sets SKIP_UNITY_BUILD_INCLUSION,
# and a generated one, is compiled on its own. KEEP_ORDER keeps the sources
# in their order (a test program's tests run, and are sharded, in it).
function(brisel_unity target batch)
  set(order "")
  if("KEEP_ORDER" IN_LIST ARGN)
    set(order --keep-order)
  endif()
  if(NOT BRISEL_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(batched "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(cpp|cc|cxx)$" OR source MATCHES "^\\$<")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${source})
      set(source ${source_dir}/${source})
    endif()
    get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(generated ${source} GENERATED)
    if(skip OR generated OR NOT EXISTS ${source})
      continue()
    endif()
    # A source compiled with settings of its own is compiled alone, as
    # CMake's unity build does.
    set(own FALSE)
    foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES SKIP_PRECOMPILE_HEADERS)
      get_source_file_property(value ${source} ${property})
      if(value)
        set(own TRUE)
      endif()
    endforeach()
    if(own)
      continue()
    endif()
    list(APPEND batched ${source})
  endforeach()
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}.sources)
  set(groups_file ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}.cmake)
  string(REPLACE ";" "\n" listing "${batched}")
  file(WRITE ${list_file} "${listing}\n")
  execute_process(COMMAND ${BRISEL_PYTHON} ${BRISEL_UNITY_SCRIPT} ${order} ${batch} ${groups_file} ${list_file}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "scripts/unity-groups.py could not share the sources of ${target} out into batches")
  endif()
  if(order)
    # Batches of the build's own, compiled and linked in the sources' order;
    # the sources themselves are only included by them.
    set(BRISEL_UNITY_BATCHES "")
    set(BRISEL_UNITY_MEMBERS "")
    include(${groups_file})
    set_source_files_properties(${BRISEL_UNITY_MEMBERS} PROPERTIES HEADER_FILE_ONLY ON)
    # Included into a batch, a source counts as a header to the compiler,
    # which then warns of every test fixture in an anonymous namespace.
    set_source_files_properties(${BRISEL_UNITY_BATCHES} PROPERTIES COMPILE_OPTIONS
      $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    target_sources(${target} PRIVATE ${BRISEL_UNITY_BATCHES})
  else()
    include(${groups_file})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endif()
  # A source edited to define a new file-local name may have to change batches.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${batched} ${BRISEL_UNITY_SCRIPT})
endfunction()
