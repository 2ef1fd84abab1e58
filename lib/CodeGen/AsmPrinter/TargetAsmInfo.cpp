//===- TargetAsmInfo.cpp - Assembler syntax of a target -------------------===//

#include "velmor/CodeGen/TargetAsmInfo.h"

using namespace velmor;

TargetAsmInfo::~TargetAsmInfo() = default;

std::string TargetAsmInfo::getSectionNameOfJumpTableDataSection() const {
  return std::string();
}
