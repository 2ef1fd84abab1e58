//===- FoldedSequence.h - Evaluating expanded arithmetic -------*- C++ -*-===//
//
// The arithmetic expansions are checked by running them on functions
//   f(iN %x) { r1 = op1 x, c1; ...; call @sink(r1, ...); ret void }
// and folding the resulting instructions for concrete values of %x: the
// arguments of the sink call are the computed results.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_UNITTESTS_TRANSFORMS_SCALAR_FOLDEDSEQUENCE_H
#define VELMOR_UNITTESTS_TRANSFORMS_SCALAR_FOLDEDSEQUENCE_H

#include "llvm/ADT/APInt.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/Optional.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Analysis/ConstantFolding.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "gtest/gtest.h"

#include <utility>

namespace velmor {
namespace test {

/// One operation of a test function: opcode and constant right operand.
using ConstOp = std::pair<llvm::Instruction::BinaryOps, llvm::APInt>;

/// A new function of \p M taking one integer of the operations' width and
/// passing the result of each operation on it to a sink.
inline llvm::Function *makeSequenceFunction(llvm::Module &M,
                                            llvm::ArrayRef<ConstOp> Ops) {
  llvm::LLVMContext &Ctx = M.getContext();
  llvm::Type *T = llvm::IntegerType::get(Ctx, Ops[0].second.getBitWidth());
  llvm::SmallVector<llvm::Type *, 4> SinkParams(Ops.size(), T);
  llvm::FunctionCallee Sink = M.getOrInsertFunction(
      "sink",
      llvm::FunctionType::get(llvm::Type::getVoidTy(Ctx), SinkParams, false));
  auto *F = llvm::Function::Create(
      llvm::FunctionType::get(llvm::Type::getVoidTy(Ctx), {T}, false),
      llvm::GlobalValue::ExternalLinkage, "f", M);
  llvm::IRBuilder<> B(llvm::BasicBlock::Create(Ctx, "entry", F));
  llvm::SmallVector<llvm::Value *, 4> Results;
  for (const ConstOp &Op : Ops)
    Results.push_back(B.Insert(llvm::BinaryOperator::Create(
        Op.first, F->getArg(0), llvm::ConstantInt::get(Ctx, Op.second))));
  B.CreateCall(Sink, Results);
  B.CreateRetVoid();
  return F;
}

/// The arguments that \p F passes to its sink when called with \p X, each
/// instruction folded by the constant folder; none for a result that is
/// not an integer (poison of an undefined operation).
inline llvm::SmallVector<llvm::Optional<llvm::APInt>, 4>
evaluate(llvm::Function &F, const llvm::APInt &X) {
  const llvm::DataLayout &DL = F.getParent()->getDataLayout();
  llvm::DenseMap<const llvm::Value *, llvm::Constant *> Values;
  Values[F.getArg(0)] = llvm::ConstantInt::get(F.getContext(), X);
  auto Get = [&](llvm::Value *V) {
    if (auto *C = llvm::dyn_cast<llvm::Constant>(V))
      return C;
    return Values.lookup(V);
  };
  llvm::SmallVector<llvm::Optional<llvm::APInt>, 4> Results;
  for (llvm::Instruction &I : F.getEntryBlock()) {
    if (auto *Call = llvm::dyn_cast<llvm::CallInst>(&I)) {
      for (llvm::Value *Arg : Call->args()) {
        auto *C = llvm::dyn_cast_or_null<llvm::ConstantInt>(Get(Arg));
        Results.push_back(C ? llvm::Optional<llvm::APInt>(C->getValue())
                            : llvm::None);
      }
      break;
    }
    llvm::SmallVector<llvm::Constant *, 4> Operands;
    for (llvm::Value *Op : I.operands())
      Operands.push_back(Get(Op));
    llvm::Constant *C = llvm::isa<llvm::CmpInst>(I)
                            ? llvm::ConstantFoldCompareInstOperands(
                                  llvm::cast<llvm::CmpInst>(I).getPredicate(),
                                  Operands[0], Operands[1], DL)
                            : llvm::ConstantFoldInstOperands(&I, Operands, DL);
    EXPECT_NE(C, nullptr) << "cannot fold an instruction";
    if (!C)
      return Results;
    Values[&I] = C;
  }
  return Results;
}

/// True when \p F still holds an instruction with opcode \p Opcode.
inline bool holdsOpcode(const llvm::Function &F, unsigned Opcode) {
  for (const llvm::Instruction &I : F.getEntryBlock())
    if (I.getOpcode() == Opcode)
      return true;
  return false;
}

} // namespace test
} // namespace velmor

#endif // VELMOR_UNITTESTS_TRANSFORMS_SCALAR_FOLDEDSEQUENCE_H
