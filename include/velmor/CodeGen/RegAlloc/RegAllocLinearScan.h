//===- RegAllocLinearScan.h - The linear-scan allocator ---------*- C++ -*-===//

#ifndef VELMOR_CODEGEN_REGALLOC_REGALLOCLINEARSCAN_H
#define VELMOR_CODEGEN_REGALLOC_REGALLOCLINEARSCAN_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

/// The linear-scan register allocator ("linearscan").
llvm::FunctionPass *createLinearScanRegisterAllocator();

} // namespace velmor

#endif // VELMOR_CODEGEN_REGALLOC_REGALLOCLINEARSCAN_H
