//===- PassTableParser.h - Pass names as command-line options ---*- C++ -*-===//
//
// The option parser behind the optimiser's pass list: every pass of the pass
// table that has a default constructor becomes an option spelled as its
// registration name, listed alphabetically in the help text.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_PASSTABLE_PASSTABLEPARSER_H
#define VELMOR_PASSTABLE_PASSTABLEPARSER_H

#include "velmor/PassTable/PassTable.h"

#include "llvm/Support/CommandLine.h"

namespace velmor {

class PassTableParser : public llvm::cl::parser<const PassTableEntry *>,
                        public PassTableListener {
public:
  explicit PassTableParser(llvm::cl::Option &O)
      : llvm::cl::parser<const PassTableEntry *>(O) {}
  ~PassTableParser() override;

  /// Called by the option once it is complete: offers the passes registered
  /// so far and those registered later.
  void initialize();

  void passRegistered(const PassTableEntry &Entry) override;
};

} // namespace velmor

#endif // VELMOR_PASSTABLE_PASSTABLEPARSER_H
