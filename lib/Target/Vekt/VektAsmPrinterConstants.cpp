//===- VektAsmPrinterConstants.cpp - Vekt constants and zero fill ---------===//
//
// Every 64-bit value is written as two 32-bit words, low word first when the
// current data section is little-endian; numbers are hexadecimal.
//
//===----------------------------------------------------------------------===//

#include "VektAsmPrinter.h"
#include "VektNumberFormat.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instruction.h"
#include "llvm/Support/Format.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

/// Most characters of one quoted run of a string.
static const unsigned MaxQuotedRun = 254;
/// Most hexadecimal values on one line of a string.
static const unsigned MaxHexValuesPerLine = 16;

void VektAsmPrinter::EmitZeros(uint64_t Count) {
  if (!Count)
    return;
  unsigned PerLine = getEmitElementNums(Int8Ty);
  O << TAI->Data8bitsDirective;
  for (uint64_t I = 0; I != Count; ++I) {
    if (I) {
      if (I % PerLine == 0)
        O << '\n' << TAI->Data8bitsDirective;
      else
        O << ',';
    }
    velmor::Vekt::printHexValue(0, 2, O);
  }
  O << '\n';
}

void VektAsmPrinter::EmitString(const ConstantDataSequential *A) const {
  enum { Start, Quoted, Hex } State = Start;
  unsigned RunLength = 0, HexOnLine = 0;
  const char *Dir = TAI->Data8bitsDirective;
  for (unsigned I = 0, E = A->getNumElements(); I != E; ++I) {
    unsigned char C = uint8_t(A->getElementAsInteger(I));
    if (C >= 0x20 && C <= 0x7E && C != '"' && C != '\\') {
      if (State == Hex) {
        O << '\n' << Dir << '"';
        RunLength = 0;
      } else if (State == Start) {
        O << Dir << '"';
        RunLength = 0;
      } else if (RunLength == MaxQuotedRun) {
        O << "\"\n" << Dir << '"';
        RunLength = 0;
      }
      O << C;
      ++RunLength;
      State = Quoted;
      continue;
    }
    if (State == Quoted) {
      O << "\"\n" << Dir;
      HexOnLine = 0;
    } else if (State == Start) {
      O << Dir;
      HexOnLine = 0;
    } else if (HexOnLine == MaxHexValuesPerLine) {
      O << '\n' << Dir;
      HexOnLine = 0;
    } else {
      O << ',';
    }
    velmor::Vekt::printHexValue(C, 2, O);
    ++HexOnLine;
    State = Hex;
  }
  if (State == Quoted)
    O << '"';
  O << '\n';
}

/// Writes the two words of a 64-bit value in the order of the section.
static void printWords(raw_ostream &O, uint64_t V, bool Little) {
  uint32_t Lo = uint32_t(V), Hi = uint32_t(V >> 32);
  velmor::Vekt::printHexValue(Little ? Lo : Hi, 8, O);
  O << ',';
  velmor::Vekt::printHexValue(Little ? Hi : Lo, 8, O);
}

void VektAsmPrinter::EmitConstantValueOnly(const Constant *C) {
  Type *Ty = C->getType();
  if (C->isNullValue() || isa<UndefValue>(C)) {
    if (Ty->isDoubleTy() || Ty->isIntegerTy(64)) {
      printWords(O, 0, true);
    } else if (Ty->isFloatTy() || Ty->isPointerTy()) {
      velmor::Vekt::printHexValue(0, 8, O);
    } else if (Ty->isIntegerTy()) {
      velmor::Vekt::printHexValue(0, (Ty->getIntegerBitWidth() + 3) / 4, O);
    } else {
      VELMOR_INTERNAL_ERROR("Can't handle printing this type of thing");
    }
    return;
  }
  if (const auto *CI = dyn_cast<ConstantInt>(C)) {
    unsigned Bits = CI->getBitWidth();
    if (Bits == 64)
      printWords(O, CI->getZExtValue(), CurrentDataSectionIsLittleEndian);
    else
      velmor::Vekt::printHexValue(unsigned(CI->getZExtValue()), (Bits + 3) / 4, O);
    return;
  }
  if (const auto *CFP = dyn_cast<ConstantFP>(C)) {
    uint64_t Bits = CFP->getValueAPF().bitcastToAPInt().getZExtValue();
    if (Ty->isDoubleTy())
      printWords(O, Bits, CurrentDataSectionIsLittleEndian);
    else if (Ty->isFloatTy())
      velmor::Vekt::printHexValue(unsigned(Bits), 8, O);
    else if (Ty->isBFloatTy())
      velmor::Vekt::printHexValue(unsigned(Bits), 4, O);
    else
      VELMOR_INTERNAL_ERROR("Floating point constant type not handled");
    return;
  }
  if (const auto *CE = dyn_cast<ConstantExpr>(C)) {
    if ((CE->getOpcode() == Instruction::PtrToInt ||
         CE->getOpcode() == Instruction::Trunc) &&
        Ty->isIntegerTy() &&
        DL->getTypeAllocSize(Ty) <
            DL->getTypeAllocSize(CE->getOperand(0)->getType())) {
      O << '(';
      AsmPrinter::EmitConstantValueOnly(CE->getOperand(0));
      O << ')';
      switch (DL->getTypeAllocSize(Ty)) {
      case 1:
        O << " & 0FFH";
        return;
      case 2:
        O << " & 0FFFFH";
        return;
      default:
        VELMOR_INTERNAL_ERROR("unexpected constant");
      }
    }
  }
  if (const auto *GV = dyn_cast<GlobalVariable>(C)) {
    if (isSectionAddressGlobal(*GV)) {
      printSectionAddressGlobal(GV);
      return;
    }
  }
  AsmPrinter::EmitConstantValueOnly(C);
}

void VektAsmPrinter::EmitConstantArray(const Constant *A) {
  auto *ATy = dyn_cast<ArrayType>(A->getType());
  if (!ATy)
    VELMOR_INTERNAL_ERROR("配列型のはず");
  Type *ElemTy = ATy->getElementType();
  unsigned N = getEmitElementNums(ElemTy);
  auto Flush = [&](std::vector<const Constant *> &List) {
    if (List.empty())
      return;
    if (ElemTy->isDoubleTy())
      printDataDirective(Type::getInt64Ty(ElemTy->getContext()));
    else if (ElemTy->isFloatTy())
      printDataDirective(Type::getInt32Ty(ElemTy->getContext()));
    else if (ElemTy->isBFloatTy())
      printDataDirective(Type::getInt16Ty(ElemTy->getContext()));
    else
      printDataDirective(ElemTy);
    EmitConstantListValueOnly(List);
    List.clear();
  };
  std::vector<const Constant *> Collected;
  for (unsigned I = 0, E = ATy->getNumElements(); I != E; ++I) {
    const Constant *Elem = A->getAggregateElement(I);
    if (N && isImmediate(Elem)) {
      Collected.push_back(Elem);
      if (Collected.size() == N)
        Flush(Collected);
      continue;
    }
    Flush(Collected);
    EmitGlobalConstant(Elem, false);
  }
  Flush(Collected);
}

void VektAsmPrinter::EmitGlobalConstant(const Constant *C, bool Packed) {
  Type *Ty = C->getType();
  uint64_t Size =
      Packed ? DL->getTypeStoreSize(Ty) : DL->getTypeAllocSize(Ty);

  if (C->isNullValue() || isa<UndefValue>(C)) {
    if (Ty->isIntegerTy()) {
      printDataDirective(Ty);
      EmitConstantValueOnly(C);
      O << '\n';
    } else if (Ty->isFloatTy() || Ty->isDoubleTy() || Ty->isPointerTy()) {
      O << "\t\t.lword\t";
      EmitConstantValueOnly(C);
      O << '\n';
    } else {
      EmitZeros(Size);
    }
    return;
  }
  if (const auto *CDA = dyn_cast<ConstantDataArray>(C)) {
    if (CDA->isString()) {
      EmitString(CDA);
      return;
    }
    EmitConstantArray(CDA);
    return;
  }
  if (isa<ConstantArray>(C)) {
    EmitConstantArray(C);
    return;
  }
  if (const auto *CFP = dyn_cast<ConstantFP>(C)) {
    std::string Value;
    raw_string_ostream VS(Value);
    if (Ty->isDoubleTy()) {
      VS << format("%g", CFP->getValueAPF().convertToDouble());
      uint64_t Bits = CFP->getValueAPF().bitcastToAPInt().getZExtValue();
      bool Little = CurrentDataSectionIsLittleEndian;
      uint32_t Words[2] = {uint32_t(Bits), uint32_t(Bits >> 32)};
      for (unsigned I = 0; I != 2; ++I) {
        bool Low = Little ? I == 0 : I == 1;
        O << "\t\t.lword\t";
        velmor::Vekt::printHexValue(Low ? Words[0] : Words[1], 8, O);
        O << '\t' << TAI->CommentString
          << (Low ? " double least significant word "
                  : " double most significant word ")
          << VS.str() << '\n';
      }
      return;
    }
    if (Ty->isFloatTy()) {
      VS << format("%g", double(CFP->getValueAPF().convertToFloat()));
      O << "\t\t.lword\t";
      velmor::Vekt::printHexValue(
          unsigned(CFP->getValueAPF().bitcastToAPInt().getZExtValue()), 8, O);
      O << '\t' << TAI->CommentString << " float " << VS.str() << '\n';
      return;
    }
    if (Ty->isBFloatTy()) {
      // A bfloat16 value is 16-bit data: its pattern.
      VS << format("%g", double(CFP->getValueAPF().convertToFloat()));
      O << "\t\t.word\t";
      velmor::Vekt::printHexValue(
          unsigned(CFP->getValueAPF().bitcastToAPInt().getZExtValue()), 4, O);
      O << '\t' << TAI->CommentString << " bfloat16 " << VS.str() << '\n';
      return;
    }
    VELMOR_INTERNAL_ERROR("Floating point constant type not handled");
  }
  if (Ty->isIntegerTy(64)) {
    O << "\t\t.lword\t";
    bool Little = CurrentDataSectionIsLittleEndian;
    if (const auto *CI = dyn_cast<ConstantInt>(C)) {
      printWords(O, CI->getZExtValue(), Little);
    } else if (const auto *CE = dyn_cast<ConstantExpr>(C)) {
      const Constant *V = CE->getOperand(0);
      if (CE->getOpcode() == Instruction::ZExt) {
        if (!Little)
          O << "00000000H,";
        EmitConstantValueOnly(V);
        if (Little)
          O << ",00000000H";
      } else if (CE->getOpcode() == Instruction::SExt) {
        if (Little) {
          EmitConstantValueOnly(V);
          O << ',';
          EmitConstantValueOnly(V);
          O << ">>31";
        } else {
          EmitConstantValueOnly(V);
          O << ">>31,";
          EmitConstantValueOnly(V);
        }
      } else {
        VELMOR_INTERNAL_ERROR("Can't handle printing this type of thing");
      }
    } else {
      VELMOR_INTERNAL_ERROR("Can't handle printing this type of thing");
    }
    O << '\n';
    return;
  }
  AsmPrinter::EmitGlobalConstant(C, Packed);
}
