//===- MapFileOption.h - The map file named on the command line -*- C++ -*-===//
//
// The option "map" names the linker map file of an earlier link; the one
// model of the process holds its contents for address-based optimisation.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_SUPPORT_MAPFILEOPTION_H
#define VELMOR_SUPPORT_MAPFILEOPTION_H

#include "velmor/Support/MapFile.h"

namespace velmor {

/// The map file of the process; empty unless the option "map" named one.
extern MapFile LoadedMapFile;

/// True once a map file that does not disable map optimisation was read.
extern bool MapOptimizationIsActive;

/// Reads the map file named by the option "map", if any, into LoadedMapFile
/// and sets MapOptimizationIsActive. Called once, after the command line and
/// the environment options are parsed and before the module is read; a
/// missing or malformed file ends the run with message 33330 or 33302.
void loadMapFileOption();

} // namespace velmor

#endif // VELMOR_SUPPORT_MAPFILEOPTION_H
