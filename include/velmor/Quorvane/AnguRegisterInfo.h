//===- AnguRegisterInfo.h - The Angu unit's register map --------*- C++ -*-===//
//
// The trigonometric function unit Angu is a block of twelve memory-mapped
// registers at a base address the user configures. This map gives each
// register's place, width and IR type, finds the register at an absolute
// address, forms the IR constant that addresses a register and knows the
// two roles the code generator cares about: data registers, and the
// registers whose write starts a calculation.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_QUORVANE_ANGUREGISTERINFO_H
#define VELMOR_QUORVANE_ANGUREGISTERINFO_H

#include <cstdint>
#include <map>

namespace llvm {
class Constant;
class DataLayout;
class LLVMContext;
class StructType;
class Type;
} // namespace llvm

namespace velmor {

class AnguRegisterInfo {
public:
  /// The registers in address order.
  enum AnguRegister {
    CTRL0,
    CTRL1,
    SCDT0,
    SCDT1,
    ATDT0,
    ATDT1,
    FXSCDT0,
    FXSCDT1,
    FXATDT0,
    FXATDT1,
    DTSR0,
    DTSR1,
    NumRegisters
  };

  /// The map of the unit whose byte 0 is at \p BaseAddress.
  explicit AnguRegisterInfo(uint64_t BaseAddress);

  uint64_t getBaseAddress() const { return BaseAddress; }
  /// The byte offset of \p Reg from the base address.
  uint64_t getOffset(AnguRegister Reg) const;
  /// The index of \p Reg's element in the block type.
  unsigned getElementIndex(AnguRegister Reg) const {
    return ElementIndex[Reg];
  }

  /// When \p Address is the first byte of a register, stores that register
  /// in \p Reg and returns true; otherwise leaves \p Reg alone.
  bool getRegByAddress(uint64_t Address, AnguRegister &Reg) const;

  /// The register's IR type: i8, float or i32.
  static llvm::Type *getRegType(AnguRegister Reg, llvm::LLVMContext &Ctx);
  /// The structure whose natural layout reproduces the block, the gap
  /// after the setting registers filled with a byte array.
  llvm::StructType *getBlockType(llvm::LLVMContext &Ctx) const;
  /// A constant pointer to \p Reg: an element address within the block
  /// placed at the base address. Folded with \p DL it becomes the
  /// integer-to-pointer conversion of the register's absolute address.
  llvm::Constant *getGEPToReg(AnguRegister Reg, llvm::LLVMContext &Ctx,
                              const llvm::DataLayout &DL) const;

  /// SCDT0 to FXATDT1.
  static bool isDataReg(AnguRegister Reg) {
    return Reg >= SCDT0 && Reg <= FXATDT1;
  }
  /// SCDT1, ATDT1, FXSCDT1 and FXATDT1: a write starts the calculation.
  static bool isRegToStartCalculation(AnguRegister Reg) {
    return unsigned(Reg) <= FXATDT1 && (0x2A8u >> Reg & 1);
  }

private:
  uint64_t BaseAddress;
  std::map<uint64_t, AnguRegister> OffsetMap;
  unsigned ElementIndex[NumRegisters];
  /// The size of the filler array that follows each register's element,
  /// 0 where the next register follows directly.
  uint64_t GapAfter[NumRegisters];
};

} // namespace velmor

#endif // VELMOR_QUORVANE_ANGUREGISTERINFO_H
