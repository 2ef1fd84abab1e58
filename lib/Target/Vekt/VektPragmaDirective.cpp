//===- VektPragmaDirective.cpp - The Vekt #pragma directives ---------------===//

#include "VektPragmaDirective.h"

#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Attributes.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;

namespace {

/// The initializer of a directive global; a record must have one.
const Constant &recordInitializer(const GlobalVariable &Info) {
  if (!Info.hasInitializer())
    VELMOR_INTERNAL_ERROR("GV doesn't have initializer!");
  return *Info.getInitializer();
}

/// The operands of a record of \p NumOperands integers, or null for a zero
/// record when \p ZeroAllowed.
const ConstantStruct *recordOperands(const GlobalVariable &Info,
                                     unsigned NumOperands, bool ZeroAllowed) {
  const Constant &Init = recordInitializer(Info);
  if (ZeroAllowed && isa<ConstantAggregateZero>(Init))
    return nullptr;
  const auto *CS = dyn_cast<ConstantStruct>(&Init);
  if (!CS)
    VELMOR_INTERNAL_ERROR("pragma情報のInitializerが不正");
  if (CS->getNumOperands() != NumOperands)
    VELMOR_INTERNAL_ERROR("pragma情報のオペランド数が不正");
  for (const Use &Op : CS->operands())
    if (!isa<ConstantInt>(Op))
      VELMOR_INTERNAL_ERROR("pragma情報のオペランド形式が不正");
  return CS;
}

const APInt &operandValue(const ConstantStruct *CS, unsigned I) {
  const APInt &V = cast<ConstantInt>(CS->getOperand(I))->getValue();
  if (V.getActiveBits() > 64)
    VELMOR_INTERNAL_ERROR("Too many bits for uint64_t");
  return V;
}

uint64_t unsignedOperand(const ConstantStruct *CS, unsigned I) {
  return operandValue(CS, I).getZExtValue();
}

bool flagOperand(const ConstantStruct *CS, unsigned I) {
  return !cast<ConstantInt>(CS->getOperand(I))->isZero();
}

/// The register suffixes of operands \p Begin to \p End, up to the first 0.
void registerList(const ConstantStruct *CS, unsigned Begin, unsigned End,
                  SmallVectorImpl<unsigned> &Registers) {
  for (unsigned I = Begin; I != End; ++I) {
    unsigned Suffix = unsigned(unsignedOperand(CS, I));
    if (Suffix == 0)
      return;
    Registers.push_back(Suffix);
  }
}

/// Decodes every record of \p Infos, compares the later ones with the first
/// and reports each that differs under \p Name.
template <typename Directive>
void checkRecordsAgree(const SmallVectorImpl<GlobalVariable *> &Infos,
                       const char *Name) {
  if (Infos.empty())
    VELMOR_INTERNAL_ERROR("pragma directives empty");
  Directive First(*Infos.front());
  for (unsigned I = 1, E = Infos.size(); I != E; ++I)
    if (Directive(*Infos[I]) != First)
      VelmorOutputErrorMessage("", 0, E40400, Name, "");
}

} // end anonymous namespace

VektInterruptDirective::VektInterruptDirective(const GlobalVariable &Info) {
  const ConstantStruct *CS = recordOperands(Info, 12, /*ZeroAllowed=*/true);
  if (!CS)
    return;
  HasVector = flagOperand(CS, 0);
  Vector = unsigned(unsignedOperand(CS, 1));
  FastInterrupt = flagOperand(CS, 2);
  RestrictRegisters = flagOperand(CS, 3);
  EnableInterrupt = flagOperand(CS, 4);
  OsInterrupt = flagOperand(CS, 5);
  SuppressVector = flagOperand(CS, 6);
  Operand7 = flagOperand(CS, 7);
  SaveAccumulator = flagOperand(CS, 8);
  SaveRegisterBank = flagOperand(CS, 9);
  RegisterBank = unsigned(unsignedOperand(CS, 10));
  SaveAnguStatus = flagOperand(CS, 11);
}

VektInterruptDirective::~VektInterruptDirective() = default;

VektOscallDirective::VektOscallDirective(const GlobalVariable &Info) {
  const ConstantStruct *CS = recordOperands(Info, 8, /*ZeroAllowed=*/true);
  if (!CS)
    return;
  ServiceCallId = unsigned(unsignedOperand(CS, 0));
  uint64_t Int = unsignedOperand(CS, 1);
  int64_t Code = operandValue(CS, 2).getSExtValue();
  if (Int > 255)
    VELMOR_INTERNAL_ERROR("#pragma oscall のINT番号の範囲は 0～255 である");
  if (Code < -1 || Code > 65535)
    VELMOR_INTERNAL_ERROR(
        "#pragma oscall の機能コードの範囲は0～65535もしくは(-1)である");
  IntNumber = unsigned(Int);
  FunctionCode = int(Code);
  registerList(CS, 3, 8, Registers);
}

VektOscallDirective::~VektOscallDirective() = default;

bool VektOscallDirective::operator==(const VektOscallDirective &O) const {
  return ServiceCallId == O.ServiceCallId && IntNumber == O.IntNumber &&
         FunctionCode == O.FunctionCode && Registers == O.Registers;
}

VektOsparameterDirective::VektOsparameterDirective(const GlobalVariable &Info) {
  const ConstantStruct *CS = recordOperands(Info, 6, /*ZeroAllowed=*/false);
  ParameterId = unsigned(unsignedOperand(CS, 0));
  registerList(CS, 1, 6, Registers);
}

VektOsparameterDirective::~VektOsparameterDirective() = default;

bool VektOsparameterDirective::operator==(
    const VektOsparameterDirective &O) const {
  return ParameterId == O.ParameterId && Registers == O.Registers;
}

VektPragmaDirectiveBase::~VektPragmaDirectiveBase() = default;

bool VektPragmaDirectiveBase::hasInterruptOsDirective(const Function &F) const {
  GlobalVariable *Info = nullptr;
  if (!hasInterruptDirective(F, Info))
    return false;
  if (!Info)
    VELMOR_INTERNAL_ERROR("There is not pragma information.");
  return VektInterruptDirective(*Info).isOsInterrupt();
}

bool VektPragmaDirectiveBase::hasOscallDirective(const Function &F,
                                                 GlobalVariable *&Info) const {
  SmallVector<GlobalVariable *, 4> Infos;
  GlobalVariable *First = nullptr;
  if (!hasPragmaDirective(F, "oscall", First))
    return false;
  hasPragmaDirective(F, "oscall", Infos);
  checkRecordsAgree<VektOscallDirective>(Infos, "oscall");
  Info = Infos.front();
  return true;
}

bool VektPragmaDirectiveBase::hasOsparameterDirective(
    const Function &F, GlobalVariable *&Info) const {
  SmallVector<GlobalVariable *, 4> Infos;
  GlobalVariable *First = nullptr;
  if (!hasPragmaDirective(F, "osparameter", First))
    return false;
  hasPragmaDirective(F, "osparameter", Infos);
  checkRecordsAgree<VektOsparameterDirective>(Infos, "osparameter");
  Info = Infos.front();
  return true;
}

bool VektPragmaDirectiveBase::hasOscallDirectiveSpecifiedDirectly(
    const Function &F) const {
  GlobalVariable *Info = nullptr;
  if (!hasOscallDirective(F, Info))
    return false;
  if (hasTaskDirective(F) || hasTaskExceptionDirective(F))
    return false;
  return !hasInterruptOsDirective(F);
}

bool VektPragmaDirectiveBase::hasStacksizeDirective(Module &M, unsigned &SI,
                                                    unsigned &SU) const {
  SmallVector<GlobalVariable *, 4> Infos;
  if (!hasPragmaDirective(M, "stacksize", Infos))
    return false;
  SI = 0;
  SU = 0;
  if (Infos.empty())
    VELMOR_INTERNAL_ERROR("pragma情報のリストが正しく設定されていない。");
  // Adds \p Size to \p Sum in 32 bits; a wrapped sum is reported and kept.
  auto Add = [](unsigned &Sum, uint64_t Size, const char *Section) {
    unsigned Old = Sum;
    Sum += unsigned(Size);
    if (Sum < Old)
      VelmorOutputErrorMessage("", 0, E44003, Section, "");
  };
  for (auto It = Infos.rbegin(), E = Infos.rend(); It != E; ++It) {
    const Constant &Init = recordInitializer(**It);
    const auto *CS = dyn_cast<ConstantStruct>(&Init);
    if (!CS)
      VELMOR_INTERNAL_ERROR("これはConstantStructのはず");
    if (CS->getNumOperands() != 2)
      VELMOR_INTERNAL_ERROR("必ず2である");
    for (const Use &Op : CS->operands())
      if (!isa<ConstantInt>(Op))
        VELMOR_INTERNAL_ERROR("pragma情報のオペランド形式が不正");
    Add(SI, unsignedOperand(CS, 0), "SI");
    Add(SU, unsignedOperand(CS, 1), "SU");
  }
  return true;
}

uint64_t VektPragmaDirectiveBase::getInstAlignDirective(const Function &F) const {
  // A function without record asks for no alignment.
  GlobalVariable *Info = nullptr;
  if (!hasPragmaDirective(F, "instalign", Info))
    return 0;
  if (!Info)
    VELMOR_INTERNAL_ERROR("There is not pragma information.");
  const Constant &Init = recordInitializer(*Info);
  uint64_t Index = 0;
  if (!isa<ConstantAggregateZero>(Init)) {
    const auto *CS = dyn_cast<ConstantStruct>(&Init);
    if (!CS || CS->getNumOperands() < 1 || !isa<ConstantInt>(CS->getOperand(0)))
      VELMOR_INTERNAL_ERROR("pragma情報のオペランド形式が不正");
    Index = unsignedOperand(CS, 0);
  }
  static const struct {
    uint64_t Alignment;
    uint64_t Variant;
  } Table[] = {{0, 0}, {4, 1}, {4, 2}, {4, 3}, {8, 1}, {8, 2}, {8, 3}};
  if (Index >= array_lengthof(Table))
    VELMOR_INTERNAL_ERROR("Illegal enum value of code align pragma.");
  return Table[Index].Variant << 32 | Table[Index].Alignment;
}

CodeAlignDirective
VektPragmaDirectiveBase::getCodeAlignDirective(const Function &F) const {
  // The variant of the instalign pragma is the site: 1 function entries,
  // 2 also loop headers, 3 also innermost loop headers.
  uint64_t Request = getInstAlignDirective(F);
  return {unsigned(Request & 0xffffffff), CodeAlign::Site(Request >> 32)};
}

bool VektPragmaDirectiveBase::hasTailCallHazardDirective(
    const Function &F) const {
  return hasInterruptDirective(F) || hasTaskDirective(F) ||
         hasTaskExceptionDirective(F);
}

bool VektPragmaDirectiveBase::hasTailCallHazardPragmaDirectiveForCallee(
    const Function &F) const {
  GlobalVariable *Info = nullptr;
  return F.hasFnAttribute("velmor-inlineasm") || hasOscallDirective(F, Info) ||
         hasOsparameterDirective(F, Info);
}
