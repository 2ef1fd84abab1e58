//===- DebugLocTuple.cpp - Source positions of machine code ---------------===//

#include "velmor/CodeGen/DebugLocTuple.h"
#include "velmor/Analysis/DbgInfoIntrinsics.h"
#include "velmor/Analysis/DebugDescriptor.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/IR/DebugInfoMetadata.h"
#include "llvm/IR/DebugLoc.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/Module.h"

using namespace llvm;

namespace velmor {

namespace {
// Field numbers of compile-unit and subprogram descriptors.
enum {
  CompileUnitFileField = 3,
  CompileUnitDirectoryField = 4,
  CompileUnitIsBaseUnitField = 6,
  SubprogramFileField = 6,
  SubprogramLineField = 7,
  SubprogramEndFileField = 11,
  SubprogramEndLineField = 12
};
} // namespace

const GlobalVariable *getCompileUnitDescriptor(Value *V) {
  const GlobalVariable *D = getDescriptor(V);
  return D && getDescriptorTag(D) == TagCompileUnit ? D : nullptr;
}

std::string getCompileUnitFileName(const GlobalVariable *CU) {
  return getDescriptorString(CU, CompileUnitFileField);
}

std::string getCompileUnitDirectory(const GlobalVariable *CU) {
  return getDescriptorString(CU, CompileUnitDirectoryField);
}

DebugLocTuple getSubprogramStartLocation(const GlobalVariable *SP) {
  const GlobalVariable *CU =
      getCompileUnitDescriptor(getDescriptorField(SP, SubprogramFileField));
  if (!CU)
    return DebugLocTuple();
  return DebugLocTuple(
      CU, static_cast<unsigned>(getDescriptorUnsigned(SP, SubprogramLineField)),
      0);
}

const GlobalVariable *getMainCompileUnit(const Module &M) {
  // Descriptors live in the metadata section; a program global whose first
  // field happens to hold the tag is none.
  for (const GlobalVariable &GV : M.globals())
    if (GV.getSection() == "llvm.metadata" &&
        getDescriptorTag(&GV) == TagCompileUnit &&
        getDescriptorUnsigned(&GV, CompileUnitIsBaseUnitField))
      return &GV;
  return nullptr;
}

const GlobalVariable *getCompileUnitOfFile(const Module &M,
                                           const DIFile *File) {
  const NamedMDNode *Units = M.getNamedMetadata(CompileUnitFilesMetadataName);
  if (!File || !Units)
    return nullptr;
  for (const MDNode *Pair : Units->operands())
    if (Pair->getNumOperands() == 2 && Pair->getOperand(0) == File)
      return mdconst::dyn_extract_or_null<GlobalVariable>(Pair->getOperand(1));
  return nullptr;
}

DebugLocTuple getDebugLocTuple(const MachineFunction &MF, const DebugLoc &DL) {
  const DILocation *Loc = DL.get();
  if (!Loc)
    return DebugLocTuple();
  const Module &M = *MF.getFunction().getParent();
  return DebugLocTuple(getCompileUnitOfFile(M, Loc->getFile()), Loc->getLine(),
                       Loc->getColumn());
}

const GlobalVariable *getFunctionSubprogram(const Function &F) {
  for (const Instruction &I : instructions(F))
    if (const auto *FS = dyn_cast<DbgFuncStartInst>(&I)) {
      const GlobalVariable *SP = getDescriptor(FS->getSubprogram());
      if (SP && getDescriptorTag(SP) == TagSubprogram)
        return SP;
    }
  return nullptr;
}

DebugLocTuple getFunctionStartLocation(const Function &F) {
  return getSubprogramStartLocation(getFunctionSubprogram(F));
}

DebugLocTuple getFunctionEndLocation(const Function &F) {
  const GlobalVariable *SP = getFunctionSubprogram(F);
  if (!SP || !getDescriptorField(SP, SubprogramEndLineField))
    return DebugLocTuple();
  return DebugLocTuple(
      getCompileUnitDescriptor(getDescriptorField(SP, SubprogramEndFileField)),
      static_cast<unsigned>(getDescriptorUnsigned(SP, SubprogramEndLineField)),
      0);
}

} // namespace velmor
