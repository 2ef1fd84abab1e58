//===- PhysRegTracker.h - Use counts of physical registers ------*- C++ -*-===//
//
// Counts how many assigned intervals hold each physical register; holding a
// register also holds every register aliasing it. Copied by value to take a
// backup.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_REGALLOC_PHYSREGTRACKER_H
#define VELMOR_CODEGEN_REGALLOC_PHYSREGTRACKER_H

#include <vector>

namespace llvm {
class TargetRegisterInfo;
} // namespace llvm

namespace velmor {

class PhysRegTracker {
public:
  explicit PhysRegTracker(const llvm::TargetRegisterInfo &TRI);

  void addRegUse(unsigned Reg);
  void delRegUse(unsigned Reg);
  bool isRegAvail(unsigned Reg) const;

private:
  const llvm::TargetRegisterInfo *TRI;
  std::vector<unsigned> RegUse;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_REGALLOC_PHYSREGTRACKER_H
