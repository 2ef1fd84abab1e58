//===- AnguRegisterInfo.cpp - The Angu unit's register map ----------------===//

#include "velmor/Quorvane/AnguRegisterInfo.h"

#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallVector.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"

using namespace llvm;

namespace {

enum class Kind { Int8, Float, Int32 };

struct RegisterDesc {
  uint64_t Offset;
  Kind Type;
};

/// The whole description of the unit, in address order.
const RegisterDesc Registers[velmor::AnguRegisterInfo::NumRegisters] = {
    {0, Kind::Int8},   {1, Kind::Int8},   {16, Kind::Float}, {20, Kind::Float},
    {24, Kind::Float}, {28, Kind::Float}, {32, Kind::Int32}, {36, Kind::Int32},
    {40, Kind::Int32}, {44, Kind::Int32}, {48, Kind::Int32}, {52, Kind::Int32}};

uint64_t sizeInBytes(Kind K) { return K == Kind::Int8 ? 1 : 4; }

} // end anonymous namespace

velmor::AnguRegisterInfo::AnguRegisterInfo(uint64_t BaseAddress)
    : BaseAddress(BaseAddress) {
  unsigned Element = 0;
  for (unsigned R = 0; R != NumRegisters; ++R) {
    ElementIndex[R] = Element;
    GapAfter[R] = 0;
    if (R + 1 == NumRegisters)
      break;
    uint64_t End = Registers[R].Offset + sizeInBytes(Registers[R].Type);
    uint64_t Next = Registers[R + 1].Offset;
    if (Next < End)
      VELMOR_INTERNAL_ERROR("Regs must be in acsending order of offset.");
    GapAfter[R] = Next - End;
    Element += GapAfter[R] ? 2 : 1;
  }
  for (unsigned R = 0; R != NumRegisters; ++R)
    OffsetMap.insert({Registers[R].Offset, AnguRegister(R)});
}

uint64_t velmor::AnguRegisterInfo::getOffset(AnguRegister Reg) const {
  return Registers[Reg].Offset;
}

bool velmor::AnguRegisterInfo::getRegByAddress(uint64_t Address,
                                               AnguRegister &Reg) const {
  // An address below the base wraps to an offset that is not in the map.
  auto It = OffsetMap.find(Address - BaseAddress);
  if (It == OffsetMap.end())
    return false;
  Reg = It->second;
  return true;
}

Type *velmor::AnguRegisterInfo::getRegType(AnguRegister Reg,
                                           LLVMContext &Ctx) {
  switch (Registers[Reg].Type) {
  case Kind::Int8:
    return Type::getInt8Ty(Ctx);
  case Kind::Float:
    return Type::getFloatTy(Ctx);
  case Kind::Int32:
    return Type::getInt32Ty(Ctx);
  }
  return nullptr;
}

StructType *velmor::AnguRegisterInfo::getBlockType(LLVMContext &Ctx) const {
  SmallVector<Type *, 13> Elements;
  for (unsigned R = 0; R != NumRegisters; ++R) {
    Elements.push_back(getRegType(AnguRegister(R), Ctx));
    if (GapAfter[R])
      Elements.push_back(ArrayType::get(Type::getInt8Ty(Ctx), GapAfter[R]));
  }
  return StructType::get(Ctx, Elements, /*isPacked=*/false);
}

Constant *velmor::AnguRegisterInfo::getGEPToReg(AnguRegister Reg,
                                                LLVMContext &Ctx,
                                                const DataLayout &DL) const {
  IntegerType *IntPtr = DL.getIntPtrType(Ctx);
  StructType *Block = getBlockType(Ctx);
  Constant *Base = ConstantExpr::getIntToPtr(
      ConstantInt::get(IntPtr, BaseAddress), PointerType::get(Block, 0));
  Constant *Indices[] = {Constant::getNullValue(IntPtr),
                         ConstantInt::get(Type::getInt32Ty(Ctx),
                                          ElementIndex[Reg])};
  return ConstantExpr::getGetElementPtr(Block, Base, Indices);
}
