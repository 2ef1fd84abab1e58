//===- VektCallingConvInfo.h - Places of arguments and results --*- C++ -*-===//
//
// Where one function's incoming arguments or one call's outgoing arguments
// and its return value live: up to four words in R1-R4 (a 64-bit scalar in
// two consecutive registers), everything else in the stack argument area in
// argument order; a function declared with a register list by the oscall or
// osparameter pragma passes its arguments in those registers instead.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTCALLINGCONVINFO_H
#define VELMOR_TARGET_VEKT_VEKTCALLINGCONVINFO_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/MachineValueType.h"

#include <cstdint>

namespace llvm {
class DataLayout;
class Type;
class raw_ostream;
class TargetRegisterInfo;
} // namespace llvm

namespace velmor {

class VektCallingConvInfo {
public:
  struct PassedValueTypeInfo {
    llvm::MVT ValueType;
    explicit PassedValueTypeInfo(llvm::MVT VT) : ValueType(VT) {}
    virtual ~PassedValueTypeInfo() = default;
  };

  /// One argument: its value type, its size and alignment when passed in
  /// memory, and whether it is a by-value aggregate (a pointer to a copy).
  struct ArgTypeInfo : PassedValueTypeInfo {
    unsigned Size = 0;
    unsigned Alignment = 0;
    bool ByValAggregate = false;
    /// Derives the information from the argument's IR type; a pointer is
    /// passed as i32.
    ArgTypeInfo(llvm::Type *Ty, bool ByVal, const llvm::DataLayout &DL);
    /// The information of an argument of value type \p VT.
    ArgTypeInfo(llvm::MVT VT, unsigned Size, unsigned Alignment, bool ByVal)
        : PassedValueTypeInfo(VT), Size(Size), Alignment(Alignment),
          ByValAggregate(ByVal) {}
  };

  struct ReturnValueTypeInfo : PassedValueTypeInfo {
    /// Size in bytes of a returned structure, else 0.
    uint64_t AggregateSize = 0;
    /// Returned through the caller's buffer named by a dummy first argument.
    bool ThroughMemory = false;
    ReturnValueTypeInfo(llvm::MVT VT, uint64_t AggregateSize,
                        bool ThroughMemory)
        : PassedValueTypeInfo(VT), AggregateSize(AggregateSize),
          ThroughMemory(ThroughMemory) {}
  };

  enum PlaceKind {
    InRegisters = 0,
    InMemory = 1,
    ByValCopyInMemory = 2,
    DummyStructReturn = 3
  };

  struct ArgPlaceInfo {
    PlaceKind Kind = InRegisters;
    llvm::SmallVector<unsigned, 2> Registers;
    unsigned Size = 0;
    unsigned Offset = 0;
    /// The offset of a memory place.
    unsigned getOffset() const;
  };

  enum ReturnPlace {
    ReturnInR1 = 0,
    ReturnInR1R2,
    ReturnInR1ToR3,
    ReturnInR1ToR4,
    ReturnInMemory,
    ReturnNone
  };

  llvm::SmallVector<unsigned, 5> ArgRegisters;
  bool PragmaRegisters = false;
  ReturnPlace ReturnValuePlace = ReturnNone;
  llvm::SmallVector<ArgPlaceInfo, 8> ArgPlaces;
  unsigned ArgAreaSize = 0;

  /// \p PragmaRegs holds register suffixes 0-15 of the oscall or osparameter
  /// list when \p HasPragma is set.
  VektCallingConvInfo(const ReturnValueTypeInfo &Ret,
                      llvm::ArrayRef<ArgTypeInfo> Args, bool IsVarArg,
                      unsigned NumFixedArgs, bool HasPragma,
                      llvm::ArrayRef<unsigned> PragmaRegs);

  void dump(const llvm::TargetRegisterInfo &TRI) const;

private:
  void setReturnValuePlace(const ReturnValueTypeInfo &Ret);
  void setArgPlaces(llvm::ArrayRef<ArgTypeInfo> Args, bool IsVarArg,
                    unsigned NumFixedArgs, bool ThroughMemory);
  void setOneArgPlace(const ArgTypeInfo &Arg, bool LastFixedOrVariadic,
                      bool Variadic, unsigned &RegIndex);
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTCALLINGCONVINFO_H
