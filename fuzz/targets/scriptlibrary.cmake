# The script library's reader reaches the resources folder and the file
# helpers: linked against the library.
brisel_library_fuzz_target(scriptlibrary FuzzScriptLibrary.cpp)
