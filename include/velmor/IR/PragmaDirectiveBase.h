//===- PragmaDirectiveBase.h - Asking for #pragma directives ----*- C++ -*-===//
//
// The interface through which targets and passes ask whether a function, a
// global variable or the module carries a #pragma directive, and read the
// directive's information. Every query reads the pragma information store of
// the symbol's module, so directives are found only while the module is
// composed. Targets derive their own class and override the virtual queries.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_PRAGMADIRECTIVEBASE_H
#define VELMOR_IR_PRAGMADIRECTIVEBASE_H

#include "llvm/ADT/SmallVector.h"
#include <set>
#include <string>
#include <vector>

namespace llvm {
class Function;
class GlobalValue;
class GlobalVariable;
class Module;
} // namespace llvm

namespace velmor {

class PragmaInfoManager;

namespace CodeAlign {
/// Which code points a function's code-alignment directive aligns.
enum Site : unsigned {
  None = 0,
  FunctionEntries = 1,
  LoopHeaders = 2,          ///< Function entries and loop headers.
  InnermostLoopHeaders = 3, ///< Function entries and innermost loop headers.
  BranchDestinations = 4    ///< Function entries and all branch destinations.
};
} // namespace CodeAlign

/// A function's code-alignment directive: the alignment of the aligned code
/// points (in the unit of a machine block's alignment) and where they are.
struct CodeAlignDirective {
  unsigned Alignment = 0;
  CodeAlign::Site Site = CodeAlign::None;
};

class PragmaDirectiveBase {
public:
  virtual ~PragmaDirectiveBase();

  /// The code alignment the function asks for; none by default.
  virtual CodeAlignDirective getCodeAlignDirective(const llvm::Function &F) const;
  virtual bool hasTailCallHazardDirective(const llvm::Function &F) const;
  virtual bool
  hasTailCallHazardPragmaDirectiveForCallee(const llvm::Function &F) const;

  /// \name Generic queries.
  /// @{
  /// The store of the value's module, created on demand.
  PragmaInfoManager *getPragmaInfoManager(const llvm::GlobalValue &GV) const;
  /// True when \p GV has an entry \p Name; \p Info receives the information
  /// global of the first one (possibly null) and is unchanged otherwise.
  bool hasPragmaDirective(const llvm::GlobalValue &GV, const std::string &Name,
                          llvm::GlobalVariable *&Info) const;
  /// True when some entry \p Name of \p GV has an information global;
  /// appends all of them.
  bool
  hasPragmaDirective(const llvm::GlobalValue &GV, const std::string &Name,
                     llvm::SmallVector<llvm::GlobalVariable *, 4> &Infos) const;
  /// True when some module entry is named \p Name; appends the information
  /// globals of all of them.
  bool
  hasPragmaDirective(llvm::Module &M, const std::string &Name,
                     llvm::SmallVector<llvm::GlobalVariable *, 4> &Infos) const;
  /// @}

  /// \name Presence of function directives.
  /// @{
  bool hasCalltDirective(const llvm::Function &F) const;
  bool hasInterruptDirective(const llvm::Function &F) const;
  bool hasEntryDirective(const llvm::Function &F) const;
  bool hasAlmhandlerDirective(const llvm::Function &F) const;
  bool hasCychandlerDirective(const llvm::Function &F) const;
  bool hasTaskDirective(const llvm::Function &F) const;
  bool hasTaskExceptionDirective(const llvm::Function &F) const;
  bool hasInterruptBrkDirective(const llvm::Function &F) const;
  bool hasRtosInterruptDirective(const llvm::Function &F) const;
  bool hasRtosTaskDirective(const llvm::Function &F) const;
  bool hasInlineAsmDirective(const llvm::Function &F) const;
  /// @}

  /// \name Directives whose information the caller decodes.
  /// @{
  bool hasInterruptDirective(const llvm::Function &F,
                             llvm::GlobalVariable *&Info) const;
  bool hasStackProtectorDirective(const llvm::Function &F,
                                  llvm::GlobalVariable *&Info) const;
  /// @}

  /// \name Decoding queries.
  /// @{
  /// The section of the first "section" entry; empty when there is none.
  std::string getSectionDirective(const llvm::Function &F) const;
  /// True when the variable has an "address" entry with information;
  /// \p Address receives the address (low 32 bits). Entries giving
  /// different addresses are reported (message 40400).
  bool hasAddressDirective(const llvm::GlobalVariable &GV,
                           unsigned *Address) const;
  bool hasAddressDirective(const llvm::GlobalVariable &GV) const;
  /// True when the module has a "CFI_function_list" entry; inserts the
  /// listed functions into \p Functions.
  bool hasCfiFunctionListDirective(
      llvm::Module &M, std::set<const llvm::Function *> &Functions) const;
  /// True when the function has an "inline_asm" entry; \p Path and
  /// \p Offset receive the assembly file and the function's offset in it.
  bool hasInlineAsmDirective(const llvm::Function &F, std::string *Path,
                             unsigned *Offset) const;
  /// True when the "inline_asm" entry holds clobber information.
  bool hasInlineAsmDirectiveWithClobbers(const llvm::Function &F,
                                         unsigned long &GPRMask,
                                         unsigned &SpecialMask) const;
  /// True when the "inline_asm" entry holds uniform information; \p Count
  /// receives the number of uniform entries and \p Immediates (empty on
  /// entry) the immediates to place in uniform registers.
  bool hasInlineAsmDirectiveWithUniformX(const llvm::Function &F,
                                         unsigned &Count,
                                         std::vector<unsigned> &Immediates) const;
  /// @}

private:
  bool hasFunctionDirective(const llvm::Function &F, const char *Name) const;
};

} // namespace velmor

#endif // VELMOR_IR_PRAGMADIRECTIVEBASE_H
