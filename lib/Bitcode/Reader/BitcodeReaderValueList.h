//===- BitcodeReaderValueList.h - Values of a dialect stream by number ----===//
//
// The values a stream refers to by number: module values first, then the
// arguments, constants and instructions of the function being read. Values
// are assigned strictly in number order; a reference to a number not yet
// assigned gets a placeholder of the expected type, which the assignment of
// that number replaces. Placeholders are kept apart from the list, so a
// forward reference costs memory only for the references the stream makes.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_LIB_BITCODE_READER_BITCODEREADERVALUELIST_H
#define VELMOR_LIB_BITCODE_READER_BITCODEREADERVALUELIST_H

#include "llvm/IR/ValueHandle.h"
#include <map>
#include <vector>

namespace llvm {
class Type;
class Value;
} // namespace llvm

namespace velmor {

class BitcodeReaderValueList {
public:
  BitcodeReaderValueList() = default;
  BitcodeReaderValueList(const BitcodeReaderValueList &) = delete;
  BitcodeReaderValueList &operator=(const BitcodeReaderValueList &) = delete;
  ~BitcodeReaderValueList();

  /// The number the next assigned value gets.
  unsigned size() const { return Values.size(); }

  /// The value of number \p N, null when \p N is not assigned yet.
  llvm::Value *get(uint64_t N) const {
    return N < Values.size() ? static_cast<llvm::Value *>(Values[N]) : nullptr;
  }

  /// Assigns \p V the next number; a placeholder of that number is replaced
  /// by \p V. Returns false when the placeholder's type differs from
  /// \p V's.
  bool push_back(llvm::Value *V);

  /// The value of number \p N, or a placeholder of type \p Ty when \p N is
  /// not assigned yet. Returns null when the value or an earlier placeholder
  /// of \p N has another type.
  llvm::Value *getValueFwdRef(uint64_t N, llvm::Type *Ty);

  /// True while some placeholder waits for its value.
  bool hasForwardReferences() const { return !Placeholders.empty(); }

  /// Drops every value from number \p N on, and every placeholder.
  void shrinkTo(unsigned N);

private:
  std::vector<llvm::WeakTrackingVH> Values;
  /// Placeholders (parentless arguments) by the number they stand for.
  std::map<uint64_t, llvm::Value *> Placeholders;
};

} // namespace velmor

#endif // VELMOR_LIB_BITCODE_READER_BITCODEREADERVALUELIST_H
