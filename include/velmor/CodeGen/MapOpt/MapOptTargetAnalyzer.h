//===- MapOptTargetAnalyzer.h - Questions of base selection -----*- C++ -*-===//
//
// Base-address selection asks a target about single instructions through
// this interface: which instructions load a variable's address, which use
// such an address and how, what an instruction costs before and after the
// rewrite, and the rewrite itself.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MAPOPT_MAPOPTTARGETANALYZER_H
#define VELMOR_CODEGEN_MAPOPT_MAPOPTTARGETANALYZER_H

namespace llvm {
class GlobalVariable;
class MachineInstr;
class MachineOperand;
} // namespace llvm

namespace velmor {

struct BaseAddressInfo;
struct GlobalVariableAddressInfo;

class MapOptTargetAnalyzer {
public:
  virtual ~MapOptTargetAnalyzer();

  /// Whether \p MI loads the address of a global variable or accesses one
  /// absolutely; if so, \p Op receives its global-address operand. The
  /// base answers false and leaves \p Op alone.
  virtual bool
  isGlobalVariableAddressLoadInst(const llvm::MachineInstr &MI,
                                  const llvm::MachineOperand **Op) const {
    return false;
  }
  /// Whether \p MI, reached through the address-carrying operand \p Op, is
  /// a target of \p Info's variable; if so, records it there.
  virtual bool analyzeMapOptTarget(const llvm::MachineInstr &MI,
                                   const llvm::MachineOperand &Op,
                                   GlobalVariableAddressInfo &Info) const = 0;
  /// The size of \p MI; the base takes it from the instruction description.
  virtual unsigned getInstSizeInBytes(const llvm::MachineInstr &MI) const;
  /// The global variable that \p Op names, or null for an operand that is
  /// not a global address. \p Offset is not written by the base.
  virtual const llvm::GlobalVariable *
  getGlobalVariableAndOffset(const llvm::MachineOperand &Op,
                             long &Offset) const;
  virtual unsigned
  getOptimizedInstSizeInBytes(const llvm::MachineInstr &MI,
                              const BaseAddressInfo &Info) const = 0;
  virtual void optimizeInst(llvm::MachineInstr &MI,
                            BaseAddressInfo &Info) const = 0;
  /// Whether \p MI becomes unnecessary once its users address through the
  /// base register.
  virtual bool isCombinee(const llvm::MachineInstr &MI,
                          const BaseAddressInfo &Info) const = 0;
  /// Whether the address use \p Op of \p MI can address through the base.
  virtual bool isCombinerOperand(const llvm::MachineInstr &MI,
                                 const llvm::MachineOperand &Op,
                                 const BaseAddressInfo &Info) const = 0;
  /// Whether \p MI will be rewritten to use the base register.
  virtual bool isCombinerInstruction(const llvm::MachineInstr &MI,
                                     const BaseAddressInfo &Info) const = 0;

protected:
  /// The size of \p Opcode of \p MI's target; an opcode beyond the
  /// target's table is an internal error.
  static unsigned getOpcodeSizeInBytes(const llvm::MachineInstr &MI,
                                       unsigned Opcode);
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MAPOPT_MAPOPTTARGETANALYZER_H
