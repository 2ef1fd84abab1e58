//===- GlobalVariableMap.cpp - Addresses of global variables --------------===//

#include "velmor/CodeGen/MapOpt/GlobalVariableMap.h"

using namespace velmor;

GlobalVariableMap::~GlobalVariableMap() = default;
