//===- IOPJumpTableInfo.cpp - Jump tables of "$iop" -----------------------===//

#include "velmor/CodeGen/IOP/IOPJumpTableInfo.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"

#include <algorithm>

using namespace velmor;

void IOPJumpTableInfo::addFunctionInfo(const std::string &FunctionName,
                                       const std::string &SectionName) {
  Records.push_back(
      {Writer->getOffsetInIOPStringInfo(FunctionName), SectionName});
}

void IOPJumpTableInfo::emitIOPInfoData() {
  // Records of one section keep their creation order, so that two runs
  // give the same bytes.
  std::vector<JumpTableInfo> Sorted = Records;
  std::stable_sort(Sorted.begin(), Sorted.end(), LessSectionName());
  for (auto Run = Sorted.begin(); Run != Sorted.end();) {
    auto End = std::find_if(Run, Sorted.end(), [&](const JumpTableInfo &R) {
      return R.SectionName != Run->SectionName;
    });
    Writer->emitBigEndian(Writer->getOffsetInIOPStringInfo(Run->SectionName),
                          4);
    Writer->emitBigEndian(End - Run, 4);
    for (auto It = Run; It != End; ++It) {
      Writer->emitBigEndian(It - Run, 4);
      Writer->emitBigEndian(0, 4);
      Writer->emitBigEndian(It->FunctionName, 4);
    }
    Run = End;
  }
}
