//===- VektMachineCodeFixture.h - Machine code for tests --------*- C++ -*-===//
//
// The target-independent machine-code records and passes are exercised on
// Vekt machine functions: a small IR module is parsed, and every function
// of it gets a machine function without blocks.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_UNITTESTS_CODEGEN_VEKTMACHINECODEFIXTURE_H
#define VELMOR_UNITTESTS_CODEGEN_VEKTMACHINECODEFIXTURE_H

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektTargetMachine.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"

#include <memory>
#include <string>
#include <vector>

namespace velmor {
namespace test {

class VektMachineCodeFixture {
public:
  /// Parses \p IR (with the Vekt data layout) and creates the machine
  /// functions of its defined functions.
  explicit VektMachineCodeFixture(const std::string &IR);
  ~VektMachineCodeFixture();

  llvm::Module &module() { return *M; }
  llvm::MachineModuleInfo &MMI() { return *Info; }
  llvm::MachineFunction &MF(llvm::StringRef Name = "f");
  const llvm::GlobalVariable &global(llvm::StringRef Name) const;
  const llvm::TargetInstrInfo &TII() const;

  /// Appends a new block to \p MF.
  llvm::MachineBasicBlock &addBlock(llvm::MachineFunction &MF);
  /// Appends an instruction of \p Opcode to \p MBB.
  llvm::MachineInstrBuilder build(llvm::MachineBasicBlock &MBB,
                                  unsigned Opcode);

  /// The opcode names of \p MF's instructions, blocks separated by "|".
  std::string opcodes(const llvm::MachineFunction &MF) const;

private:
  llvm::LLVMContext Ctx;
  std::unique_ptr<llvm::Module> M;
  std::unique_ptr<VektTargetMachine> TM;
  std::unique_ptr<llvm::MachineModuleInfo> Info;
};

} // namespace test
} // namespace velmor

#endif // VELMOR_UNITTESTS_CODEGEN_VEKTMACHINECODEFIXTURE_H
