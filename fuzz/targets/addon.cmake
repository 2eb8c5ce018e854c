brisel_library_fuzz_target(addon FuzzAddon.cpp)
