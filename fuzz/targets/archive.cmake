brisel_fuzz_target(archive FuzzArchive.cpp LIBRARY ${SRC}/core/wxSerialize.cpp ${SRC}/core/ArchiveText.cpp)
