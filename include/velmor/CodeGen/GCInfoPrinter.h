//===- GCInfoPrinter.h - Collector metadata printer -------------*- C++ -*-===//
//
// The machine pass behind "-print-gc": for every function that names a
// garbage collector it writes the collector's stack roots and safe points,
// as the collector metadata analysis recorded them. Functions without a
// collector are passed over.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_GCINFOPRINTER_H
#define VELMOR_CODEGEN_GCINFOPRINTER_H

namespace llvm {
class FunctionPass;
class raw_ostream;
} // namespace llvm

namespace velmor {

llvm::FunctionPass *createGCInfoPrinter(llvm::raw_ostream &OS);

} // namespace velmor

#endif // VELMOR_CODEGEN_GCINFOPRINTER_H
