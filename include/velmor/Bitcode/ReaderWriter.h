//===- ReaderWriter.h - The bitcode dialect's reader and writer -*- C++ -*-===//

#ifndef VELMOR_BITCODE_READERWRITER_H
#define VELMOR_BITCODE_READERWRITER_H

#include "llvm/Support/MemoryBuffer.h"
#include <memory>
#include <string>

namespace llvm {
class LLVMContext;
class Module;
class ModulePass;
class raw_ostream;
} // namespace llvm

namespace velmor {

/// Reads a whole module of the bitcode dialect from \p Buffer. A malformed
/// stream is reported with message 33302 (the process ends); \p ErrMsg, when
/// given, receives the reason. With \p PlainPragmaGlobals the pragma carrier
/// globals stay in the module's ordinary global list; otherwise they go to
/// its pragma-global list.
std::unique_ptr<llvm::Module>
ParseBitcodeFile(llvm::MemoryBufferRef Buffer, llvm::LLVMContext &Context,
                 std::string *ErrMsg, bool PlainPragmaGlobals);

/// Writes \p M in the bitcode dialect to \p Out with one write. A failed
/// write is reported with message 33303.
void WriteBitcodeToFile(const llvm::Module &M, llvm::raw_ostream &Out);

/// A module pass that writes its module to \p Out with WriteBitcodeToFile.
llvm::ModulePass *CreateBitcodeWriterPass(llvm::raw_ostream &Out);

} // namespace velmor

#endif // VELMOR_BITCODE_READERWRITER_H
