//===- MIRFixture.h - Vekt machine functions parsed from MIR ----*- C++ -*-===//

#ifndef VELMOR_UNITTESTS_CODEGEN_MACHINEIR_MIRFIXTURE_H
#define VELMOR_UNITTESTS_CODEGEN_MACHINEIR_MIRFIXTURE_H

#include "VektTargetMachine.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmor {
namespace test {

/// Machine functions of the Vekt target read from MIR text.
class MIRFixture {
public:
  /// Parses functions given as (name, body) pairs: each body is the text
  /// after "body: |", indented by four spaces per line. \p IR is added to
  /// the IR part of the module (globals the bodies refer to).
  MIRFixture(const std::vector<std::pair<std::string, std::string>> &Bodies,
             const std::string &IR = "");
  ~MIRFixture();

  llvm::MachineFunction &MF(llvm::StringRef Name = "f");
  const llvm::TargetRegisterInfo &TRI() const;
  VektTargetMachine &TM() { return *Target; }

  /// The instructions of \p MF in layout order.
  static std::vector<llvm::MachineInstr *> instrs(llvm::MachineFunction &MF);

private:
  llvm::LLVMContext Ctx;
  std::unique_ptr<llvm::Module> M;
  std::unique_ptr<VektTargetMachine> Target;
  std::unique_ptr<llvm::MachineModuleInfo> MMI;
};

} // namespace test
} // namespace velmor

#endif // VELMOR_UNITTESTS_CODEGEN_MACHINEIR_MIRFIXTURE_H
