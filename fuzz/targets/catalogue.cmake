brisel_fuzz_target(catalogue FuzzCatalogue.cpp LIBRARY ${SRC}/core/ExtensionInstall.cpp ${SRC}/core/ExtensionPackage.cpp
  ${SRC}/core/FileHelpers.cpp ${SRC}/core/HttpHelpers.cpp ${SRC}/core/XmlDocument.cpp ${SRC}/core/XmlElement.cpp
  ${SRC}/core/XmlFile.cpp ${SRC}/core/AtomicFileWriter.cpp ${SRC}/core/StringHelpers.cpp)
find_package(CURL REQUIRED)
target_link_libraries(fuzz_catalogue PRIVATE CURL::libcurl)
