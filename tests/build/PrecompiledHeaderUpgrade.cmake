# A build tree outlives a system upgrade that replaces a header its
# precompiled header read with an older-dated one of other content: the
# next build takes the new content (the compiler neither refuses the
# precompiled header nor compiles against the old declarations).
#
#   cmake -DBRISEL_SOURCE=... -DWORK=... -DCOMPILER=... [-DPLAIN=ON] -P PrecompiledHeaderUpgrade.cmake
# PLAIN=ON builds the same project with the build system's own precompiled
# headers, which shows the fault this guards against.

foreach(var BRISEL_SOURCE WORK COMPILER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/system ${WORK}/project)
file(WRITE ${WORK}/system/upgraded.h "#define UPGRADED_VALUE 1\n")
file(WRITE ${WORK}/project/pch.h "#include <upgraded.h>\n")
file(WRITE ${WORK}/project/probe.cpp
  "#include <cstdio>\nint main() { std::printf(\"%d\\n\", UPGRADED_VALUE); return 0; }\n")
if(PLAIN)
  set(precompile "target_precompile_headers(probe PRIVATE \${CMAKE_SOURCE_DIR}/pch.h)")
else()
  set(precompile "include(${BRISEL_SOURCE}/cmake/PrecompiledHeaders.cmake)\nbrisel_precompile_headers(probe \${CMAKE_SOURCE_DIR}/pch.h)")
endif()
file(WRITE ${WORK}/project/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(PrecompiledHeaderUpgrade CXX)
add_executable(probe probe.cpp)
target_include_directories(probe SYSTEM PRIVATE ${WORK}/system)
${precompile}
")

find_program(NINJA ninja)
set(generator)
if(NINJA)
  set(generator -G Ninja)
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect_value value)
  run(${CMAKE_COMMAND} --build ${WORK}/build)
  run(${WORK}/build/probe)
  string(STRIP "${out}" out)
  if(NOT out STREQUAL "${value}")
    message(FATAL_ERROR "The program was built with the header's old content: it prints ${out}, not ${value}")
  endif()
endfunction()

run(${CMAKE_COMMAND} -S ${WORK}/project -B ${WORK}/build ${generator} -DCMAKE_CXX_COMPILER=${COMPILER})
expect_value(1)

# The upgrade: new content, with the file time of a package built long ago.
file(WRITE ${WORK}/system/upgraded.h "#define UPGRADED_VALUE 2 // upgraded\n")
file(TOUCH_NOCREATE ${WORK}/system/upgraded.h)
run(touch -d "2001-01-01 00:00:00" ${WORK}/system/upgraded.h)
# And a source edited after it, so that it is compiled again with whatever
# precompiled header the build keeps.
file(APPEND ${WORK}/project/probe.cpp "// edited\n")
expect_value(2)

# Nothing changed since: the next build compiles nothing.
if(NOT PLAIN)
  run(${CMAKE_COMMAND} --build ${WORK}/build)
  if(out MATCHES "Building CXX")
    message(FATAL_ERROR "A build with no header changed compiled again:\n${out}")
  endif()
endif()
file(REMOVE_RECURSE ${WORK})
message(STATUS "The precompiled header followed the upgraded header")
