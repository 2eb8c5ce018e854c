brisel_fuzz_target(archive FuzzArchive.cpp ${SRC}/core/wxSerialize.cpp ${SRC}/core/ArchiveText.cpp)
