# The warnings every build of our own code turns on: the program's, its
# tests' and benchmarks', the sanitizer build's (which stops at them with
# -Werror) and the fuzz build's, which `make test` compiles with clang and
# -Werror as well, so that what would stop the sanitizer build stops the
# suite first. The toolkit's headers are system headers, whose warnings the
# compiler keeps to itself.
set(BRISEL_WARNINGS -Wall -Wextra)
