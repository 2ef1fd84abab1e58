//===- ExpressionEvaluator.h - Link-time expressions of Vekt assembly -----===//
//
// Evaluates the operand and data expressions of the assembly: numbers in
// decimal or in the H-suffixed hexadecimal form, symbols, TOPOF and SIZEOF
// of a section, unary minus and complement, * /, + -, << >>, & and |, with
// parentheses. Arithmetic wraps at 32 bits.
//
//===----------------------------------------------------------------------===//

#ifndef KGEN_VEKTSIM_EXPRESSIONEVALUATOR_H
#define KGEN_VEKTSIM_EXPRESSIONEVALUATOR_H

#include "llvm/ADT/StringRef.h"

#include <cstdint>
#include <string>

namespace velmor {
namespace vektsim {

class ExpressionEvaluator {
public:
  /// Supplies the values of the names an expression refers to.
  class Resolver {
  public:
    virtual ~Resolver();
    /// The value of symbol \p Name; false with \p Error set when undefined.
    virtual bool resolveSymbol(llvm::StringRef Name, uint32_t &Value,
                               std::string &Error) = 0;
    /// The start address or, with \p Size, the size of section \p Name.
    virtual bool resolveSection(llvm::StringRef Name, bool Size,
                                uint32_t &Value, std::string &Error) = 0;
  };

  ExpressionEvaluator(llvm::StringRef Text, Resolver *R) : Text(Text), R(R) {}

  /// Evaluates the whole text. Without a resolver, any name is an error.
  bool evaluate(uint32_t &Value, std::string &Error);

  /// Reads a number in either form; false when \p Text is not one.
  static bool parseNumber(llvm::StringRef Text, uint32_t &Value);

private:
  llvm::StringRef Text;
  Resolver *R;
  size_t Pos = 0;
  std::string Err;

  void skipSpace();
  bool consume(llvm::StringRef Token);
  llvm::StringRef readName();
  bool parseBinary(unsigned Level, uint32_t &Value);
  bool parseUnary(uint32_t &Value);
  bool fail(const std::string &Message);
};

} // namespace vektsim
} // namespace velmor

#endif // KGEN_VEKTSIM_EXPRESSIONEVALUATOR_H
