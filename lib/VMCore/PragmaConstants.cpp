//===- PragmaConstants.cpp - Reading constants of pragma globals ----------===//

#include "PragmaConstants.h"
#include "velmor/Support/ErrorHandling.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"

using namespace llvm;

bool velmor::pragma::getCharArray(const Constant *C, std::string &Out) {
  auto *ATy = dyn_cast<ArrayType>(C->getType());
  if (!ATy || !ATy->getElementType()->isIntegerTy(8))
    return false;
  if (auto *CDS = dyn_cast<ConstantDataSequential>(C)) {
    StringRef Raw = CDS->getRawDataValues();
    Out.append(Raw.begin(), Raw.end());
    return true;
  }
  if (isa<ConstantAggregateZero>(C)) {
    Out.append(ATy->getNumElements(), '\0');
    return true;
  }
  if (auto *CA = dyn_cast<ConstantArray>(C)) {
    std::string Chars;
    for (const Use &Op : CA->operands()) {
      auto *CI = dyn_cast<ConstantInt>(Op.get());
      if (!CI)
        return false;
      Chars.push_back(char(CI->getZExtValue()));
    }
    Out += Chars;
    return true;
  }
  return false;
}

std::string velmor::pragma::getStringValue(const Constant *C) {
  uint64_t Offset = 0;
  if (auto *CE = dyn_cast<ConstantExpr>(C)) {
    if (CE->getOpcode() != Instruction::GetElementPtr ||
        CE->getNumOperands() != 3)
      return "";
    auto *Zero = dyn_cast<ConstantInt>(CE->getOperand(1));
    auto *Index = dyn_cast<ConstantInt>(CE->getOperand(2));
    if (!Zero || !Zero->isZero() || !Index)
      return "";
    Offset = Index->getZExtValue();
    C = CE->getOperand(0);
  }
  auto *GV = dyn_cast<GlobalVariable>(C);
  if (!GV || !GV->hasInitializer())
    return "";
  std::string Chars;
  if (!getCharArray(GV->getInitializer(), Chars) || Offset >= Chars.size())
    return "";
  std::string Result = Chars.substr(Offset);
  return Result.substr(0, Result.find('\0'));
}

GlobalVariable *velmor::pragma::getDesignatedGlobal(Value *Elt) {
  if (!Elt)
    return nullptr;
  unsigned Opcode = 0;
  if (auto *CE = dyn_cast<ConstantExpr>(Elt))
    Opcode = CE->getOpcode();
  else if (auto *I = dyn_cast<Instruction>(Elt))
    Opcode = I->getOpcode();
  if (Opcode == Instruction::BitCast || Opcode == Instruction::GetElementPtr) {
    auto *U = cast<User>(Elt);
    if (U->getNumOperands() == 0)
      VELMOR_INTERNAL_ERROR("Operand is few!");
    Elt = U->getOperand(0);
  }
  return dyn_cast<GlobalVariable>(Elt);
}

const ConstantStruct *
velmor::pragma::getEntryStruct(const GlobalVariable &GV, unsigned MinOps) {
  const auto *CS = GV.hasInitializer()
                       ? dyn_cast<ConstantStruct>(GV.getInitializer())
                       : nullptr;
  if (!CS)
    VELMOR_INTERNAL_ERROR("Initializer is null!");
  if (CS->getNumOperands() < MinOps)
    VELMOR_INTERNAL_ERROR("Operand is few!");
  return CS;
}

uint64_t velmor::pragma::getZExtValue(const Constant *C) {
  const auto *CI = cast<ConstantInt>(C);
  if (CI->getValue().getActiveBits() > 64)
    VELMOR_INTERNAL_ERROR("Too many bits for uint64");
  return CI->getZExtValue();
}
