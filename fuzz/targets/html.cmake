brisel_fuzz_target(html FuzzHtml.cpp ${SRC}/core/HtmlParser.cpp ${SRC}/core/HtmlWriter.cpp ${SRC}/core/StringHelpers.cpp ${SRC}/core/NameHelpers.cpp)
