//===- BaseAddressSelectionForSingleBase.h - One base ----------*- C++ -*-===//
//
// Chooses at most one base for a function: the variable and offset whose
// base saves the most bytes, tried over the variables the function loads
// the address of, in data-section order.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MAPOPT_BASEADDRESSSELECTIONFORSINGLEBASE_H
#define VELMOR_CODEGEN_MAPOPT_BASEADDRESSSELECTIONFORSINGLEBASE_H

#include "velmor/CodeGen/MapOpt/BaseAddressEvaluator.h"
#include "velmor/CodeGen/MapOpt/BaseAddressSelection.h"

#include "llvm/ADT/SmallVector.h"

#include <map>
#include <memory>

namespace velmor {

class BaseAddressSelectionForSingleBase : public BaseAddressSelection {
public:
  /// \p BaseRegs are the virtual registers reserved for bases; the first
  /// one is the base register. An empty list is an internal error.
  BaseAddressSelectionForSingleBase(
      llvm::MachineFunction &MF, const GlobalVariableMap &Map,
      llvm::ArrayRef<unsigned> BaseRegs,
      std::unique_ptr<BaseAddressEvaluator> Evaluator);
  ~BaseAddressSelectionForSingleBase() override;

  BaseAddressInfoSet selectBaseAddresses() override;
  GlobalVariableAddressInfo *
  getOrCreateGlobalVariableAddressInfo(const llvm::GlobalVariable &GV) override;

  /// The candidate base with base variable \p GV at offset 0.
  BaseAddressInfo createBaseAddressInfo(const llvm::GlobalVariable &GV);

protected:
  /// Empties the selected bases and the candidates.
  virtual void initialize();
  /// The best base; its base variable is null when no base pays.
  virtual BaseAddressInfo selectSingleBaseAddress();
  /// Places the base load at the top of the entry block.
  virtual void selectBaseAddressLoadInstPosition(BaseAddressInfo &Info);
  /// Gives \p Info its best offset and returns the score there.
  virtual int selectBaseAddressOffset(BaseAddressInfo &Info);

  llvm::SmallVector<unsigned, 1> BaseRegs;
  std::unique_ptr<BaseAddressEvaluator> Evaluator;
  BaseAddressInfoSet SelectedBases;
  std::map<const llvm::GlobalVariable *, GlobalVariableAddressInfo> Candidates;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MAPOPT_BASEADDRESSSELECTIONFORSINGLEBASE_H
