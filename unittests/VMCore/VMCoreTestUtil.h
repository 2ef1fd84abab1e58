//===- VMCoreTestUtil.h - Building test modules with pragma carriers ------===//

#ifndef VELMOR_UNITTESTS_VMCORE_VMCORETESTUTIL_H
#define VELMOR_UNITTESTS_VMCORE_VMCORETESTUTIL_H

#include "ErrorText.h"
#include "ParseIR.h"

#include "llvm/ADT/StringRef.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include <functional>
#include <memory>
#include <string>

namespace velmor {
namespace test {

/// The text of carrier global number \p Id of kind "module", "function" or
/// "variable" with directive name \p Name (raw bytes). \p Sym is the typed
/// symbol ("void ()* @f") and \p Info the typed information global
/// ("{ i32 }* @a"); an empty one gives a null pointer element.
std::string carrier(llvm::StringRef Kind, unsigned Id, llvm::StringRef Name,
                    llvm::StringRef Sym, llvm::StringRef Info);

/// Parses the entry type definitions followed by \p Body and moves every
/// global of the pragma section into the pragma-global list, as the reader
/// of kgenvekt does.
std::unique_ptr<llvm::Module> parsePragmaModule(llvm::LLVMContext &Ctx,
                                                llvm::StringRef Body);

} // namespace test
} // namespace velmor

#endif // VELMOR_UNITTESTS_VMCORE_VMCORETESTUTIL_H
