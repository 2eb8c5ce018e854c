# Opening a project reaches the document, the site tree, the pages, every
# record of the model and every page-object kind (any class name in the file
# may name one), and through them most of the library: the target is built
# from the library's own folders, with the toolkit libraries the program uses.
function(brisel_fuzz_project)
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS richtext propgrid stc aui html net xml adv core base)
  find_package(CURL REQUIRED)
  include(${SRC}/cmake/SourceFolders.cmake)
  brisel_collect_sources(${SRC} sources)
  brisel_fuzz_target(project FuzzProject.cpp ${sources})
  # The library is compiled with these toolkit headers precompiled, as here.
  target_precompile_headers(fuzz_project PRIVATE ${SRC}/core/Precompiled.h)
  target_link_libraries(fuzz_project PRIVATE CURL::libcurl)
endfunction()
brisel_fuzz_project()
