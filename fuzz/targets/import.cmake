brisel_fuzz_target(import FuzzImport.cpp ${SRC}/html/HtmlImportCollector.cpp ${SRC}/core/HtmlParser.cpp
  ${SRC}/core/HtmlWriter.cpp ${SRC}/core/StringHelpers.cpp ${SRC}/core/NameHelpers.cpp ${SRC}/core/CssParser.cpp
  ${SRC}/core/XmlFile.cpp ${SRC}/core/BorderStyles.cpp)
