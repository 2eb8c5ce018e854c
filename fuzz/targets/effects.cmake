brisel_fuzz_target(effects FuzzEffects.cpp LIBRARY
  ${SRC}/imaging/ImageEx.cpp ${SRC}/imaging/ImageFilter.cpp ${SRC}/imaging/ColorFilters.cpp ${SRC}/imaging/HslPass.cpp
  ${SRC}/imaging/NeighbourhoodFilters.cpp ${SRC}/imaging/DistortionFilters.cpp ${SRC}/imaging/EdgeFilters.cpp
  ${SRC}/imaging/CompositeEffects.cpp ${SRC}/imaging/ImageAlpha.cpp ${SRC}/imaging/ParallelRows.cpp ${SRC}/imaging/SharedRandom.cpp
  ${SRC}/imaging/ReadingOrderBlur.cpp ${SRC}/imaging/ScaledSines.cpp
  ${SRC}/core/GeometryHelpers.cpp
  ${SRC}/core/Transform.cpp ${SRC}/app/ScreenScale.cpp)
