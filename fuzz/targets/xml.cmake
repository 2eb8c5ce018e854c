brisel_fuzz_target(xml FuzzXml.cpp LIBRARY ${SRC}/core/XmlDocument.cpp ${SRC}/core/XmlElement.cpp
  ${SRC}/core/XmlFile.cpp ${SRC}/core/AtomicFileWriter.cpp ${SRC}/core/StringHelpers.cpp)
