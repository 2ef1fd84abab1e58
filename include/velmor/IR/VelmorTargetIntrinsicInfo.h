//===- VelmorTargetIntrinsicInfo.h - Catalogue for code generation -*- C++ -*-//
//
// Code generation of LLVM 14 knows its own intrinsics only. It asks this one
// TargetIntrinsicInfo about every other declaration, and carries the answer
// (our catalogue identifier moved above llvm::Intrinsic::num_intrinsics) in
// the INTRINSIC_* nodes that the targets select.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_VELMORTARGETINTRINSICINFO_H
#define VELMOR_IR_VELMORTARGETINTRINSICINFO_H

#include "velmor/IR/Intrinsics.h"

#include "llvm/IR/Intrinsics.h"
#include "llvm/Target/TargetIntrinsicInfo.h"

namespace velmor {

class VelmorTargetIntrinsicInfo : public llvm::TargetIntrinsicInfo {
public:
  /// The code-generation number of a catalogue identifier (0 stays 0).
  static unsigned toTargetID(Intrinsic::ID Id) {
    return Id == Intrinsic::not_intrinsic ? 0
                                          : llvm::Intrinsic::num_intrinsics + Id;
  }

  /// The catalogue identifier of a code-generation number; not_intrinsic
  /// for LLVM 14's own numbers.
  static Intrinsic::ID fromTargetID(unsigned IID) {
    if (IID <= llvm::Intrinsic::num_intrinsics)
      return Intrinsic::not_intrinsic;
    return Intrinsic::ID(IID - llvm::Intrinsic::num_intrinsics);
  }

  using llvm::TargetIntrinsicInfo::lookupName;

  std::string getName(unsigned IID, llvm::Type **Tys = nullptr,
                      unsigned NumTys = 0) const override;
  unsigned lookupName(const char *Name, unsigned Len) const override;
  unsigned getIntrinsicID(const llvm::Function *F) const override;
  bool isOverloaded(unsigned IID) const override;
  llvm::Function *getDeclaration(llvm::Module *M, unsigned IID,
                                 llvm::Type **Tys = nullptr,
                                 unsigned NumTys = 0) const override;
};

} // namespace velmor

#endif // VELMOR_IR_VELMORTARGETINTRINSICINFO_H
