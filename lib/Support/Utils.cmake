# The support utilities: the linker map-file reader, minimum cut, section
# classification and the symbol name demangler.
velmor_add_library(VelmorSupportUtils
  BufferedMapFileReader.cpp
  DcDecode.cpp
  Decode.cpp
  MapFile.cpp
  MapFileOption.cpp
  MapFileReader.cpp
  MinimumCut.cpp
  SectionInfo.cpp
  LINK VelmorSupport
  )
