//===- MapFileOption.cpp - The map file named on the command line ---------===//
//
// The option is read once after all options are parsed rather than at each
// occurrence: repeated occurrences follow the last-wins rule of every option,
// and a file is never loaded twice into the same model.
//
//===----------------------------------------------------------------------===//

#include "velmor/Support/MapFileOption.h"

#include "llvm/Support/CommandLine.h"

using namespace llvm;

namespace velmor {

MapFile LoadedMapFile;
bool MapOptimizationIsActive = false;

static cl::opt<std::string> MapFileName("map",
                                        cl::desc("Specifies symbol address file"),
                                        cl::value_desc("map-file-name"));

void loadMapFileOption() {
  if (MapFileName.getNumOccurrences() == 0)
    return;
  std::string ErrorText;
  if (MapFile::readMapFile(LoadedMapFile, MapFileName, &ErrorText))
    MapOptimizationIsActive = !LoadedMapFile.isMapOptDisabled();
}

} // namespace velmor
