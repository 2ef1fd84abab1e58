//===- TargetMachineSettings.h - Code-generation settings -------*- C++ -*-===//
//
// Code-generation settings that the call lowering and the frame code of the
// targets read: whether tail calls are formed, and the branch width that the
// generated code must guarantee.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_TARGETMACHINESETTINGS_H
#define VELMOR_TARGET_TARGETMACHINESETTINGS_H

namespace velmor {

namespace MaxBranchOffsetInBits {
/// The branch width class of option -branch; NotGiven leaves the choice to
/// the target.
enum BranchOffset {
  NotGiven = 0,
  Within16Bits = 1,
  Within22Bits = 2,
  Within24Bits = 3,
  Unlimited = 4
};
} // namespace MaxBranchOffsetInBits

/// Option -tailcallopt: calls in tail position may become jumps.
bool performTailCallOpt();

/// The width class of option -branch as given (0 when not given).
MaxBranchOffsetInBits::BranchOffset getMaxBranchOffsetInBits();

} // namespace velmor

#endif // VELMOR_TARGET_TARGETMACHINESETTINGS_H
