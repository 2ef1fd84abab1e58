//===- MachineRegisterInfoAdditions.h - Register use queries ----*- C++ -*-===//
//
// LLVM 14's MachineRegisterInfo::hasOneNonDBGUser does not see DECLAREs as
// debug instructions; shared code calls this one.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_MACHINEREGISTERINFOADDITIONS_H
#define VELMOR_CODEGEN_MACHINEIR_MACHINEREGISTERINFOADDITIONS_H

namespace llvm {
class MachineRegisterInfo;
} // namespace llvm

namespace velmor {

/// Whether the uses of \p Reg outside debug values all belong to one
/// instruction (false when there are none).
bool hasOneNonDBGUser(const llvm::MachineRegisterInfo &MRI, unsigned Reg);

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_MACHINEREGISTERINFOADDITIONS_H
