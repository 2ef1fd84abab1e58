//===- GlobalVariableMapPass.h - The address map as a pass ------*- C++ -*-===//
//
// Builds the module's global-variable address map and keeps it until the
// next run. The base-address selections build their own maps; this pass
// shows the map on its own.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MAPOPT_GLOBALVARIABLEMAPPASS_H
#define VELMOR_CODEGEN_MAPOPT_GLOBALVARIABLEMAPPASS_H

#include "velmor/CodeGen/MachineIR/MachineModulePass.h"
#include "velmor/CodeGen/MapOpt/GlobalVariableMap.h"

#include <memory>

namespace velmor {

class GlobalVariableMapPass final : public MachineModulePass {
public:
  static char ID;
  GlobalVariableMapPass() : MachineModulePass(ID) {}

  llvm::StringRef getPassName() const override {
    return "Analyze GlobalVariable Address in Module";
  }
  void getAnalysisUsage(llvm::AnalysisUsage &AU) const override;
  bool runOnMachineModule(MachineModule &MM) override;

  /// The map of the last run; null before the first run or when no map
  /// optimisation is active.
  const GlobalVariableMap *getMap() const { return Map.get(); }

private:
  std::unique_ptr<GlobalVariableMap> Map;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MAPOPT_GLOBALVARIABLEMAPPASS_H
