brisel_library_fuzz_target(publish FuzzPublish.cpp)
# The pictures the seed projects name lie beside the project the target opens.
target_compile_definitions(fuzz_publish PRIVATE BRISEL_FUZZ_PICTURES="${SRC}/tests/fixtures/text-and-images")
