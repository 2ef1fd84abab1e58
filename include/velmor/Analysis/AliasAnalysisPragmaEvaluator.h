//===- AliasAnalysisPragmaEvaluator.h - Globals placed by pragma -*- C++ -*-===//
//
// A global variable that the address pragma places at a fixed address can
// be reached through any pointer made from an integer, so the alias analyses
// count it as address-taken. The evaluator answers, for a global variable,
// whether the pragma places it, from a table built once per run from the
// module of the first variable asked about.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_ALIASANALYSISPRAGMAEVALUATOR_H
#define VELMOR_ANALYSIS_ALIASANALYSISPRAGMAEVALUATOR_H

#include "velmor/Analysis/FSAliasAnalysis/ValueTables.h"

namespace llvm {
class GlobalVariable;
class Module;
} // namespace llvm

namespace velmor {

class AliasAnalysisPragmaEvaluator {
public:
  /// Whether a global carries an address directive, by variable. A variable
  /// deleted since the table was built leaves it.
  using PragmaAddressMap = fsaa::ValueTable<bool>;

  /// Enters every global variable of \p M into \p Map.
  static void collectPragmaAddressInfo(const llvm::Module *M,
                                       PragmaAddressMap *Map);

  /// True when \p GV counts as placed by the address pragma: it has an
  /// address directive, or it is absent from the table (made after the
  /// table was built). False for every variable under
  /// -disable-aa-eval-pragma-address.
  static bool isPragmaAddressSpecified(const llvm::GlobalVariable *GV);

private:
  static PragmaAddressMap *PragmaAddressInfo;
};

} // namespace velmor

#endif // VELMOR_ANALYSIS_ALIASANALYSISPRAGMAEVALUATOR_H
