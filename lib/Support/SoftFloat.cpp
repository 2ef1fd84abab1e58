//===- SoftFloat.cpp - The system's rules of floating-point folding -------===//

#include "velmor/Support/SoftFloat.h"

#include "llvm/IR/Instruction.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/ErrorHandling.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool>
    ProcessDenormalAsNonZero("process-denormal-as-nonzero", cl::Hidden,
                             cl::init(false),
                             cl::desc("Processing denormalized number as "
                                      "nonzero"));

static cl::opt<bool>
    ConvertFpToIntByOriginal("convert-fptoint-by-original", cl::Hidden,
                             cl::init(false),
                             cl::desc("Convert fp->int by original method"));

static cl::opt<RoundingMode> DefaultRoundingMode(
    "rounding-mode", cl::Hidden, cl::init(RoundingMode::NearestTiesToEven),
    cl::desc("Default rounding mode on constant "
             "folding(default=nearest-ties-to-even):"),
    cl::values(clEnumValN(RoundingMode::NearestTiesToEven,
                          "nearest-ties-to-even",
                          "round to nearest, ties to even"),
               clEnumValN(RoundingMode::TowardZero, "toward-zero",
                          "round toward zero")));

RoundingMode velmor::getDefaultRoundingMode() { return DefaultRoundingMode; }

APFloat::opStatus velmor::flushDenormal(APFloat &V, APFloat::opStatus Status) {
  if (ProcessDenormalAsNonZero || !V.isDenormal())
    return Status;
  V = APFloat::getZero(V.getSemantics(), V.isNegative());
  return static_cast<APFloat::opStatus>(Status | APFloat::opUnderflow |
                                        APFloat::opInexact);
}

APFloat::opStatus velmor::foldBinaryOp(unsigned Opcode, APFloat &L,
                                       const APFloat &R) {
  RoundingMode Mode = getDefaultRoundingMode();
  APFloat::opStatus Status;
  switch (Opcode) {
  case Instruction::FAdd:
    Status = L.add(R, Mode);
    break;
  case Instruction::FSub:
    Status = L.subtract(R, Mode);
    break;
  case Instruction::FMul:
    Status = L.multiply(R, Mode);
    break;
  case Instruction::FDiv:
    Status = L.divide(R, Mode);
    break;
  case Instruction::FRem:
    Status = L.mod(R);
    break;
  default:
    llvm_unreachable("not a floating-point binary opcode");
  }
  return flushDenormal(L, Status);
}

APFloat::opStatus velmor::convert(APFloat &V, const fltSemantics &To) {
  bool LosesInfo;
  return flushDenormal(V, V.convert(To, getDefaultRoundingMode(), &LosesInfo));
}

APFloat::opStatus velmor::convertToInteger(const APFloat &V, unsigned Width,
                                           bool IsSigned, RoundingMode Mode,
                                           APSInt &Result) {
  unsigned W = !ConvertFpToIntByOriginal && Width < 32 ? 32 : Width;
  Result = APSInt(W, /*isUnsigned=*/!IsSigned);
  bool IsExact;
  APFloat::opStatus Status = V.convertToInteger(Result, Mode, &IsExact);
  if (Status != APFloat::opInvalidOp)
    return Status;
  APInt Substitute;
  if (V.isNaN())
    Substitute = IsSigned && !ConvertFpToIntByOriginal
                     ? APInt::getSignedMinValue(W)
                     : APInt::getZero(W);
  else if (V.isNegative())
    Substitute = IsSigned ? APInt::getSignedMinValue(W) : APInt::getZero(W);
  else
    Substitute = IsSigned ? APInt::getSignedMaxValue(W) : APInt::getMaxValue(W);
  Result = APSInt(Substitute, !IsSigned);
  return Status;
}
