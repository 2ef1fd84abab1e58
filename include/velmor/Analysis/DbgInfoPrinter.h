//===- DbgInfoPrinter.h - Readable listing of debug information -*- C++ -*-===//
//
// A function pass that lists each function's IR with source locations,
// variable declarations and the contents of its debug-value trace, on the
// error stream.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_DBGINFOPRINTER_H
#define VELMOR_ANALYSIS_DBGINFOPRINTER_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

llvm::FunctionPass *createDbgInfoPrinterPass();

} // namespace velmor

#endif // VELMOR_ANALYSIS_DBGINFOPRINTER_H
