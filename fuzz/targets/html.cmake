# The HTML reader and writer reach the name and text helpers, which reach
# the escapes of every kind of text: linked against the library.
brisel_library_fuzz_target(html FuzzHtml.cpp)
