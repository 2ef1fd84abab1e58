//===- SectionInfo.cpp - Section type and name of a global ----------------===//

#include "velmor/Support/SectionInfo.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/ADT/StringRef.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"

using namespace llvm;

namespace velmor {

std::string SectionInfo::getSectionInfo(const GlobalValue &GV,
                                        unsigned N) const {
  StringRef Rest = GV.getSection();
  for (unsigned I = 0; I != N; ++I) {
    size_t Comma = Rest.find(',');
    if (Comma == StringRef::npos)
      return "";
    Rest = Rest.drop_front(Comma + 1);
  }
  return Rest.take_until([](char C) { return C == ','; }).str();
}

SectionInfo::SectionType
SectionInfo::getSectionType(const GlobalValue &GV) const {
  if (UseLLVMGCC)
    return getLLVMGCCSectionType(GV);
  std::string Type = getSectionInfo(GV, 0);
  if (Type.size() != 1)
    return OtherSection;
  switch (Type[0]) {
  case 'P':
    return ProgramSection;
  case 'B':
    return BssSection;
  case 'C':
    return ConstantSection;
  case 'D':
    return DataSection;
  default:
    return OtherSection;
  }
}

std::string SectionInfo::getSectionName(const GlobalValue &GV) const {
  if (UseLLVMGCC)
    return getLLVMGCCSectionName(GV);
  return getSectionInfo(GV, 2);
}

SectionInfo::SectionType
SectionInfo::getLLVMGCCSectionType(const GlobalValue &GV) const {
  if (isa<Function>(GV))
    return ProgramSection;
  const auto *Var = dyn_cast<GlobalVariable>(&GV);
  if (!Var)
    VELMOR_INTERNAL_ERROR("cast<Ty>() argument of incompatible type!");
  if (Var->isConstant())
    return ConstantSection;
  if (!Var->hasInitializer())
    VELMOR_INTERNAL_ERROR("GV doesn't have initializer!");
  return Var->getInitializer()->isNullValue() ? BssSection : DataSection;
}

std::string SectionInfo::getLLVMGCCSectionName(const GlobalValue &GV) const {
  return GV.getSection().str();
}

} // namespace velmor
