//===- IRQueries.h - Queries on modules, functions and globals --*- C++ -*-===//
//
// Read-only questions about the IR: the front end's information globals
// (".info_compile_source_type", file paths, section addresses), the special
// globals of LLVM and of this toolchain, counts that leave debug-only and
// special objects out, whether a function's address is taken, whether an
// instruction exists only for debug information, and whether a GEP's
// pointer operand is its true base.
//
// The debug-information functions are the dialect's "llvm.dbg.*" markers;
// in memory a marker whose name LLVM 14 claims carries the prefix "velmor."
// before its dialect name.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_IRQUERIES_H
#define VELMOR_IR_IRQUERIES_H

#include "llvm/ADT/StringRef.h"
#include <string>

namespace llvm {
class BasicBlock;
class Function;
class GlobalVariable;
class Instruction;
class Module;
class Value;
} // namespace llvm

namespace velmor {

/// The compile source type (0 to 3) held by ".info_compile_source_type";
/// 0 when the module has no usable such global.
unsigned getCompileSourceType(const llvm::Module &M);

/// The text of the NUL-terminated character array global \p Name, without
/// the NUL; empty when there is no such non-internal global.
std::string getFilePathInfo(const llvm::Module &M, llvm::StringRef Name);

/// The number of functions that are not debug-information functions.
unsigned getNumNonDBGFunctions(const llvm::Module &M);
/// The number of instructions that are not just for debug information.
unsigned getNumNonDBGInsts(const llvm::Module &M);
unsigned getNumNonDBGInsts(const llvm::Function &F);
unsigned getNumNonDBGInsts(const llvm::BasicBlock &BB);
/// The number of global variables that are not special.
unsigned getNumNonSpecialGlobals(const llvm::Module &M);

/// True for a debug-information function (a name "llvm.dbg." followed by
/// more). Such a function must be a declaration.
bool isDbgInfoIntrinsic(const llvm::Function &F);

/// True for a call of one of the five debug markers, which emit no code.
bool isDbgMarkerCall(const llvm::Value *V);

/// True unless every use of \p F is as the callee of a call instruction.
bool isTakenAddress(const llvm::Function &F);

/// True for a call of a debug marker, and for an instruction with uses all
/// of which are such calls.
bool isJustForDbgInfo(const llvm::Instruction &I);

/// True for ".info_section_address_operator." followed by more.
bool isSectionAddressGlobal(const llvm::GlobalVariable &GV);
/// True for "llvm.used", globals of section "llvm.metadata", and unused
/// appending "llvm.global_ctors"/"llvm.global_dtors".
bool isSpecialLLVMGlobal(const llvm::GlobalVariable &GV);
/// True for the toolchain's information globals (names beginning ".info").
bool isSpecialVELMORGlobal(const llvm::GlobalVariable &GV);
bool isSpecialGlobal(const llvm::GlobalVariable &GV);
/// True for globals of section "llvm.metadata".
bool isLLVMMetadata(const llvm::GlobalVariable &GV);
/// True for globals of section "llvm.metadata" other than "llvm.used".
bool isDbgInfoLLVMMetadata(const llvm::GlobalVariable &GV);

/// \p GEP is a getelementptr instruction or constant expression. False when
/// one of its indices is computed from a pointer turned into an integer
/// (through arithmetic, PHIs or selects, not through a load or a call):
/// its real base may then be that other pointer.
bool hasValidPointerOperand(const llvm::Value *GEP);

} // namespace velmor

#endif // VELMOR_IR_IRQUERIES_H
