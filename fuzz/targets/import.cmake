# The import collector reaches the CSS reader and the escapes of every kind
# of text: linked against the library.
brisel_library_fuzz_target(import FuzzImport.cpp)
