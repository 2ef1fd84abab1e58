//===- ArgumentInfoRecorder.cpp - Argument places on a lowering -----------===//

#include "velmor/CodeGen/SelectionDAG/ArgumentInfoRecorder.h"

using namespace velmor;

ArgumentInfoRecorder::~ArgumentInfoRecorder() = default;
