//===- DebugLocationSetter.cpp - Stop points to debug locations -----------===//
//
// Within a block, the instructions after a stop point take its line, column
// and compile unit until the next stop point; instructions before the first
// stop point of a block keep what they have. A function-start marker sets the
// subprogram's line, column 0. Markers whose descriptor is not of the
// expected kind set nothing.
//
// The scope of every location is a lexical-block-file node under the
// function's subprogram node; its file node stands for one compile-unit
// descriptor (two descriptors naming the same file get two file nodes) and is
// paired with the descriptor in the module's "velmor.dbg.units" metadata.
// The subprograms belong to one compile-unit node of emission kind "no
// debug", so the metadata is well-formed while LLVM's own debug-information
// machinery still sees a module without debug information.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/DebugLocationSetter.h"
#include "velmor/Analysis/DbgInfoIntrinsics.h"
#include "velmor/Analysis/DebugDescriptor.h"
#include "velmor/CodeGen/DebugLocTuple.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DIBuilder.h"
#include "llvm/IR/DebugInfoMetadata.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"
#include "llvm/Pass.h"

using namespace llvm;
using namespace velmor;

namespace {

class DebugLocationSetter : public FunctionPass {
  Module *M = nullptr;
  std::unique_ptr<DIBuilder> DIB;
  DICompileUnit *CompileUnitNode = nullptr;
  DISubroutineType *FunctionType = nullptr;
  DenseMap<const GlobalVariable *, DIFile *> UnitFiles;

  /// The scope of the current function, created on first use.
  DISubprogram *Scope = nullptr;
  Function *CurrentFunction = nullptr;

public:
  static char ID;
  DebugLocationSetter() : FunctionPass(ID) {}

  StringRef getPassName() const override {
    return "Set debug locations from stop points";
  }
  void getAnalysisUsage(AnalysisUsage &AU) const override {
    AU.setPreservesAll();
  }
  bool doInitialization(Module &Mod) override;
  bool runOnFunction(Function &F) override;
  bool doFinalization(Module &Mod) override;

private:
  DISubprogram *getFunctionScope(DIFile *File);
  DIFile *getUnitFile(const GlobalVariable *CU);
  DILocation *getLocation(const GlobalVariable *CU, unsigned Line,
                          unsigned Col);
  /// The location a marker sets, or null when it sets none.
  DILocation *getMarkerLocation(const Instruction &I);
};

} // namespace

char DebugLocationSetter::ID = 0;

bool DebugLocationSetter::doInitialization(Module &Mod) {
  M = &Mod;
  DIB = std::make_unique<DIBuilder>(Mod);
  CompileUnitNode = nullptr;
  FunctionType = nullptr;
  UnitFiles.clear();
  // A module that already went through the setter keeps its file nodes.
  if (NamedMDNode *Units = M->getNamedMetadata(CompileUnitFilesMetadataName))
    for (MDNode *Pair : Units->operands())
      if (Pair->getNumOperands() == 2)
        if (auto *File = dyn_cast_or_null<DIFile>(Pair->getOperand(0).get()))
          if (auto *CU = mdconst::dyn_extract_or_null<GlobalVariable>(
                  Pair->getOperand(1)))
            UnitFiles.try_emplace(CU, File);
  return false;
}

DIFile *DebugLocationSetter::getUnitFile(const GlobalVariable *CU) {
  DIFile *&File = UnitFiles[CU];
  if (File)
    return File;
  LLVMContext &Ctx = M->getContext();
  File = DIFile::getDistinct(Ctx, getCompileUnitFileName(CU),
                             getCompileUnitDirectory(CU));
  M->getOrInsertNamedMetadata(CompileUnitFilesMetadataName)
      ->addOperand(MDTuple::get(
          Ctx,
          {File, ConstantAsMetadata::get(const_cast<GlobalVariable *>(CU))}));
  return File;
}

bool DebugLocationSetter::doFinalization(Module &Mod) {
  DIB->finalize();
  DIB.reset();
  return false;
}

DISubprogram *DebugLocationSetter::getFunctionScope(DIFile *File) {
  if (!Scope)
    Scope = CurrentFunction->getSubprogram();
  if (Scope)
    return Scope;
  if (!CompileUnitNode) {
    CompileUnitNode = DIB->createCompileUnit(
        dwarf::DW_LANG_C89, DIB->createFile(M->getSourceFileName(), ""), "",
        /*isOptimized=*/false, "", 0, "", DICompileUnit::NoDebug);
    FunctionType = DIB->createSubroutineType(DIB->getOrCreateTypeArray({}));
  }
  Scope = DIB->createFunction(File, CurrentFunction->getName(), StringRef(),
                              File, 0, FunctionType, 0, DINode::FlagZero,
                              DISubprogram::SPFlagDefinition);
  CurrentFunction->setSubprogram(Scope);
  return Scope;
}

DILocation *DebugLocationSetter::getLocation(const GlobalVariable *CU,
                                             unsigned Line, unsigned Col) {
  LLVMContext &Ctx = M->getContext();
  DIFile *File = getUnitFile(CU);
  return DILocation::get(
      Ctx, Line, Col,
      DILexicalBlockFile::get(Ctx, getFunctionScope(File), File, 0));
}

DILocation *DebugLocationSetter::getMarkerLocation(const Instruction &I) {
  if (const auto *SP = dyn_cast<DbgStopPointInst>(&I)) {
    const GlobalVariable *CU = getCompileUnitDescriptor(SP->getContext());
    return CU ? getLocation(CU, SP->getLine(), SP->getColumn()) : nullptr;
  }
  if (const auto *FS = dyn_cast<DbgFuncStartInst>(&I)) {
    const GlobalVariable *Desc = getDescriptor(FS->getSubprogram());
    if (!Desc || getDescriptorTag(Desc) != TagSubprogram)
      return nullptr;
    DebugLocTuple Start = getSubprogramStartLocation(Desc);
    return Start.isUnknown()
               ? nullptr
               : getLocation(Start.CompileUnit, Start.Line, Start.Col);
  }
  return nullptr;
}

bool DebugLocationSetter::runOnFunction(Function &F) {
  CurrentFunction = &F;
  Scope = nullptr;
  bool Changed = false;
  for (BasicBlock &BB : F) {
    DILocation *Current = nullptr;
    for (Instruction &I : BB) {
      if (isa<DbgInfoIntrinsic>(&I)) {
        if (DILocation *Loc = getMarkerLocation(I))
          Current = Loc;
        continue;
      }
      if (Current && !isa<PHINode>(&I)) {
        I.setDebugLoc(Current);
        Changed = true;
      }
    }
  }
  return Changed;
}

FunctionPass *velmor::createDebugLocationSetterPass() {
  return new DebugLocationSetter();
}
