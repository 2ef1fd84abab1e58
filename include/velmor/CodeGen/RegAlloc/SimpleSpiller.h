//===- SimpleSpiller.h - A reload before every read -------------*- C++ -*-===//
//
// Reloads a spilled register before every instruction that reads it and
// stores it after every instruction that writes it.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_REGALLOC_SIMPLESPILLER_H
#define VELMOR_CODEGEN_REGALLOC_SIMPLESPILLER_H

#include "velmor/CodeGen/RegAlloc/Spiller.h"

namespace velmor {

class SimpleSpiller : public Spiller {
public:
  bool runOnMachineFunction(llvm::MachineFunction &MF, VirtRegMap &VRM,
                            LiveIntervals &LIs) override;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_REGALLOC_SIMPLESPILLER_H
