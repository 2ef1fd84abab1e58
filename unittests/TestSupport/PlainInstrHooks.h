//===- PlainInstrHooks.h - Instruction hooks for tests ----------*- C++ -*-===//
//
// Instruction hooks of a target that knows nothing about extensions, so
// that a test only overrides the questions it is about.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_UNITTESTS_TESTSUPPORT_PLAININSTRHOOKS_H
#define VELMOR_UNITTESTS_TESTSUPPORT_PLAININSTRHOOKS_H

#include "velmor/Target/VelmorInstrHooks.h"

namespace velmor {
namespace test {

class PlainInstrHooks : public VelmorInstrHooks {
public:
  bool eraseExtendInReg(llvm::MachineInstr &) const override { return false; }
  bool higherInputBitDoesNotAffectLowerOutputBit(
      const llvm::MachineOperand &) const override {
    return false;
  }
  bool isExtended(const llvm::MachineOperand &, unsigned,
                  bool) const override {
    return false;
  }
  bool usesLowerBitsOnly(const llvm::MachineOperand &,
                         unsigned) const override {
    return false;
  }
};

} // namespace test
} // namespace velmor

#endif // VELMOR_UNITTESTS_TESTSUPPORT_PLAININSTRHOOKS_H
