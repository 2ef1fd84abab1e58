//===- VektLinkTimeConstant.h - Immediates the linker resolves --*- C++ -*-===//
//
// An immediate operand may carry a value that is only known at link time:
// a local label's address, or a symbol's address measured from a base area
// that the linker places. The 64-bit immediate packs it: bits 0-31 the value
// (a number, a label number or an offset), bits 32-59 the identifier of a
// global value, bit 60 the label flag, bits 61-63 the base.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTLINKTIMECONSTANT_H
#define VELMOR_TARGET_VEKT_VEKTLINKTIMECONSTANT_H

#include <cstdint>

namespace llvm {
class GlobalValue;
class Module;
class raw_ostream;
} // namespace llvm

namespace velmor {

class LabelCreator;
class Mangler;

class VektLinkTimeConstant {
public:
  enum BaseKind { NoBase = 0, PIDTop = 1, ROMTop = 2, RAMTop = 3 };

private:
  BaseKind Base;
  bool IsLabel;
  unsigned GlobalValueID;
  uint32_t Value;

public:
  VektLinkTimeConstant(BaseKind Base, bool IsLabel, unsigned GlobalValueID,
                       uint32_t Value)
      : Base(Base), IsLabel(IsLabel), GlobalValueID(GlobalValueID & 0xFFFFFFF),
        Value(Value) {}
  /// Unpacks an immediate operand's value.
  explicit VektLinkTimeConstant(uint64_t Packed);

  uint64_t pack() const;

  BaseKind getBase() const { return Base; }
  bool isLabel() const { return IsLabel; }
  unsigned getGlobalValueID() const { return GlobalValueID; }
  /// Whether an immediate of this 64-bit value packs more than a number.
  static bool isEncoded(uint64_t Imm) {
    return Imm > 0xFFFFFFFFULL && Imm < 0xFFFFFFFF00000000ULL;
  }

  static const char *getBaseString(BaseKind Base);
  /// The identifier of \p GV, handed out by the machine module of its
  /// module on first request.
  static unsigned getGlobalValueID(const llvm::GlobalValue &GV);
  /// The global value of identifier \p ID in \p M's machine module, or
  /// null.
  static const llvm::GlobalValue *getGlobalValueByID(const llvm::Module &M,
                                                     unsigned ID);

  /// Writes the constant as an assembler expression; \p Parenthesize puts a
  /// base-relative expression in parentheses. The pointers may be null when
  /// the constant does not need them.
  void printLinkTimeConstant(llvm::raw_ostream &O, Mangler *Mang,
                             const llvm::Module *M, const LabelCreator *LC,
                             bool Parenthesize) const;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTLINKTIMECONSTANT_H
