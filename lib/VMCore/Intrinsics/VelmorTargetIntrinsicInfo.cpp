//===- VelmorTargetIntrinsicInfo.cpp - Catalogue for code generation ------===//

#include "velmor/IR/VelmorTargetIntrinsicInfo.h"

#include "llvm/IR/Function.h"

using namespace llvm;

namespace velmor {

/// The catalogue identifier of \p IID; numbers that are not ours become an
/// identifier above the catalogue, which the catalogue reports.
static Intrinsic::ID catalogueID(unsigned IID) {
  Intrinsic::ID Id = VelmorTargetIntrinsicInfo::fromTargetID(IID);
  return Id == Intrinsic::not_intrinsic ? Intrinsic::num_intrinsics : Id;
}

std::string VelmorTargetIntrinsicInfo::getName(unsigned IID, Type **Tys,
                                               unsigned NumTys) const {
  return Intrinsic::getName(catalogueID(IID), makeArrayRef(Tys, NumTys));
}

unsigned VelmorTargetIntrinsicInfo::lookupName(const char *Name,
                                               unsigned Len) const {
  return toTargetID(Intrinsic::lookupIntrinsicID(StringRef(Name, Len),
                                                 /*Quiet=*/true));
}

unsigned VelmorTargetIntrinsicInfo::getIntrinsicID(const Function *F) const {
  // LLVM 14 handles its own intrinsics itself.
  if (F->getIntrinsicID() != llvm::Intrinsic::not_intrinsic)
    return 0;
  return toTargetID(velmor::getIntrinsicID(*F, /*Quiet=*/false));
}

bool VelmorTargetIntrinsicInfo::isOverloaded(unsigned IID) const {
  return Intrinsic::isOverloaded(fromTargetID(IID));
}

Function *VelmorTargetIntrinsicInfo::getDeclaration(Module *M, unsigned IID,
                                                    Type **Tys,
                                                    unsigned NumTys) const {
  return Intrinsic::getDeclaration(M, catalogueID(IID),
                                   makeArrayRef(Tys, NumTys));
}

} // namespace velmor
