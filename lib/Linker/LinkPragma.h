//===- LinkPragma.h - Pragma information while linking ----------*- C++ -*-===//
//
// The pragma-information globals as the linker sees them (internal globals
// named "velmor.pragma.function..." or "velmor.pragma.variable..."), the
// settling of same-named weak copies, and the comparison of directives.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_LIB_LINKER_LINKPRAGMA_H
#define VELMOR_LIB_LINKER_LINKPRAGMA_H

#include "velmor/Linker/Linker.h"
#include "llvm/ADT/StringRef.h"

namespace llvm {
class Function;
class GlobalValue;
} // namespace llvm

namespace velmor {

bool isPragmaForFunction(const llvm::GlobalVariable &GV);
bool isPragmaForVariable(const llvm::GlobalVariable &GV);

/// Appends the module's pragma-information globals to \p List.
void collectPragmaInfoVariable(llvm::Module &M, PragmaGVList &List);

/// Settles every same-named pair of variables, then of functions, of which
/// one copy is weak, link-once or external-weak: the losing copy becomes an
/// external-weak declaration without pragma information.
void PrepareWeakGlobalValues(llvm::Module &Dest, llvm::Module &Src,
                             PragmaGVList &DestList, PragmaGVList &SrcList);

/// The first global of \p List that gives directive \p Name to \p GV.
llvm::GlobalVariable *getVariableForPragmaInfo(const llvm::GlobalValue &GV,
                                               llvm::StringRef Name,
                                               const PragmaGVList &List);

/// Reports message 30810 when exactly one of two variable definitions has
/// the directive "address".
void samePragmaDirectiveForVariable(const llvm::GlobalVariable &D,
                                    const llvm::GlobalVariable &S,
                                    PragmaGVList DestList,
                                    PragmaGVList SrcList);

/// Reports message 30810 when exactly one of two functions (not both
/// declarations) has the directive "oscall" or "osparameter".
void samePragmaDirectiveForFunction(const llvm::Function &D,
                                    const llvm::Function &S,
                                    const PragmaGVList &DestList,
                                    const PragmaGVList &SrcList);

} // namespace velmor

#endif // VELMOR_LIB_LINKER_LINKPRAGMA_H
