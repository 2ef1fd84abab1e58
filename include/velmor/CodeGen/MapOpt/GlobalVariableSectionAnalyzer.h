//===- GlobalVariableSectionAnalyzer.h - Data sections ---------*- C++ -*-===//
//
// Fills the data sections of a module's machine module: which output
// section each global variable goes to and in which order. Without a map
// file the module's own section strings decide; with the map file of an
// earlier link, the section in which that link placed each variable.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MAPOPT_GLOBALVARIABLESECTIONANALYZER_H
#define VELMOR_CODEGEN_MAPOPT_GLOBALVARIABLESECTIONANALYZER_H

#include <memory>

namespace llvm {
class Module;
class TargetMachine;
} // namespace llvm

namespace velmor {

class GlobalVariableSectionAnalyzer {
public:
  /// The analyser of the map file when map optimisation is active,
  /// otherwise the one of the module's own section strings.
  static std::unique_ptr<GlobalVariableSectionAnalyzer>
  create(const llvm::TargetMachine &TM);

  explicit GlobalVariableSectionAnalyzer(const llvm::TargetMachine &TM)
      : TM(TM) {}
  virtual ~GlobalVariableSectionAnalyzer();

  /// Appends the data sections of \p M to its machine module.
  virtual void analyze(llvm::Module &M) = 0;

protected:
  const llvm::TargetMachine &TM;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MAPOPT_GLOBALVARIABLESECTIONANALYZER_H
