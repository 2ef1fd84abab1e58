//===- MemoryIntrinsicLength.cpp - Length operands at pointer width -------===//
//
// A 16-bit length is widened; a 64-bit one is accepted only as a constant
// whose value a pointer can hold, since its top bits would otherwise be
// lost silently.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/SelectionDAG/MemoryIntrinsicLength.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/CodeGen/TargetLowering.h"

using namespace llvm;

SDValue velmor::legalizeToPointerAccessibleLength(SelectionDAG &DAG,
                                                  SDValue Length) {
  EVT PtrVT = DAG.getTargetLoweringInfo().getPointerTy(DAG.getDataLayout());
  EVT VT = Length.getValueType();
  if (VT == PtrVT)
    return Length;
  SDLoc DL(Length);
  if (VT.bitsLT(PtrVT))
    return DAG.getNode(ISD::ZERO_EXTEND, DL, PtrVT, Length);
  auto *C = dyn_cast<ConstantSDNode>(Length);
  if (!C || !C->getAPIntValue().isIntN(PtrVT.getSizeInBits()))
    VELMOR_INTERNAL_ERROR("May lose top bits of length.");
  return DAG.getConstant(C->getZExtValue(), DL, PtrVT);
}
