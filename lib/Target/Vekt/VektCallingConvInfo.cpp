//===- VektCallingConvInfo.cpp - Places of arguments and results -----------===//

#include "VektCallingConvInfo.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektRegisterInfo.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/ValueTypes.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/Support/MathExtras.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;
using namespace velmor;

VektCallingConvInfo::ArgTypeInfo::ArgTypeInfo(Type *Ty, bool ByVal,
                                              const DataLayout &DL)
    : PassedValueTypeInfo(Ty->isPointerTy()
                              ? MVT(MVT::i32)
                              : EVT::getEVT(Ty, /*HandleUnknown=*/true)
                                    .getSimpleVT()),
      ByValAggregate(ByVal) {
  if (ValueType == MVT::isVoid)
    VELMOR_INTERNAL_ERROR("void型の引数はないはず");
  if (ByVal) {
    Type *Pointee = cast<PointerType>(Ty)->getPointerElementType();
    Alignment = DL.getABITypeAlign(Pointee).value();
    Size = alignTo(DL.getTypeAllocSize(Pointee), Alignment);
  } else {
    if (ValueType == MVT::Other)
      VELMOR_INTERNAL_ERROR("Not supposed.");
    Size = ValueType.getSizeInBits() / 8;
    Alignment = DL.getABITypeAlign(Ty->getScalarType()).value();
  }
  if (Alignment != 1 && Alignment != 2 && Alignment != 4)
    VELMOR_INTERNAL_ERROR("引数のアライメントが1,2,4以外でいいのか？");
}

unsigned VektCallingConvInfo::ArgPlaceInfo::getOffset() const {
  if (Kind != InMemory && Kind != ByValCopyInMemory)
    VELMOR_INTERNAL_ERROR("オフセットを得るのはメモリの場合だけにして");
  return Offset;
}

VektCallingConvInfo::VektCallingConvInfo(const ReturnValueTypeInfo &Ret,
                                         ArrayRef<ArgTypeInfo> Args,
                                         bool IsVarArg, unsigned NumFixedArgs,
                                         bool HasPragma,
                                         ArrayRef<unsigned> PragmaRegs)
    : PragmaRegisters(HasPragma) {
  if (!IsVarArg && NumFixedArgs != Args.size())
    VELMOR_INTERNAL_ERROR(
        "可変個引数を持つ関数でないなら、numFixedArgsが引数の数のはず");
  if (HasPragma) {
    if (Ret.ThroughMemory)
      VELMOR_INTERNAL_ERROR("#pragmaで指定した関数は構造体を返すことはできない");
    if (Ret.ValueType == MVT::i64 || Ret.ValueType == MVT::f64)
      VELMOR_INTERNAL_ERROR("#pragmaで指定した関数はレジスタ2つの戻り値は不可");
    if (IsVarArg)
      VELMOR_INTERNAL_ERROR("#pragmaで指定した関数は可変個引数を使えない");
    if (PragmaRegs.size() != Args.size())
      VELMOR_INTERNAL_ERROR(
          "#pragmaで指定した関数の引数のレジスタ数が間違っている");
    for (unsigned Suffix : PragmaRegs)
      ArgRegisters.push_back(VektRegisterInfo::suffix2GPReg(Suffix));
  } else {
    ArgRegisters = {velmor::Vekt::R1, velmor::Vekt::R2, velmor::Vekt::R3, velmor::Vekt::R4};
  }
  setReturnValuePlace(Ret);
  setArgPlaces(Args, IsVarArg, NumFixedArgs, Ret.ThroughMemory);
}

void VektCallingConvInfo::setReturnValuePlace(const ReturnValueTypeInfo &Ret) {
  if (Ret.ThroughMemory) {
    if (Ret.ValueType != MVT::isVoid)
      VELMOR_INTERNAL_ERROR(
          "LLVMでは戻り値をメモリ渡しする関数にvoid型を設定するはず");
    ReturnValuePlace = ReturnInMemory;
    return;
  }
  // A _Bool (i1) travels like a char: LLVM widens it to a register.
  switch (Ret.ValueType.SimpleTy) {
  case MVT::i1:
  case MVT::i8:
  case MVT::i16:
  case MVT::bf16:
  case MVT::i32:
  case MVT::f32:
    ReturnValuePlace = ReturnInR1;
    return;
  case MVT::i64:
  case MVT::f64:
    ReturnValuePlace = ReturnInR1R2;
    return;
  case MVT::isVoid:
    ReturnValuePlace = ReturnNone;
    return;
  case MVT::Other:
    switch (Ret.AggregateSize) {
    case 4:
      ReturnValuePlace = ReturnInR1;
      return;
    case 8:
      ReturnValuePlace = ReturnInR1R2;
      return;
    case 12:
      ReturnValuePlace = ReturnInR1ToR3;
      return;
    case 16:
      ReturnValuePlace = ReturnInR1ToR4;
      return;
    default:
      break;
    }
    break;
  default:
    break;
  }
  VELMOR_INTERNAL_ERROR("戻り値の型が変");
}

void VektCallingConvInfo::setArgPlaces(ArrayRef<ArgTypeInfo> Args,
                                       bool IsVarArg, unsigned NumFixedArgs,
                                       bool ThroughMemory) {
  unsigned RegIndex = 0;
  unsigned First = 0;
  if (ThroughMemory && !Args.empty()) {
    if (Args[0].ValueType != MVT::i32)
      VELMOR_INTERNAL_ERROR("構造体用ダミー引数はi32型のはず");
    ArgPlaceInfo Dummy;
    Dummy.Kind = DummyStructReturn;
    ArgPlaces.push_back(Dummy);
    First = 1;
  }
  bool VariadicRule = IsVarArg && First < NumFixedArgs;
  for (unsigned I = First, E = Args.size(); I != E; ++I) {
    bool LastFixedOrVariadic = VariadicRule && I + 1 >= NumFixedArgs;
    bool Variadic = VariadicRule && I >= NumFixedArgs;
    setOneArgPlace(Args[I], LastFixedOrVariadic, Variadic, RegIndex);
  }
}

void VektCallingConvInfo::setOneArgPlace(const ArgTypeInfo &Arg,
                                         bool LastFixedOrVariadic,
                                         bool Variadic, unsigned &RegIndex) {
  MVT VT = Arg.ValueType;
  if (PragmaRegisters) {
    if (Arg.ByValAggregate)
      VELMOR_INTERNAL_ERROR("#pramgaで指定した関数の引数は構造体を使えない");
    if (VT != MVT::i8 && VT != MVT::i16 && VT != MVT::i32 && VT != MVT::f32)
      VELMOR_INTERNAL_ERROR(
          "#pramgaで指定した関数の引数は32bit以下のスカラー型のみ");
  }

  ArgPlaceInfo Place;
  if (Arg.ByValAggregate) {
    if (VT != MVT::i32)
      VELMOR_INTERNAL_ERROR("ポインタなのでi32型のはず");
    Place.Kind = ByValCopyInMemory;
  } else {
    if (!LastFixedOrVariadic && !VT.isVector()) {
      unsigned Needed;
      switch (VT.SimpleTy) {
      case MVT::i1:
      case MVT::i8:
      case MVT::i16:
      case MVT::bf16:
      case MVT::i32:
      case MVT::f32:
        Needed = 1;
        break;
      case MVT::i64:
      case MVT::f64:
        Needed = 2;
        break;
      default:
        VELMOR_INTERNAL_ERROR("引数の型が変");
      }
      if (RegIndex + Needed <= ArgRegisters.size()) {
        Place.Kind = InRegisters;
        for (unsigned N = 0; N != Needed; ++N)
          Place.Registers.push_back(ArgRegisters[RegIndex + N]);
        RegIndex += Needed;
        ArgPlaces.push_back(Place);
        return;
      }
    }
    Place.Kind = InMemory;
  }

  unsigned Alignment = Variadic ? 4 : Arg.Alignment;
  if (Alignment == 0)
    VELMOR_INTERNAL_ERROR("alignmentが0です！");
  Place.Size = Arg.Size;
  Place.Offset = alignTo(ArgAreaSize, Alignment);
  ArgAreaSize = Place.Offset + Place.Size;
  ArgPlaces.push_back(Place);
}

void VektCallingConvInfo::dump(const TargetRegisterInfo &TRI) const {
  static const char *const ReturnPlaceNames[] = {
      "R1", "R1 R2", "R1 R2 R3", "R1 R2 R3 R4", "Memory", "なし(void)"};
  raw_ostream &OS = errs();
  if (ReturnValuePlace > ReturnNone)
    VELMOR_INTERNAL_ERROR("ここには来ないはず");
  OS << "戻り値の返却場所 : " << ReturnPlaceNames[ReturnValuePlace] << '\n';
  OS << "引数の渡し場所 : ";
  if (ArgPlaces.empty()) {
    OS << "なし(void)\n";
  } else {
    OS << '\n';
    for (unsigned I = 0, E = ArgPlaces.size(); I != E; ++I) {
      const ArgPlaceInfo &P = ArgPlaces[I];
      OS << "  引数[" << I << "] : ";
      switch (P.Kind) {
      case InRegisters:
        for (unsigned R : P.Registers)
          OS << TRI.getName(R) << ' ';
        OS << '\n';
        break;
      case InMemory:
      case ByValCopyInMemory:
        OS << (P.Kind == InMemory ? "Memory(Scalar/Vector)" : "Memory(Struct)")
           << "\t[offset] " << P.Offset << "\t[size] " << P.Size << " \n";
        break;
      case DummyStructReturn:
        OS << "Dummy Arg For Struct\n";
        break;
      }
    }
  }
  OS << "引数領域のサイズ : " << ArgAreaSize << "\n\n";
}
