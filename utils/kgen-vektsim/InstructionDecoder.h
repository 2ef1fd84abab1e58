//===- InstructionDecoder.h - Vekt assembly to decoded instructions -------===//
//
// Turns one parsed instruction statement into the interpreter's compact
// form: the mnemonic picks the operation, the operand texts become
// registers, immediates and memory operands with their sizes, and symbol
// expressions are evaluated through the program image's resolver.
//
//===----------------------------------------------------------------------===//

#ifndef KGEN_VEKTSIM_INSTRUCTIONDECODER_H
#define KGEN_VEKTSIM_INSTRUCTIONDECODER_H

#include "AsmStatement.h"
#include "ExpressionEvaluator.h"
#include "SimInstruction.h"

#include "llvm/ADT/StringRef.h"

#include <string>

namespace velmor {
namespace vektsim {

class InstructionDecoder {
public:
  /// Code occupies one 4-byte slot per instruction from \p CodeBase on;
  /// \p NumSlots slots exist.
  InstructionDecoder(uint32_t CodeBase, uint32_t NumSlots)
      : CodeBase(CodeBase), NumSlots(NumSlots) {}

  /// Decodes \p S into \p Out, evaluating names through \p R. On failure
  /// returns the exit status (unsupported or bad input) with \p Error set.
  int decode(const AsmStatement &S, ExpressionEvaluator::Resolver &R,
             SimInstruction &Out, std::string &Error);

private:
  uint32_t CodeBase;
  uint32_t NumSlots;
  ExpressionEvaluator::Resolver *Res = nullptr;
  std::string Err;
  int ErrStatus = 0;

  bool unsupported(const std::string &What);
  bool bad(const std::string &What);
  bool parseOperand(llvm::StringRef Text, unsigned Size, SimOperand &Op);
  bool parseRegister(llvm::StringRef Text, uint8_t &Reg);
  bool parseExpression(llvm::StringRef Text, uint32_t &Value);
  bool parseTarget(llvm::StringRef Text, SimOp Direct, SimOp Indirect,
                   SimInstruction &Out);
  bool expectReg(const SimOperand &Op, llvm::StringRef Text);
  bool decodeMnemonic(const AsmStatement &S, SimInstruction &Out);
  bool decodeDouble(llvm::StringRef Base, llvm::StringRef Suffix,
                    const AsmStatement &S, SimInstruction &Out);
};

} // namespace vektsim
} // namespace velmor

#endif // KGEN_VEKTSIM_INSTRUCTIONDECODER_H
