brisel_fuzz_target(css FuzzCss.cpp LIBRARY ${SRC}/core/CssParser.cpp ${SRC}/core/XmlFile.cpp
  ${SRC}/core/StringHelpers.cpp ${SRC}/core/BorderStyles.cpp)
