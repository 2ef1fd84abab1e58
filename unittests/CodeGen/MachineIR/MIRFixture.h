//===- MIRFixture.h - Vekt machine functions from MIR text ------*- C++ -*-===//
//
// Parses a MIR document for the Vekt target (with or without an IR section)
// so that a test states its machine code, live-ins and flags as text.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_UNITTESTS_CODEGEN_MACHINEIR_MIRFIXTURE_H
#define VELMOR_UNITTESTS_CODEGEN_MACHINEIR_MIRFIXTURE_H

#include "VektTargetMachine.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/IR/DebugLoc.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"

#include <memory>
#include <string>

namespace llvm {
class DISubprogram;
} // namespace llvm

namespace velmor {
namespace test {

/// A module with the descriptor @x.desc of the local variable "x", a
/// global @g and function f (IR block "entry"), whose machine function f
/// has the blocks \p Body (the MIR text after "body: |").
std::string functionMIR(const std::string &Body);

class MIRFixture {
public:
  /// Parses \p MIR; a test fails when it does not parse.
  explicit MIRFixture(const std::string &MIR);
  ~MIRFixture();

  llvm::Module &module() { return *M; }
  llvm::MachineFunction &MF(llvm::StringRef Name = "f");
  /// Block \p Block of function \p Name.
  llvm::MachineBasicBlock &block(unsigned Block, llvm::StringRef Name = "f");
  /// Instruction \p Index of block \p Block of function \p Name.
  llvm::MachineInstr &instr(unsigned Block, unsigned Index,
                            llvm::StringRef Name = "f");
  /// A debug location of \p Line in a subprogram of the module.
  llvm::DebugLoc line(unsigned Line);
  const llvm::TargetInstrInfo &TII() const;
  const llvm::TargetRegisterInfo &TRI() const;

  /// "OPCODE operand, operand" per instruction of \p MBB, joined by "; ".
  std::string print(const llvm::MachineBasicBlock &MBB) const;

private:
  llvm::LLVMContext Ctx;
  std::unique_ptr<llvm::Module> M;
  std::unique_ptr<VektTargetMachine> TM;
  std::unique_ptr<llvm::MachineModuleInfo> Info;
  llvm::DISubprogram *Scope = nullptr;
};

} // namespace test
} // namespace velmor

#endif // VELMOR_UNITTESTS_CODEGEN_MACHINEIR_MIRFIXTURE_H
