set(record_sources Animation AnimationKeyFrame BreakPoint BreakPointState Border Effect EventEx FileItem
  GuideLine HeadLine HotSpot HyperLinkStyle MenuBarItem PopupWindowInfo Style Transition)
list(TRANSFORM record_sources PREPEND ${SRC}/model/)
list(TRANSFORM record_sources APPEND .cpp)
brisel_fuzz_target(records FuzzRecords.cpp RecordsDocument.cpp LIBRARY ${record_sources} ${SRC}/core/wxSerialize.cpp
  ${SRC}/core/ArchiveText.cpp ${SRC}/core/StringHelpers.cpp ${SRC}/core/BorderStyles.cpp ${SRC}/app/ScreenScale.cpp ${SRC}/app/AppSettings.cpp ${SRC}/app/ConfigStore.cpp
  ${SRC}/core/AtomicFileWriter.cpp ${SRC}/core/ColorHelpers.cpp ${SRC}/core/NumberFormat.cpp)
