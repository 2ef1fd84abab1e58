//===- PragmaDirectiveBase.cpp - Asking for #pragma directives ------------===//

#include "velmor/IR/PragmaDirectiveBase.h"
#include "PragmaConstants.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/IR/PragmaInfoManager.h"
#include "velmor/Support/ErrorHandling.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;

namespace {

/// The initialiser of an information global; LLVM requires one.
const Constant *getInfoInitializer(const GlobalVariable &Info) {
  if (!Info.hasInitializer())
    VELMOR_INTERNAL_ERROR("GV doesn't have initializer!");
  return Info.getInitializer();
}

/// The address held by an "address" information global.
uint64_t decodeAddress(const GlobalVariable &Info) {
  const Constant *Init = getInfoInitializer(Info);
  if (const auto *CS = dyn_cast<ConstantStruct>(Init)) {
    if (CS->getNumOperands() < 1)
      VELMOR_INTERNAL_ERROR("Operand is few!");
    if (!isa<ConstantInt>(CS->getOperand(0)))
      VELMOR_INTERNAL_ERROR("Cannot get absolute address.");
    return pragma::getZExtValue(CS->getOperand(0));
  }
  if (isa<ConstantAggregateZero>(Init))
    return 0;
  VELMOR_INTERNAL_ERROR("unknown Initializer");
}

/// The nine-element information structure of an "inline_asm" entry.
const ConstantStruct *getInlineAsmInfo(const GlobalVariable &Info) {
  const auto *CS = dyn_cast<ConstantStruct>(getInfoInitializer(Info));
  if (!CS)
    VELMOR_INTERNAL_ERROR("#pragma inline_asmの情報が不正");
  if (CS->getNumOperands() != 9)
    VELMOR_INTERNAL_ERROR("#pragma inline_asmの情報は9個のはず");
  return CS;
}

/// The integer element \p Idx of \p CS; \p Text is the check's text.
uint64_t getIntElement(const ConstantStruct *CS, unsigned Idx,
                       const char *Text) {
  if (!isa<ConstantInt>(CS->getOperand(Idx)))
    VELMOR_INTERNAL_ERROR(Text);
  return pragma::getZExtValue(CS->getOperand(Idx));
}

/// The information global of a found entry; an entry that designates none
/// cannot be decoded.
const GlobalVariable &requireInfo(const GlobalVariable *Info,
                                  const char *Text) {
  if (!Info)
    VELMOR_INTERNAL_ERROR(Text);
  return *Info;
}

} // end anonymous namespace

PragmaDirectiveBase::~PragmaDirectiveBase() = default;

CodeAlignDirective
PragmaDirectiveBase::getCodeAlignDirective(const Function &) const {
  return {};
}

bool PragmaDirectiveBase::hasTailCallHazardDirective(const Function &) const {
  return false;
}

bool PragmaDirectiveBase::hasTailCallHazardPragmaDirectiveForCallee(
    const Function &) const {
  return false;
}

PragmaInfoManager *
PragmaDirectiveBase::getPragmaInfoManager(const GlobalValue &GV) const {
  Module *M = const_cast<Module *>(GV.getParent());
  if (!M)
    VELMOR_INTERNAL_ERROR("logical error");
  return getOrCreatePragmaInfoManager(*M);
}

bool PragmaDirectiveBase::hasPragmaDirective(const GlobalValue &GV,
                                             const std::string &Name,
                                             GlobalVariable *&Info) const {
  return getPragmaInfoManager(GV)->get(GV, Name, Info);
}

bool PragmaDirectiveBase::hasPragmaDirective(
    const GlobalValue &GV, const std::string &Name,
    SmallVector<GlobalVariable *, 4> &Infos) const {
  return getPragmaInfoManager(GV)->get(GV, Name, Infos);
}

bool PragmaDirectiveBase::hasPragmaDirective(
    Module &M, const std::string &Name,
    SmallVector<GlobalVariable *, 4> &Infos) const {
  return getOrCreatePragmaInfoManager(M)->get(Name, Infos);
}

bool PragmaDirectiveBase::hasFunctionDirective(const Function &F,
                                               const char *Name) const {
  GlobalVariable *Info = nullptr;
  return hasPragmaDirective(F, Name, Info);
}

bool PragmaDirectiveBase::hasCalltDirective(const Function &F) const {
  return hasFunctionDirective(F, "callt");
}

bool PragmaDirectiveBase::hasInterruptDirective(const Function &F) const {
  return hasFunctionDirective(F, "interrupt");
}

bool PragmaDirectiveBase::hasEntryDirective(const Function &F) const {
  return hasFunctionDirective(F, "entry");
}

bool PragmaDirectiveBase::hasAlmhandlerDirective(const Function &F) const {
  return hasFunctionDirective(F, "almhandler");
}

bool PragmaDirectiveBase::hasCychandlerDirective(const Function &F) const {
  return hasFunctionDirective(F, "cychandler");
}

bool PragmaDirectiveBase::hasTaskDirective(const Function &F) const {
  return hasFunctionDirective(F, "task");
}

bool PragmaDirectiveBase::hasTaskExceptionDirective(const Function &F) const {
  return hasFunctionDirective(F, "taskexception");
}

bool PragmaDirectiveBase::hasInterruptBrkDirective(const Function &F) const {
  return hasFunctionDirective(F, "interrupt_brk");
}

bool PragmaDirectiveBase::hasRtosInterruptDirective(const Function &F) const {
  return hasFunctionDirective(F, "rtos_interrupt");
}

bool PragmaDirectiveBase::hasRtosTaskDirective(const Function &F) const {
  return hasFunctionDirective(F, "rtos_task");
}

bool PragmaDirectiveBase::hasInlineAsmDirective(const Function &F) const {
  return hasFunctionDirective(F, "inline_asm");
}

bool PragmaDirectiveBase::hasInterruptDirective(const Function &F,
                                                GlobalVariable *&Info) const {
  return hasPragmaDirective(F, "interrupt", Info);
}

bool PragmaDirectiveBase::hasStackProtectorDirective(
    const Function &F, GlobalVariable *&Info) const {
  return hasPragmaDirective(F, "stack_protector", Info);
}

std::string PragmaDirectiveBase::getSectionDirective(const Function &F) const {
  GlobalVariable *Info = nullptr;
  if (!hasPragmaDirective(F, "section", Info))
    return "";
  const GlobalVariable &G = requireInfo(Info, "#pragma sectionの情報が不正");
  const auto *CS = dyn_cast<ConstantStruct>(getInfoInitializer(G));
  if (!CS)
    VELMOR_INTERNAL_ERROR("#pragma sectionの情報が不正");
  if (CS->getNumOperands() != 1)
    VELMOR_INTERNAL_ERROR("#pragma sectionの情報は1個のはず");
  std::string Section;
  if (!pragma::getCharArray(CS->getOperand(0), Section))
    VELMOR_INTERNAL_ERROR("#pragma sectionの情報が不正");
  return Section;
}

bool PragmaDirectiveBase::hasAddressDirective(const GlobalVariable &GV,
                                              unsigned *Address) const {
  SmallVector<GlobalVariable *, 4> Infos;
  if (!hasPragmaDirective(GV, "address", Infos))
    return false;
  *Address = unsigned(decodeAddress(*Infos.front()));
  for (GlobalVariable *Info : makeArrayRef(Infos).drop_front())
    if (unsigned(decodeAddress(*Info)) != *Address)
      VelmorOutputErrorMessage("", 0, E40400, "address", "");
  return true;
}

bool PragmaDirectiveBase::hasAddressDirective(const GlobalVariable &GV) const {
  unsigned Address = 0;
  return hasAddressDirective(GV, &Address);
}

bool PragmaDirectiveBase::hasCfiFunctionListDirective(
    Module &M, std::set<const Function *> &Functions) const {
  SmallVector<GlobalVariable *, 4> Infos;
  if (!hasPragmaDirective(M, "CFI_function_list", Infos))
    return false;
  if (Infos.empty())
    VELMOR_INTERNAL_ERROR("pragma directives empty");
  for (GlobalVariable *Info : Infos) {
    const Constant *Init = getInfoInitializer(*Info);
    if (isa<ConstantAggregateZero>(Init))
      continue;
    const auto *CS = dyn_cast<ConstantStruct>(Init);
    if (!CS || CS->getNumOperands() != 1)
      VELMOR_INTERNAL_ERROR("unknown Initializer");
    const Constant *List = CS->getOperand(0);
    // An empty or all-null list is a zero aggregate in LLVM 14.
    if (isa<ConstantAggregateZero>(List) && List->getType()->isArrayTy())
      continue;
    if (!isa<ConstantArray>(List))
      VELMOR_INTERNAL_ERROR("unknown Initializer");
    for (const Use &Elt : List->operands()) {
      const auto *CE = dyn_cast<ConstantExpr>(Elt.get());
      if (!CE || CE->getOpcode() != Instruction::BitCast ||
          !isa<Function>(CE->getOperand(0)))
        VELMOR_INTERNAL_ERROR("unknown Initializer");
      Functions.insert(cast<Function>(CE->getOperand(0)));
    }
  }
  return true;
}

bool PragmaDirectiveBase::hasInlineAsmDirective(const Function &F,
                                                std::string *Path,
                                                unsigned *Offset) const {
  GlobalVariable *Info = nullptr;
  if (!hasPragmaDirective(F, "inline_asm", Info))
    return false;
  const GlobalVariable &G = requireInfo(Info, "Initializer is null!");
  const ConstantStruct *CS = pragma::getEntryStruct(G, 2);
  *Path = pragma::getStringValue(CS->getOperand(0));
  if (Path->empty())
    VELMOR_INTERNAL_ERROR("Cannot get asl file path.");
  *Offset = unsigned(getIntElement(CS, 1, "Cannot get offset value."));
  return true;
}

bool PragmaDirectiveBase::hasInlineAsmDirectiveWithClobbers(
    const Function &F, unsigned long &GPRMask, unsigned &SpecialMask) const {
  GlobalVariable *Info = nullptr;
  if (!hasPragmaDirective(F, "inline_asm", Info))
    return false;
  const ConstantStruct *CS = getInlineAsmInfo(
      requireInfo(Info, "#pragma inline_asmの情報が不正"));
  if (!getIntElement(CS, 2, "#pragma inline_asmの情報が不正"))
    return false;
  GPRMask = getIntElement(CS, 3,
                          "#pragma inline_asm(汎用レジスタのclobbers)の情報が不正");
  SpecialMask = unsigned(getIntElement(
      CS, 4, "#pragma inline_asm(特殊レジスタのclobbers)の情報が不正"));
  return true;
}

bool PragmaDirectiveBase::hasInlineAsmDirectiveWithUniformX(
    const Function &F, unsigned &Count,
    std::vector<unsigned> &Immediates) const {
  if (!Immediates.empty())
    VELMOR_INTERNAL_ERROR("Not supposed.");
  GlobalVariable *Info = nullptr;
  if (!hasPragmaDirective(F, "inline_asm", Info))
    return false;
  const char *Bad = "#pragma inline_asmの情報が不正";
  const ConstantStruct *CS = getInlineAsmInfo(requireInfo(Info, Bad));
  if (!getIntElement(CS, 5, Bad))
    return false;
  Count = unsigned(getIntElement(CS, 6, Bad));
  if (!getIntElement(CS, 7, Bad))
    return true;
  const Constant *List = CS->getOperand(8);
  if (isa<ConstantAggregateZero>(List)) {
    Immediates.push_back(0);
    return true;
  }
  if (const auto *CDS = dyn_cast<ConstantDataSequential>(List)) {
    if (!CDS->getElementType()->isIntegerTy() || !List->getType()->isArrayTy())
      VELMOR_INTERNAL_ERROR(Bad);
    for (unsigned I = 0, E = CDS->getNumElements(); I != E; ++I)
      Immediates.push_back(unsigned(CDS->getElementAsInteger(I)));
    return true;
  }
  if (!isa<ConstantArray>(List))
    VELMOR_INTERNAL_ERROR(Bad);
  for (const Use &Elt : List->operands()) {
    if (!isa<ConstantInt>(Elt.get()))
      VELMOR_INTERNAL_ERROR(Bad);
    Immediates.push_back(unsigned(pragma::getZExtValue(cast<Constant>(Elt.get()))));
  }
  return true;
}
