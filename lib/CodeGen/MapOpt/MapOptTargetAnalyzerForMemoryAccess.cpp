//===- MapOptTargetAnalyzerForMemoryAccess.cpp ----------------------------===//

#include "velmor/CodeGen/MapOpt/MapOptTargetAnalyzerForMemoryAccess.h"

using namespace velmor;

MapOptTargetAnalyzerForMemoryAccess::~MapOptTargetAnalyzerForMemoryAccess() =
    default;
