# The folders of the program's library, lowest layer first, and the one way
# their sources are collected: every .cpp below each folder, sub-folders
# included (a kind's family folder such as objects/text/ is part of the
# library as soon as a file lands in it). The program, the tests and the
# fuzz target that opens whole projects all build from this list.
set(BRISEL_FOLDERS core commands model objects html imaging canvas frame controls publish dialogs app)

# brisel_collect_sources(<root> <out-var>): the library's sources below <root>,
# without the program's entry point.
function(brisel_collect_sources root out_var)
  set(sources "")
  foreach(folder IN LISTS BRISEL_FOLDERS)
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${root}/${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
  endforeach()
  list(FILTER sources EXCLUDE REGEX ".*/app/Main\\.cpp$")
  list(SORT sources)
  brisel_source_properties(${root})
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()

# brisel_source_properties(<root>): how single sources below <root> are
# compiled, for every target of the calling folder that builds them. The
# archive's texts are written into strings' room without clearing it first,
# which std::basic_string offers from C++23 on: that one file, which sees no
# toolkit header, is compiled in it (the option comes after the target's
# standard), on its own and without the precompiled headers.
function(brisel_source_properties root)
  set_source_files_properties(${root}/core/ArchiveText.cpp PROPERTIES
    COMPILE_OPTIONS "-std=c++2b" SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
