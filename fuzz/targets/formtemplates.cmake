brisel_fuzz_target(formtemplates FuzzFormTemplates.cpp LIBRARY ${SRC}/objects/form/FormTemplateLibrary.cpp
  ${SRC}/core/XmlDocument.cpp ${SRC}/core/XmlElement.cpp ${SRC}/core/XmlFile.cpp ${SRC}/core/AtomicFileWriter.cpp
  ${SRC}/core/StringHelpers.cpp)
