velmor_add_unittest(SupportUtilsTests
  DemangleTest.cpp
  ImmediateRangeTest.cpp
  MapFileTest.cpp
  MinimumCutTest.cpp
  SectionInfoTest.cpp
  ${CMAKE_SOURCE_DIR}/utils/kgen-mapgen/MapFileBuilder.cpp
  LINK VelmorSupportUtils VelmorQuorvane VelmorSupport
  )
target_include_directories(SupportUtilsTests PRIVATE
  ${CMAKE_SOURCE_DIR}/utils/kgen-mapgen)
