//===- VektMachineFunctionFixture.h - Machine functions for tests -*- C++ -*-===//
//
// Builds a Vekt machine function for a function of a small IR module whose
// pragma carriers have been composed, and prints machine code compactly
// ("PUSHM_RtoR R6 R7 R8") for comparisons.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_UNITTESTS_TARGET_VEKT_VEKTMACHINEFUNCTIONFIXTURE_H
#define VELMOR_UNITTESTS_TARGET_VEKT_VEKTMACHINEFUNCTIONFIXTURE_H

#include "VektTestTarget.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineModuleInfo.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace velmor {
namespace test {

/// A function "f" with nothing but a return.
constexpr const char PlainFunction[] = "define void @f() {\n  ret void\n}\n";

/// Sets options as on the command line (the last occurrence wins).
void parseOptions(std::vector<const char *> Args);

/// The text of a directive global \p Name with the integer fields
/// \p Fields ("i32"), and of a carrier of directive \p Directive naming it
/// for function \p Function (or for the module when \p Function is empty).
std::string pragma(unsigned Id, const std::string &Directive,
                   const std::string &Function,
                   std::initializer_list<long long> Fields);

class MachineFunctionFixture {
public:
  /// Parses \p Body (functions and pragma text), composes the pragma
  /// information and creates the machine function of \p FunctionName with
  /// one empty block.
  MachineFunctionFixture(const std::string &Body,
                         const std::string &FunctionName = "f");
  ~MachineFunctionFixture();

  llvm::MachineFunction &MF() { return *MFn; }
  llvm::MachineBasicBlock &entry() { return MFn->front(); }
  const VektSubtarget &subtarget() const { return *TM->getSubtargetImpl(); }
  const VektInstrInfo &TII() const { return *subtarget().getInstrInfo(); }
  const VektRegisterInfo &RI() const { return *subtarget().getRegisterInfo(); }

  /// Records \p Regs as the saved registers in the order of the function's
  /// save list, with a slot each, and sets the stack size to the slots
  /// plus \p LocalBytes (one local object of that size).
  void setSavedRegisters(std::initializer_list<unsigned> Regs,
                         unsigned LocalBytes);

  /// "OPCODE op op ..." for each instruction of \p MBB.
  std::vector<std::string> print(const llvm::MachineBasicBlock &MBB) const;

private:
  llvm::LLVMContext Ctx;
  std::unique_ptr<llvm::Module> M;
  std::unique_ptr<VektTargetMachine> TM;
  std::unique_ptr<llvm::MachineModuleInfo> MMI;
  llvm::MachineFunction *MFn = nullptr;
};

} // namespace test
} // namespace velmor

#endif // VELMOR_UNITTESTS_TARGET_VEKT_VEKTMACHINEFUNCTIONFIXTURE_H
