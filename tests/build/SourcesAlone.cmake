# The suite's check that every source compiles on its own finds a source
# that builds only in its batch: a project built in batches as this one is
# (cmake/Unity.cmake, a library's batches and a test program's), one of
# whose sources uses a type its own headers only declare, builds, and the
# check names that source; once the source includes what it uses, the check
# passes.
#
#   cmake -DBRISEL_SOURCE=... -DWORK=... -DCOMPILER=... -DPYTHON=... -DGENERATOR=... -P SourcesAlone.cmake

foreach(var BRISEL_SOURCE WORK COMPILER PYTHON GENERATOR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/project)
file(WRITE ${WORK}/project/Kind.h "#pragma once\nstruct Kind\n{\n    int files = 0;\n};\n")
file(WRITE ${WORK}/project/Object.h "#pragma once\nstruct Kind;\nconst Kind& KindOf();\n")
file(WRITE ${WORK}/project/Kind.cpp "#include \"Kind.h\"\nint KindSize()\n{\n    return sizeof(Kind);\n}\n")
file(WRITE ${WORK}/project/KindOf.cpp "#include \"Kind.h\"\n#include \"Object.h\"\nconst Kind& KindOf()\n{\n    static Kind kind;\n    return kind;\n}\n")
# Uses Kind's members with only Object.h's declaration: after Kind.cpp in a
# batch it builds.
set(needs_batch "#include \"Object.h\"\nint Files()\n{\n    return KindOf().files;\n}\n")
set(alone "#include \"Kind.h\"\n${needs_batch}")
file(WRITE ${WORK}/project/Main.cpp "int Files();\nint main()\n{\n    return Files();\n}\n")
file(WRITE ${WORK}/project/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(SourcesAlone CXX)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(BRISEL_UNITY_BUILD ON CACHE BOOL \"\" FORCE)
include(${BRISEL_SOURCE}/cmake/Unity.cmake)
add_library(objects STATIC Kind.cpp Files.cpp KindOf.cpp)
brisel_unity(objects 16)
add_executable(program Main.cpp TestKind.cpp TestFiles.cpp)
target_link_libraries(program PRIVATE objects)
brisel_unity(program 8 KEEP_ORDER)
")

function(run_check expect_failure what)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build RESULT_VARIABLE status OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what}: the build in batches failed:\n${out}")
  endif()
  execute_process(COMMAND ${PYTHON} ${BRISEL_SOURCE}/scripts/check-sources-alone.py -j 2 ${WORK}/build
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expect_failure)
    foreach(source Files.cpp TestFiles.cpp)
      if(status EQUAL 0 OR NOT out MATCHES "does not compile on its own: [^\n]*/${source}")
        message(FATAL_ERROR "${what}: the check did not name ${source} (status ${status}):\n${out}")
      endif()
    endforeach()
    if(out MATCHES "does not compile on its own: [^\n]*/(Kind|KindOf|TestKind|Main)\\.cpp")
      message(FATAL_ERROR "${what}: the check named a source that compiles alone:\n${out}")
    endif()
  elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "${what}: the check failed:\n${out}")
  endif()
endfunction()

file(WRITE ${WORK}/project/Files.cpp "${needs_batch}")
file(WRITE ${WORK}/project/TestKind.cpp "#include \"Kind.h\"\nstatic Kind g_kind;\n")
string(REPLACE "int Files()" "int TestFilesCount()" test_files "${needs_batch}")
file(WRITE ${WORK}/project/TestFiles.cpp "${test_files}")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/project -B ${WORK}/build -G ${GENERATOR}
  -DCMAKE_CXX_COMPILER=${COMPILER} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring the project failed:\n${out}")
endif()
run_check(TRUE "sources that need their batch")

file(WRITE ${WORK}/project/Files.cpp "${alone}")
string(REPLACE "int Files()" "int TestFilesCount()" test_files "${alone}")
file(WRITE ${WORK}/project/TestFiles.cpp "${test_files}")
run_check(FALSE "sources that include what they use")
