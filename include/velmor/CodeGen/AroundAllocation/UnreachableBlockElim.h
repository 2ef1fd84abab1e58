//===- UnreachableBlockElim.h - Unreachable IR blocks -----------*- C++ -*-===//
//
// Before instruction selection, every unreachable terminator that can be is
// replaced by defined behaviour (a return in the entry block, an endless
// self-loop, a conditional branch that skips the block), then the blocks
// without a path from the entry block are deleted.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_AROUNDALLOCATION_UNREACHABLEBLOCKELIM_H
#define VELMOR_CODEGEN_AROUNDALLOCATION_UNREACHABLEBLOCKELIM_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

/// The unreachable-block elimination pass ("unreachableblockelim").
llvm::FunctionPass *createUnreachableBlockEliminationPass();

} // namespace velmor

#endif // VELMOR_CODEGEN_AROUNDALLOCATION_UNREACHABLEBLOCKELIM_H
