# The clang build that `make test` compiles first (the fuzz build, fuzz/)
# stops at the warnings the sanitizer build stops at (cmake/Warnings.cmake
# with -Werror): a source holding an unused variable, an unused parameter,
# an unused function, a function that hides a base's overloads and an
# override not marked so is compiled, syntax only, with that build's own
# command of each kind of its sources (a batch of the library's sources, a
# batch of its windows, a reader compiled alone, a fuzz target's own
# source), and each warning must stop it; the same source without them
# compiles with each command.
#
#   cmake -DFUZZ_DIR=<fuzz build folder> -DWORK=<folder> -P FuzzWarnings.cmake

cmake_policy(VERSION 3.25)
foreach(var FUZZ_DIR WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
set(commands_file ${FUZZ_DIR}/compile_commands.json)
if(NOT EXISTS ${commands_file})
  message(FATAL_ERROR "${commands_file} is missing: configure the fuzz build (make fuzz-build) first")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The source without warnings, and each warning (by its name in clang's
# messages) in a source of its own: a compiler that meets an error skips
# some checks at the end of the source.
set(shape "struct Shape\n{\n    virtual ~Shape() = default;\n    virtual int Area(int scale) const;\n    virtual int Area(double scale) const;\n    virtual int Sides() const;\n};\n\n")
set(source_clean "${shape}struct Square : Shape\n{\n    using Shape::Area;\n    int Area(int scale) const override;\n    int Sides() const override;\n};\n\nnamespace\n{\nint Used()\n{\n    return 4;\n}\n} // namespace\n\nint Corners(int count)\n{\n    int sides = Used();\n    return count * sides;\n}\n")
set(source_unused-variable "int Corners(int count)\n{\n    int sides = 4;\n    return count;\n}\n")
set(source_unused-parameter "int Corners(int count, int sides)\n{\n    return count;\n}\n")
set(source_unused-function "namespace\n{\nint Sides()\n{\n    return 4;\n}\n} // namespace\n")
set(source_overloaded-virtual "${shape}struct Square : Shape\n{\n    virtual int Area(int scale, int rounding) const;\n};\n")
set(source_inconsistent-missing-override "${shape}struct Square : Shape\n{\n    int Area(int scale) const override;\n    int Sides() const;\n};\n")
set(warnings unused-variable unused-parameter unused-function overloaded-virtual inconsistent-missing-override)
foreach(name clean ${warnings})
  file(WRITE ${WORK}/${name}.cpp "${source_${name}}")
endforeach()

# One command of each kind, by the object it writes.
file(READ ${commands_file} json)
string(JSON count LENGTH "${json}")
math(EXPR last "${count} - 1")
set(kinds library "fuzz_library.dir/Unity/" windows "fuzz_windows.dir/Unity/" reader "fuzz_readers.dir/" target "fuzz_[a-z_]+.dir/Fuzz")
set(found "")
foreach(index RANGE ${last})
  string(JSON command GET "${json}" ${index} command)
  string(JSON directory GET "${json}" ${index} directory)
  string(JSON source GET "${json}" ${index} file)
  if(NOT source MATCHES "\\.(cxx|cpp)$")
    continue()
  endif()
  set(pairs ${kinds})
  while(pairs)
    list(POP_FRONT pairs kind pattern)
    if(NOT kind IN_LIST found AND command MATCHES " -o [^ ]*${pattern}")
      list(APPEND found ${kind})
      set(command_${kind} "${command}")
      set(directory_${kind} "${directory}")
      set(source_${kind} "${source}")
    endif()
  endwhile()
endforeach()

set(failures "")
foreach(kind library windows reader target)
  if(NOT kind IN_LIST found)
    string(APPEND failures "no compile command of the fuzz build's ${kind} sources\n")
    continue()
  endif()
  # The command, syntax only, of the given source instead of its own.
  separate_arguments(arguments UNIX_COMMAND "${command_${kind}}")
  set(check "")
  set(skip FALSE)
  foreach(argument IN LISTS arguments)
    if(skip)
      set(skip FALSE)
    elseif(argument MATCHES "^-(o|MF|MT|MQ)$")
      set(skip TRUE)
    elseif(argument MATCHES "^-(c|MD|MMD)$" OR argument STREQUAL source_${kind} OR argument MATCHES "ccache$")
    else()
      list(APPEND check "${argument}")
    endif()
  endforeach()
  foreach(name clean ${warnings})
    execute_process(COMMAND ${check} -fsyntax-only ${WORK}/${name}.cpp WORKING_DIRECTORY ${directory_${kind}}
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(name STREQUAL "clean")
      if(NOT status EQUAL 0)
        string(APPEND failures "${kind}: the source without warnings does not compile:\n${out}\n")
      endif()
    elseif(status EQUAL 0 OR NOT out MATCHES "\\[-Werror,-W${name}\\]")
      string(APPEND failures "${kind}: -W${name} does not stop the build (status ${status}):\n${out}\n")
    endif()
  endforeach()
  message(STATUS "${kind} (${source_${kind}}): checked")
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
