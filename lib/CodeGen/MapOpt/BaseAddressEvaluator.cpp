//===- BaseAddressEvaluator.cpp - Scoring a candidate base ----------------===//

#include "velmor/CodeGen/MapOpt/BaseAddressEvaluator.h"

using namespace velmor;

BaseAddressEvaluator::~BaseAddressEvaluator() = default;
