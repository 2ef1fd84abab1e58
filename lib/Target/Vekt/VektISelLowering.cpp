//===- VektISelLowering.cpp - Vekt selection-DAG lowering -----------------===//
//
// Operation actions, runtime-library names, argument, call and return
// lowering and the comparison, select and branch lowering of Vekt.
//
//===----------------------------------------------------------------------===//

#include "VektISelLowering.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektCallingConvInfo.h"
#include "VektDoubleWordComparison.h"
#include "VektExpansionBlocks.h"
#include "VektLinkTimeConstant.h"
#include "VektRegisterBasedRelativeAccessSelection.h"
#include "VektMachineFunctionInfo.h"
#include "VektPragmaDirective.h"
#include "VektSubtarget.h"
#include "velmor/CodeGen/SelectionDAG/DAGCombinerChanges.h"
#include "velmor/CodeGen/SelectionDAG/SwitchLowering.h"
#include "velmor/Quorvane/ImmediateRange.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/CodeGen/MachineFrameInfo.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstrBuilder.h"
#include "llvm/CodeGen/MachineRegisterInfo.h"
#include "llvm/CodeGen/SelectionDAG.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/KnownBits.h"

using namespace llvm;
using namespace velmor;

static const char *const SourcePath = "lib/Target/Vekt/VektISelLowering";

[[noreturn]] static void loweringError(const char *Text, unsigned Line) {
  InternalLogicalError(Text, SourcePath, Line);
}
#define VEKT_LOWERING_ERROR(Text) loweringError((Text), __LINE__)

//===----------------------------------------------------------------------===//
// Construction.
//===----------------------------------------------------------------------===//

VektTargetLowering::VektTargetLowering(const TargetMachine &TM,
                                       const VektSubtarget &ST)
    : TargetLowering(TM), Subtarget(ST) {
  setBooleanContents(ZeroOrOneBooleanContent);
  setSchedulingPreference(Sched::RegPressure);
  setStackPointerRegisterToSaveRestore(Vekt::R0);

  addRegisterClass(MVT::i32, &Vekt::GPRegsRegClass);
  // With -soft-float, and on a processor without the FPU, floating-point
  // values are integers and arithmetic on them becomes runtime-library calls.
  // The 64-bit FPU is only used together with the single-precision one.
  const bool HardFloat = ST.hasFPU() && !UseSoftFloat;
  const bool HardDouble = HardFloat && ST.has64BitFPU();
  if (HardFloat)
    addRegisterClass(MVT::f32, &Vekt::GPRegsRegClass);
  if (HardDouble)
    addRegisterClass(MVT::f64, &Vekt::DPRegsRegClass);
  else
    setOperationAction(ISD::FP_ROUND, MVT::f32, Expand);
  // The vector types exist only with the vector unit; without it the
  // legaliser splits them into scalars, so no vector node may be marked for
  // the vector-unit lowering.
  if (ST.hasVPU()) {
    const VektRegisterInfo *TRI = ST.getRegisterInfo();
    for (const TargetRegisterClass *RC :
         {&Vekt::VPRegsRegClass, &Vekt::VPRegPairsRegClass,
          &Vekt::VPRegQuadsRegClass, &Vekt::VPRegOctadsRegClass})
      for (auto I = TRI->legalclasstypes_begin(*RC); *I != MVT::Other; ++I)
        addRegisterClass(*I, RC);
  }

  for (MVT VT : MVT::integer_valuetypes())
    for (auto Ext : {ISD::SEXTLOAD, ISD::ZEXTLOAD, ISD::EXTLOAD})
      setLoadExtAction(Ext, VT, MVT::i1, Promote);
  if (ST.has64BitFPU()) {
    setLoadExtAction(ISD::EXTLOAD, MVT::f64, MVT::f32, Expand);
    setTruncStoreAction(MVT::f64, MVT::f32, Expand);
  }

  // Stores may advance their address register by the stored size.
  for (MVT VT : {MVT::i8, MVT::i16, MVT::i32, MVT::f32})
    setIndexedStoreAction(ISD::POST_INC, VT, Legal);

  setOperationAction(ISD::GlobalAddress, MVT::i32, Custom);
  setOperationAction(ISD::RETURNADDR, MVT::i32, Custom);
  setOperationAction(ISD::ExternalSymbol, MVT::i32, Custom);
  for (unsigned Op : {ISD::INTRINSIC_VOID, ISD::INTRINSIC_W_CHAIN,
                      ISD::INTRINSIC_WO_CHAIN})
    setOperationAction(Op, MVT::Other, Custom);
  // Intrinsics with a 64-bit argument or result are split into words.
  for (unsigned Op : {ISD::INTRINSIC_VOID, ISD::INTRINSIC_W_CHAIN,
                      ISD::INTRINSIC_WO_CHAIN})
    setOperationAction(Op, MVT::i64, Custom);
  if (ST.noDivInstructions()) {
    setOperationAction(ISD::SDIV, MVT::i32, Expand);
    setOperationAction(ISD::UDIV, MVT::i32, Expand);
    setOperationAction(ISD::FDIV, MVT::f32, Expand);
  }
  for (unsigned Op : {ISD::SREM, ISD::UREM, ISD::SDIVREM, ISD::UDIVREM,
                      ISD::MULHU, ISD::MULHS, ISD::UMUL_LOHI, ISD::SMUL_LOHI,
                      ISD::CTTZ, ISD::CTLZ, ISD::CTPOP, ISD::SHL_PARTS,
                      ISD::SRA_PARTS, ISD::SRL_PARTS, ISD::DYNAMIC_STACKALLOC,
                      ISD::UADDO, ISD::USUBO, ISD::SADDO, ISD::SSUBO, ISD::UMULO,
                      ISD::SMULO, ISD::ADDCARRY, ISD::SUBCARRY, ISD::UMIN,
                      ISD::UMAX, ISD::SELECT_CC, ISD::BR_CC})
    setOperationAction(Op, MVT::i32, Expand);
  // ABS is an instruction; LLVM 14 expands the node by default.
  setOperationAction(ISD::ABS, MVT::i32, Legal);
  // A 64-bit addition or subtraction is split into a word operation that
  // leaves the carry in the flags and an ADC or SBB of the high words.
  for (unsigned Op : {ISD::ADDC, ISD::ADDE, ISD::SUBC, ISD::SUBE})
    setOperationAction(Op, MVT::i32, Legal);
  setOperationAction(ISD::SMIN, MVT::i32, Legal);
  setOperationAction(ISD::SMAX, MVT::i32, Legal);
  // Extended multiplies are EMUL and EMULU.
  setOperationAction(ISD::SMUL_LOHI, MVT::i32, Legal);
  setOperationAction(ISD::UMUL_LOHI, MVT::i32, Legal);
  setOperationAction(ISD::SIGN_EXTEND_INREG, MVT::i1, Expand);
  setOperationAction(ISD::OR, MVT::i32, Custom);
  setOperationAction(ISD::SELECT, MVT::i32, Custom);
  setOperationAction(ISD::SETCC, MVT::i32, Custom);
  if (HardFloat) {
    setOperationAction(ISD::SELECT, MVT::f32, Custom);
    setOperationAction(ISD::SETCC, MVT::f32, Custom);
    setOperationAction(ISD::SELECT_CC, MVT::f32, Expand);
    setOperationAction(ISD::BR_CC, MVT::f32, Expand);
    for (unsigned Op : {ISD::FREM, ISD::FSIN, ISD::FCOS, ISD::FPOWI,
                        ISD::FPOW, ISD::FMA, ISD::FNEG, ISD::FABS})
      setOperationAction(Op, MVT::f32, Expand);
    // Copy-sign sets or clears bit 31 of the magnitude by a compare.
    setOperationAction(ISD::FCOPYSIGN, MVT::f32, Custom);
    // FSQRT exists from the second instruction-set version on.
    if (ST.getISAVersion() < 2)
      setOperationAction(ISD::FSQRT, MVT::f32, Expand);
  }
  if (HardDouble) {
    setOperationAction(ISD::SELECT, MVT::f64, Custom);
    setOperationAction(ISD::SETCC, MVT::f64, Custom);
    setOperationAction(ISD::SELECT_CC, MVT::f64, Expand);
    setOperationAction(ISD::BR_CC, MVT::f64, Expand);
    for (unsigned Op : {ISD::FREM, ISD::FSIN, ISD::FCOS, ISD::FPOWI,
                        ISD::FPOW, ISD::FCOPYSIGN, ISD::FMA})
      setOperationAction(Op, MVT::f64, Expand);
    if (ST.noDivInstructions())
      setOperationAction(ISD::FDIV, MVT::f64, Expand);
    // Bit casts between f64 and i64 move the two words.
    setOperationAction(ISD::BITCAST, MVT::i64, Custom);
  }
  for (MVT VT : {MVT::f32, MVT::f64}) {
    // A sine and a cosine of one value stay two calls: there is no combined
    // routine (LLVM 14 would otherwise pair them into one FSINCOS node).
    setOperationAction(ISD::FSINCOS, VT, Expand);
    // A comparison of a type without a register class is rewritten by the
    // combine to a condition the runtime routines answer; the conditions
    // without a routine are marked illegal so that moving a constant to the
    // right of the comparison never brings one back.
    if (!isTypeLegal(VT))
      for (ISD::CondCode CC : {ISD::SETOLT, ISD::SETLT, ISD::SETOLE,
                               ISD::SETLE, ISD::SETUGE, ISD::SETUGT})
        setCondCodeAction(CC, VT, Expand);
  }
  // 64-bit integers are compared as word pairs.
  setOperationAction(ISD::SETCC, MVT::i64, Custom);
  setOperationAction(ISD::BRCOND, MVT::Other, Custom);
  if (HardFloat)
    setOperationAction(ISD::UINT_TO_FP, MVT::i32, Custom);
  // Floating-point values without a register class are compared by runtime
  // routines; the combine chooses conditions that have a routine.
  setTargetDAGCombine(ISD::SETCC);
  // A conditional branch on a constant is resolved before legalisation.
  setTargetDAGCombine(ISD::BRCOND);
  // The string-copy intrinsic is expanded before the types are legalised.
  setTargetDAGCombine(ISD::INTRINSIC_VOID);
  // Combine blockers are in place before the first combine looks.
  setTargetDAGCombine(ISD::INTRINSIC_WO_CHAIN);
  setTargetDAGCombine(ISD::INTRINSIC_W_CHAIN);
  // bfloat16 conversions become shifts and runtime calls; a bfloat value in
  // memory is never converted by the load or store itself.
  setTargetDAGCombine(ISD::FP_EXTEND);
  setTargetDAGCombine(ISD::FP_ROUND);
  setTargetDAGCombine(ISD::FP_TO_SINT);
  setTargetDAGCombine(ISD::FP_TO_UINT);
  for (MVT VT : {MVT::f32, MVT::f64}) {
    setLoadExtAction(ISD::EXTLOAD, VT, MVT::bf16, Expand);
    setTruncStoreAction(VT, MVT::bf16, Expand);
  }
  setBfloat16Actions();
  // A bfloat16 value held in a register has its sign set like a float's.
  if (isTypeLegal(MVT::bf16))
    setOperationAction(ISD::FCOPYSIGN, MVT::bf16, Custom);
  // Switch lowering decides per switch whether it becomes one table
  // (isSuitableForJumpTable answers for the switches it left as tables).
  setOperationAction(ISD::BR_JT, MVT::Other, Custom);
  setMinimumJumpTableEntries(2);
  for (unsigned Op : {ISD::STACKSAVE, ISD::STACKRESTORE, ISD::VAARG,
                      ISD::VACOPY, ISD::VAEND})
    setOperationAction(Op, MVT::Other, Expand);
  setOperationAction(ISD::VASTART, MVT::Other, Custom);

  setQuorvaneLibcallName();
  setTargetDAGCombine(ISD::FPOWI);
  setTargetDAGCombine(ISD::FMINIMUM);
  setTargetDAGCombine(ISD::FMAXIMUM);
  setTargetDAGCombine(ISD::FCANONICALIZE);
  setMinFunctionAlignment(Align(1));
  computeRegisterProperties(ST.getRegisterInfo());

  MaxStoresPerMemcpy = velmor::MaxStoresPerMemcpy >= 0
                           ? unsigned(velmor::MaxStoresPerMemcpy)
                           : 21;
  MaxStoresPerMemcpyOptSize = velmor::MaxStoresPerMemcpy >= 0
                                  ? unsigned(velmor::MaxStoresPerMemcpy)
                                  : 3;
  // Every memmove is the overlapping-safe block move.
  MaxStoresPerMemmove = MaxStoresPerMemmoveOptSize = 0;
}

void VektTargetLowering::setQuorvaneLibcallName() {
  static const struct {
    RTLIB::Libcall Call;
    const char *Name;
  } Names[] = {
      {RTLIB::SHL_I32, nullptr},         {RTLIB::SHL_I64, "_COM_SHLL64"},
      {RTLIB::SRL_I32, nullptr},         {RTLIB::SRL_I64, "_COM_SHLR64"},
      {RTLIB::SRA_I32, nullptr},         {RTLIB::SRA_I64, "_COM_SHAR64"},
      {RTLIB::MUL_I32, nullptr},         {RTLIB::MUL_I64, "_COM_MUL64"},
      {RTLIB::SDIV_I32, "_COM_DIV32s"},  {RTLIB::SDIV_I64, "_COM_DIV64s"},
      {RTLIB::UDIV_I32, "_COM_DIV32u"},  {RTLIB::UDIV_I64, "_COM_DIV64u"},
      {RTLIB::SREM_I32, "_COM_MOD32s"},  {RTLIB::SREM_I64, "_COM_MOD64s"},
      {RTLIB::UREM_I32, "_COM_MOD32u"},  {RTLIB::UREM_I64, "_COM_MOD64u"},
      {RTLIB::NEG_I32, nullptr},         {RTLIB::NEG_I64, nullptr},
      {RTLIB::ADD_F32, "_COM_ADDf"},     {RTLIB::ADD_F64, "_COM_ADDd"},
      {RTLIB::SUB_F32, "_COM_SUBf"},     {RTLIB::SUB_F64, "_COM_SUBd"},
      {RTLIB::MUL_F32, "_COM_MULf"},     {RTLIB::MUL_F64, "_COM_MULd"},
      {RTLIB::DIV_F32, "_COM_DIVf"},     {RTLIB::DIV_F64, "_COM_DIVd"},
      {RTLIB::FPEXT_F32_F64, "_COM_CONVfd"},
      {RTLIB::FPROUND_F64_F32, "_COM_CONVdf"},
      {RTLIB::FPTOSINT_F32_I32, "_COM_CONVf32s"},
      {RTLIB::FPTOSINT_F32_I64, "_COM_CONVf64s"},
      {RTLIB::FPTOSINT_F64_I32, "_COM_CONVd32s"},
      {RTLIB::FPTOSINT_F64_I64, "_COM_CONVd64s"},
      {RTLIB::FPTOUINT_F32_I32, "_COM_CONVf32u"},
      {RTLIB::FPTOUINT_F32_I64, "_COM_CONVf64u"},
      {RTLIB::FPTOUINT_F64_I32, "_COM_CONVd32u"},
      {RTLIB::FPTOUINT_F64_I64, "_COM_CONVd64u"},
      {RTLIB::SINTTOFP_I32_F32, "_COM_CONV32sf"},
      {RTLIB::SINTTOFP_I32_F64, "_COM_CONV32sd"},
      {RTLIB::SINTTOFP_I64_F32, "_COM_CONV64sf"},
      {RTLIB::SINTTOFP_I64_F64, "_COM_CONV64sd"},
      {RTLIB::UINTTOFP_I32_F32, "_COM_CONV32uf"},
      {RTLIB::UINTTOFP_I32_F64, "_COM_CONV32ud"},
      {RTLIB::UINTTOFP_I64_F32, "_COM_CONV64uf"},
      {RTLIB::UINTTOFP_I64_F64, "_COM_CONV64ud"},
      {RTLIB::OEQ_F32, "_COM_CMPEQf"},   {RTLIB::OEQ_F64, "_COM_CMPEQd"},
      {RTLIB::UNE_F32, "_COM_CMPNEf"},   {RTLIB::UNE_F64, "_COM_CMPNEd"},
      {RTLIB::OGE_F32, "_COM_CMPGEf"},   {RTLIB::OGE_F64, "_COM_CMPGEd"},
      {RTLIB::OGT_F32, "_COM_CMPGTf"},   {RTLIB::OGT_F64, "_COM_CMPGTd"},
      {RTLIB::UO_F32, "_COM_CMPUOf"},    {RTLIB::UO_F64, "_COM_CMPUOd"},
      {RTLIB::OLT_F32, nullptr},         {RTLIB::OLT_F64, nullptr},
      {RTLIB::OLE_F32, nullptr},         {RTLIB::OLE_F64, nullptr},
      {RTLIB::POWI_F32, nullptr},        {RTLIB::POWI_F64, nullptr},
  };
  // The square roots keep the C library's "sqrtf" and "sqrt": a square root
  // without FSQRT or DSQRT has no other routine to call.
  for (const auto &N : Names)
    setLibcallName(N.Call, N.Name);
  for (RTLIB::Libcall C : {RTLIB::OEQ_F32, RTLIB::OEQ_F64, RTLIB::UNE_F32,
                           RTLIB::UNE_F64, RTLIB::OGE_F32, RTLIB::OGE_F64,
                           RTLIB::OGT_F32, RTLIB::OGT_F64, RTLIB::UO_F32,
                           RTLIB::UO_F64})
    setCmpLibcallCC(C, ISD::SETNE);
}

const char *VektTargetLowering::getTargetNodeName(unsigned Opcode) const {
  static const char *const Names[] = {
      "VektISD::BCnd",        "VektISD::BFMOV",         "VektISD::BFMOVZ",
      "VektISD::BMCnd",       "VektISD::BR_JT",         "VektISD::BTST",
      "VektISD::CALL",        "VektISD::CALL_INLINE_ASM", "VektISD::CALL_W",
      "VektISD::CALL_PIC",    "VektISD::CMP",           "VektISD::CMPDW",
      "VektISD::ConstantFP",  "VektISD::DCMPUN",        "VektISD::DCMPEQ",
      "VektISD::DCMPLT",      "VektISD::DCMPLE",        "VektISD::DGETHI",
      "VektISD::DGETLO",      "VektISD::DSET",          "VektISD::DTOF",
      "VektISD::DTOI",        "VektISD::DTOU",          "VektISD::EMUL",
      "VektISD::EMULU",       "VektISD::FCMP",          "VektISD::MACLO",
      "VektISD::MEMCHR",      "VektISD::MEMMOVE",       "VektISD::MOV_JT",
      "VektISD::MULLO",       "VektISD::MVFACMI",       "VektISD::MVFDR",
      "VektISD::OSCALL",      "VektISD::RET_FLAG",      "VektISD::RMPAB",
      "VektISD::RMPAL",       "VektISD::RMPAW",         "VektISD::SCCnd",
      "VektISD::SCMPU",       "VektISD::SELECT",        "VektISD::SMOVF",
      "VektISD::SMOVU",       "VektISD::SMOVU_0",       "VektISD::SMOVU_A",
      "VektISD::SMOVU_N",     "VektISD::SSTR_B",        "VektISD::STNZ",
      "VektISD::STRNCMP",     "VektISD::STRNCMP_A",     "VektISD::SUNTIL_A",
      "VektISD::SUNTIL_B",    "VektISD::SWMOV",         "VektISD::TAILCALL",
      "VektISD::TAILCALL_PIC", "VektISD::TC_RETURN",    "VektISD::TC_RETURN_W",
      "VektISD::TC_RETURN_L", "VektISD::TC_RETURN_PIC", "VektISD::TST",
      "VektISD::WRAPPER",     "VektISD::LOAD_PC",
      "VektISD::ABSOLUTE_ADDR_IN_PIC", "VektISD::RELATIVE_ADDR_IN_PIC"};
  static_assert(sizeof(Names) / sizeof(Names[0]) ==
                    VektISD::LAST_NUMBER - VektISD::FIRST_NUMBER,
                "one name per Vekt node");
  if (Opcode <= VektISD::FIRST_NUMBER || Opcode > VektISD::LAST_NUMBER)
    return nullptr;
  return Names[Opcode - VektISD::FIRST_NUMBER - 1];
}

//===----------------------------------------------------------------------===//
// Answering hooks.
//===----------------------------------------------------------------------===//

bool VektTargetLowering::isLegalAddressingMode(const DataLayout &DL,
                                               const AddrMode &AM, Type *Ty,
                                               unsigned AddrSpace,
                                               Instruction *I) const {
  if (AM.BaseGV)
    return false;
  uint64_t Size = Ty->isSized() ? DL.getTypeStoreSize(Ty) : 0;
  unsigned SizeClass, Shift;
  switch (Size) {
  case 1:
    SizeClass = 1, Shift = 0;
    break;
  case 2:
    SizeClass = 2, Shift = 1;
    break;
  case 4:
  case 8:
    SizeClass = 4, Shift = 2;
    break;
  default:
    return AM.BaseOffs == 0 && AM.HasBaseReg && AM.Scale == 0;
  }
  if (AM.Scale == 0)
    return AM.BaseOffs == 0 ||
           Quorvane::uimmN(uint64_t(AM.BaseOffs), 16, int32_t(Shift));
  return AM.BaseOffs == 0 && uint64_t(AM.Scale) == SizeClass;
}

bool VektTargetLowering::isZExtFree(SDValue Val, EVT VT2) const {
  if (Val.getOpcode() != ISD::LOAD || VT2 != MVT::i32)
    return false;
  EVT MemVT = cast<LoadSDNode>(Val)->getMemoryVT();
  return MemVT == MVT::i8 || MemVT == MVT::i16;
}

bool VektTargetLowering::isIntDivCheap(EVT VT, AttributeList Attr) const {
  return !isDivByConstExpansionEnabled();
}

bool VektTargetLowering::allowsMisalignedMemoryAccesses(
    EVT VT, unsigned AddrSpace, Align Alignment, MachineMemOperand::Flags Flags,
    bool *Fast) const {
  if (VT == MVT::f64)
    return false;
  if (Fast)
    *Fast = true;
  return true;
}

//===----------------------------------------------------------------------===//
// Custom lowering.
//===----------------------------------------------------------------------===//

SDValue VektTargetLowering::LowerOperation(SDValue Op,
                                           SelectionDAG &DAG) const {
  if (SDValue Bfloat16 = LowerBfloat16Operation(Op, DAG))
    return Bfloat16;
  switch (Op.getOpcode()) {
  case ISD::GlobalAddress:
    return LowerGlobalAddress(Op, DAG);
  case ISD::ExternalSymbol:
    return LowerExternalSymbol(Op, DAG);
  case ISD::SETCC:
    return LowerSETCC(Op, DAG);
  case ISD::SELECT:
    return LowerSELECT(Op, DAG);
  case ISD::BRCOND:
    return LowerBRCOND(Op, DAG);
  case ISD::OR:
    return LowerOR(Op, DAG);
  case ISD::VASTART:
    return LowerVASTART(Op, DAG);
  case ISD::RETURNADDR:
    return LowerRETURNADDR(Op, DAG);
  case ISD::FRAMEADDR:
    return LowerFRAMEADDR(Op, DAG);
  case ISD::UINT_TO_FP:
    return LowerUINT_TO_FP(Op, DAG);
  case ISD::FCOPYSIGN:
    return LowerFCOPYSIGN(Op, DAG);
  case ISD::BITCAST:
    return LowerBIT_CONVERT(Op, DAG);
  case ISD::BR_JT:
    return LowerBR_JT(Op, DAG);
  case ISD::INTRINSIC_VOID:
    return LowerINTRINSIC_VOID(Op, DAG);
  case ISD::INTRINSIC_W_CHAIN:
    return LowerINTRINSIC_W_CHAIN(Op, DAG);
  case ISD::INTRINSIC_WO_CHAIN:
    return LowerINTRINSIC_WO_CHAIN(Op, DAG);
  default:
    VEKT_LOWERING_ERROR("Should not custom lower this!");
  }
}

// A global's absolute address, moved into a register as an immediate.
SDValue VektTargetLowering::LowerGlobalAddress(SDValue Op,
                                               SelectionDAG &DAG) const {
  auto *GA = cast<GlobalAddressSDNode>(Op);
  // While a selector runs, its relative-access selection decides the form.
  if (RelativeAccess)
    return RelativeAccess->lowerGlobalAddress(DAG, *GA);
  SDLoc DL(Op);
  SDValue Target = DAG.getTargetGlobalAddress(GA->getGlobal(), DL, MVT::i32,
                                              GA->getOffset());
  return DAG.getNode(VektISD::WRAPPER, DL, MVT::i32, Target);
}

SDValue VektTargetLowering::LowerExternalSymbol(SDValue Op,
                                                SelectionDAG &DAG) const {
  auto *ES = cast<ExternalSymbolSDNode>(Op);
  SDLoc DL(Op);
  return DAG.getNode(VektISD::WRAPPER, DL, MVT::i32,
                     DAG.getTargetExternalSymbol(ES->getSymbol(), MVT::i32));
}

//===----------------------------------------------------------------------===//
// Arguments, calls and returns.
//===----------------------------------------------------------------------===//

namespace {
/// The value parts that LLVM split one IR argument or result into, in the
/// order of increasing significance.
struct ValueParts {
  SmallVector<unsigned, 2> Indexes;
};
} // namespace

// Groups part indexes by their IR argument; on a big-endian target LLVM
// lists the parts of a split value most significant first.
template <typename ArgT>
static SmallVector<ValueParts, 8> groupParts(const SmallVectorImpl<ArgT> &Args,
                                             unsigned NumArgs,
                                             const DataLayout &DL) {
  SmallVector<ValueParts, 8> Groups(NumArgs);
  for (unsigned I = 0, E = Args.size(); I != E; ++I) {
    unsigned Orig = Args[I].OrigArgIndex;
    if (Orig >= NumArgs)
      VEKT_LOWERING_ERROR("引数置き場は引数の数だけあるはず");
    Groups[Orig].Indexes.push_back(I);
  }
  if (DL.isBigEndian())
    for (ValueParts &G : Groups)
      std::reverse(G.Indexes.begin(), G.Indexes.end());
  return Groups;
}

static MVT passedType(Type *Ty) {
  if (Ty->isPointerTy())
    return MVT::i32;
  return EVT::getEVT(Ty, /*HandleUnknown=*/true).getSimpleVT();
}

static VektCallingConvInfo::ReturnValueTypeInfo
returnTypeInfo(Type *RetTy, bool ThroughMemory, const DataLayout &DL) {
  MVT VT = passedType(RetTy);
  uint64_t AggregateSize = 0;
  if (VT == MVT::Other && RetTy->isStructTy())
    AggregateSize = DL.getTypeAllocSize(RetTy);
  return VektCallingConvInfo::ReturnValueTypeInfo(VT, AggregateSize,
                                                  ThroughMemory);
}

// Where the incoming arguments and the result of \p F live.
static VektCallingConvInfo functionConvention(const Function &F,
                                              const DataLayout &Layout) {
  SmallVector<VektCallingConvInfo::ArgTypeInfo, 8> ArgInfos;
  for (const Argument &A : F.args())
    ArgInfos.emplace_back(A.getType(), A.hasByValAttr(), Layout);
  bool ThroughMemory =
      F.arg_size() > 0 && F.hasParamAttribute(0, Attribute::StructRet);
  return VektCallingConvInfo(
      returnTypeInfo(F.getReturnType(), ThroughMemory, Layout), ArgInfos,
      F.isVarArg(), F.arg_size(), /*HasPragma=*/false, {});
}

SDValue VektTargetLowering::LowerFormalArguments(
    SDValue Chain, CallingConv::ID CallConv, bool IsVarArg,
    const SmallVectorImpl<ISD::InputArg> &Ins, const SDLoc &DL,
    SelectionDAG &DAG, SmallVectorImpl<SDValue> &InVals) const {
  MachineFunction &MF = DAG.getMachineFunction();
  const Function &F = MF.getFunction();
  const DataLayout &Layout = DAG.getDataLayout();
  MachineFrameInfo &MFI = MF.getFrameInfo();
  MachineRegisterInfo &MRI = MF.getRegInfo();

  VektCallingConvInfo CCInfo = functionConvention(F, Layout);
  // Where each argument arrives: its registers, or the frame object at its
  // offset, which is also its home.
  ArgumentInfoTable &Places = getArgumentInfoTable();

  InVals.resize(Ins.size());
  SmallVector<ValueParts, 8> Groups = groupParts(Ins, F.arg_size(), Layout);
  for (unsigned ArgNo = 0, E = F.arg_size(); ArgNo != E; ++ArgNo) {
    const VektCallingConvInfo::ArgPlaceInfo &Place = CCInfo.ArgPlaces[ArgNo];
    ArrayRef<unsigned> Parts = Groups[ArgNo].Indexes;
    if (Parts.empty())
      continue;
    const Argument *Arg = F.getArg(ArgNo);
    switch (Place.Kind) {
    case VektCallingConvInfo::ByValCopyInMemory: {
      int FI = MFI.CreateFixedObject(Place.Size, Place.Offset,
                                     /*IsImmutable=*/false);
      Places.record(Arg, ArgumentInfo::getFrameIndex(FI, 0));
      InVals[Parts[0]] = DAG.getFrameIndex(FI, MVT::i32);
      break;
    }
    case VektCallingConvInfo::DummyStructReturn: {
      if (ArgNo != 0)
        VEKT_LOWERING_ERROR("ダミー引数は必ず最初");
      if (CCInfo.ReturnValuePlace != VektCallingConvInfo::ReturnInMemory)
        VEKT_LOWERING_ERROR("ダミー引数を持つなら戻り値は構造体型のはず");
      Register VReg = MRI.createVirtualRegister(&Vekt::GPRegsRegClass);
      MRI.addLiveIn(Vekt::R15, VReg);
      InVals[Parts[0]] = DAG.getCopyFromReg(Chain, DL, VReg, MVT::i32);
      break;
    }
    case VektCallingConvInfo::InMemory: {
      // Each part is one word of the argument, the lowest at its offset.
      unsigned PartSize = Place.Size / Parts.size();
      for (unsigned P = 0; P != Parts.size(); ++P) {
        const ISD::InputArg &In = Ins[Parts[P]];
        unsigned Offset = Place.Offset + P * PartSize;
        if (Layout.isBigEndian() && Parts.size() > 1)
          Offset = Place.Offset + (Parts.size() - 1 - P) * PartSize;
        int FI = MFI.CreateFixedObject(PartSize, Offset, /*IsImmutable=*/true);
        if (Offset == Place.Offset)
          Places.record(Arg, ArgumentInfo::getFrameIndex(FI, 0));
        SDValue Addr = DAG.getFrameIndex(FI, MVT::i32);
        MachinePointerInfo PtrInfo = MachinePointerInfo::getFixedStack(MF, FI);
        if (In.VT.getSizeInBits() > In.ArgVT.getSizeInBits())
          // A promoted narrow argument: load its own width and extend (a
          // bfloat16 argument is its 16-bit pattern).
          InVals[Parts[P]] = DAG.getExtLoad(
              In.Flags.isSExt() ? ISD::SEXTLOAD : ISD::ZEXTLOAD, DL, In.VT,
              Chain, Addr, PtrInfo,
              EVT::getIntegerVT(*DAG.getContext(),
                                In.ArgVT.getSizeInBits()));
        else
          InVals[Parts[P]] = DAG.getLoad(In.VT, DL, Chain, Addr, PtrInfo);
      }
      break;
    }
    case VektCallingConvInfo::InRegisters: {
      for (unsigned Reg : Place.Registers)
        Places.recordPiece(Arg, ArgumentInfo::getRegister(Reg));
      // A double (64-bit FPU) arrives as its low and its high word.
      if (Parts.size() == 1 && Place.Registers.size() == 2 &&
          Ins[Parts[0]].VT == MVT::f64) {
        SDValue Words[2];
        for (unsigned W = 0; W != 2; ++W) {
          Register VReg = MRI.createVirtualRegister(&Vekt::GPRegsRegClass);
          MRI.addLiveIn(Place.Registers[W], VReg);
          Words[W] = DAG.getCopyFromReg(Chain, DL, VReg, MVT::i32);
        }
        InVals[Parts[0]] =
            DAG.getNode(VektISD::DSET, DL, MVT::f64, Words[0], Words[1]);
        break;
      }
      if (Place.Registers.size() != Parts.size())
        VEKT_LOWERING_ERROR("引数レジスタの数がおかしい");
      for (unsigned P = 0; P != Parts.size(); ++P) {
        const ISD::InputArg &In = Ins[Parts[P]];
        if (Parts.size() == 1 && In.ArgVT.getSizeInBits() < 32 &&
            In.ArgVT.isInteger() && !In.Flags.isSExt() && !In.Flags.isZExt())
          VEKT_LOWERING_ERROR("パラメータがどう拡張されたかが不明");
        if (In.VT != MVT::i32 && In.VT != MVT::f32)
          VEKT_LOWERING_ERROR("単独GR渡しは32bit以内の型だけのはず");
        Register VReg = MRI.createVirtualRegister(&Vekt::GPRegsRegClass);
        MRI.addLiveIn(Place.Registers[P], VReg);
        InVals[Parts[P]] = DAG.getCopyFromReg(Chain, DL, VReg, In.VT);
      }
      break;
    }
    }
  }
  for (SDValue &V : InVals)
    if (!V.getNode())
      VEKT_LOWERING_ERROR("引数の渡し方は上記で全てのはず");
  return Chain;
}

SDValue VektTargetLowering::getCallFrameSlot(SDValue Chain, const SDLoc &DL,
                                             unsigned Offset,
                                             SelectionDAG &DAG) const {
  SDValue SP = DAG.getCopyFromReg(Chain, DL, Vekt::R0, MVT::i32);
  return DAG.getNode(ISD::ADD, DL, MVT::i32, SP,
                     DAG.getConstant(Offset, DL, MVT::i32));
}

SDValue VektTargetLowering::LowerCall(CallLoweringInfo &CLI,
                                      SmallVectorImpl<SDValue> &InVals) const {
  SelectionDAG &DAG = CLI.DAG;
  const SDLoc &DL = CLI.DL;
  const DataLayout &Layout = DAG.getDataLayout();

  SmallVector<VektCallingConvInfo::ArgTypeInfo, 8> ArgInfos;
  for (const ArgListEntry &A : CLI.getArgs())
    ArgInfos.emplace_back(A.Ty, A.IsByVal, Layout);
  bool ThroughMemory = !CLI.getArgs().empty() && CLI.getArgs()[0].IsSRet;
  VektCallingConvInfo CCInfo(
      returnTypeInfo(CLI.RetTy, ThroughMemory, Layout), ArgInfos, CLI.IsVarArg,
      CLI.IsVarArg ? CLI.NumFixedArgs : ArgInfos.size(), /*HasPragma=*/false,
      {});
  if (CCInfo.ArgPlaces.size() != CLI.getArgs().size())
    VEKT_LOWERING_ERROR("引数置き場は引数の数だけあるはず");

  Align StackAlign = Subtarget.getFrameLowering()->getStackAlign();
  unsigned AreaSize = alignTo(CCInfo.ArgAreaSize, StackAlign.value());

  // A tail call jumps to the callee after the epilogue: no call frame.
  CLI.IsTailCall = isEligibleForTailCall(CLI, AreaSize);
  SDValue Chain = CLI.IsTailCall
                      ? CLI.Chain
                      : DAG.getCALLSEQ_START(CLI.Chain, AreaSize, 0, DL);
  SmallVector<SDValue, 8> MemOps;
  SmallVector<std::pair<unsigned, SDValue>, 5> RegCopies;
  SmallVector<ValueParts, 8> Groups =
      groupParts(CLI.Outs, CLI.getArgs().size(), Layout);

  for (unsigned ArgNo = 0, E = CLI.getArgs().size(); ArgNo != E; ++ArgNo) {
    const VektCallingConvInfo::ArgPlaceInfo &Place = CCInfo.ArgPlaces[ArgNo];
    ArrayRef<unsigned> Parts = Groups[ArgNo].Indexes;
    if (Parts.empty())
      continue;
    switch (Place.Kind) {
    case VektCallingConvInfo::ByValCopyInMemory: {
      const ISD::OutputArg &Out = CLI.Outs[Parts[0]];
      SDValue Dst = getCallFrameSlot(Chain, DL, Place.Offset, DAG);
      MemOps.push_back(DAG.getMemcpy(
          Chain, DL, Dst, CLI.OutVals[Parts[0]],
          DAG.getConstant(Place.Size, DL, MVT::i32),
          Out.Flags.getNonZeroByValAlign(), /*isVol=*/false,
          /*AlwaysInline=*/false, /*isTailCall=*/false, MachinePointerInfo(),
          MachinePointerInfo()));
      break;
    }
    case VektCallingConvInfo::DummyStructReturn:
      if (ArgNo != 0)
        VEKT_LOWERING_ERROR("ダミー引数は必ず最初");
      if (CCInfo.ReturnValuePlace != VektCallingConvInfo::ReturnInMemory)
        VEKT_LOWERING_ERROR("ダミー引数を持つなら戻り値は構造体型のはず");
      RegCopies.emplace_back(Vekt::R15, CLI.OutVals[Parts[0]]);
      break;
    case VektCallingConvInfo::InMemory: {
      if (Place.Offset >= AreaSize)
        VEKT_LOWERING_ERROR("全体のスタック移動量が大きい");
      unsigned PartSize = Place.Size / Parts.size();
      for (unsigned P = 0; P != Parts.size(); ++P) {
        const ISD::OutputArg &Out = CLI.Outs[Parts[P]];
        unsigned Offset = Place.Offset + P * PartSize;
        SDValue Dst = getCallFrameSlot(Chain, DL, Offset, DAG);
        SDValue Val = CLI.OutVals[Parts[P]];
        if (Out.ArgVT.getSizeInBits() < Val.getValueSizeInBits())
          MemOps.push_back(DAG.getTruncStore(
              Chain, DL, Val, Dst, MachinePointerInfo(),
              EVT::getIntegerVT(*DAG.getContext(),
                                Out.ArgVT.getSizeInBits())));
        else
          MemOps.push_back(DAG.getStore(Chain, DL, Val, Dst,
                                        MachinePointerInfo()));
      }
      break;
    }
    case VektCallingConvInfo::InRegisters: {
      // A double (64-bit FPU) is passed as its low and its high word.
      if (Parts.size() == 1 && Place.Registers.size() == 2 &&
          CLI.OutVals[Parts[0]].getValueType() == MVT::f64) {
        SDValue Val = CLI.OutVals[Parts[0]];
        RegCopies.emplace_back(
            Place.Registers[0],
            DAG.getNode(VektISD::DGETLO, DL, MVT::i32, Val));
        RegCopies.emplace_back(
            Place.Registers[1],
            DAG.getNode(VektISD::DGETHI, DL, MVT::i32, Val));
        break;
      }
      if (Place.Registers.size() != Parts.size())
        VEKT_LOWERING_ERROR("引数レジスタの数がおかしい");
      for (unsigned P = 0; P != Parts.size(); ++P) {
        const ISD::OutputArg &Out = CLI.Outs[Parts[P]];
        SDValue Val = CLI.OutVals[Parts[P]];
        if (Parts.size() == 1 && Out.ArgVT.isInteger() &&
            Out.ArgVT.getSizeInBits() < 32 && !Out.Flags.isSExt() &&
            !Out.Flags.isZExt()) {
          // A call of the program must say how its narrow argument is
          // extended. The calls the compiler makes itself (memset's byte
          // value and the like) pass an unsigned byte or word.
          if (CLI.CB)
            VEKT_LOWERING_ERROR("レジスタ渡しする際の引数の型が不明");
          Val = DAG.getZeroExtendInReg(Val, DL, Out.ArgVT);
        }
        if (Val.getValueType() != MVT::i32 && Val.getValueType() != MVT::f32)
          VEKT_LOWERING_ERROR("変な型をレジスタで渡している");
        RegCopies.emplace_back(Place.Registers[P], Val);
      }
      break;
    }
    }
  }
  if (!MemOps.empty())
    Chain = DAG.getNode(ISD::TokenFactor, DL, MVT::Other, MemOps);

  SDValue Glue;
  for (const auto &RC : RegCopies) {
    if (!RC.second.getNode())
      VEKT_LOWERING_ERROR("引数レジスタにコピーする対象がない");
    Chain = DAG.getCopyToReg(Chain, DL, RC.first, RC.second, Glue);
    Glue = Chain.getValue(1);
  }

  SDValue Callee = CLI.Callee;
  if (auto *G = dyn_cast<GlobalAddressSDNode>(Callee))
    Callee = DAG.getTargetGlobalAddress(G->getGlobal(), DL, MVT::i32, 0);
  else if (auto *S = dyn_cast<ExternalSymbolSDNode>(Callee))
    Callee = DAG.getTargetExternalSymbol(S->getSymbol(), MVT::i32);

  SmallVector<SDValue, 8> Ops = {Chain, Callee};
  for (const auto &RC : RegCopies)
    Ops.push_back(DAG.getRegister(RC.first, RC.second.getValueType()));
  if (Glue.getNode())
    Ops.push_back(Glue);
  if (CLI.IsTailCall)
    return LowerTailCallJump(Ops, DL, DAG);
  Chain = LowerCallNode(Ops, DL, DAG);
  Glue = Chain.getValue(1);
  Chain = DAG.getCALLSEQ_END(Chain, DAG.getIntPtrConstant(AreaSize, DL, true),
                             DAG.getIntPtrConstant(0, DL, true), Glue, DL);
  Glue = Chain.getValue(1);

  // Results: word k of the returned value comes in R(k+1).
  static const unsigned ResultRegs[] = {Vekt::R1, Vekt::R2, Vekt::R3,
                                        Vekt::R4};
  if (CLI.Ins.size() > 4)
    VEKT_LOWERING_ERROR("Do not know how to return this many arguments!");
  // A double (64-bit FPU) comes back as its low word in R1 and its high
  // word in R2.
  if (CLI.Ins.size() == 1 && CLI.Ins[0].VT == MVT::f64) {
    SDValue Words[2];
    for (unsigned W = 0; W != 2; ++W) {
      Words[W] = DAG.getCopyFromReg(Chain, DL, ResultRegs[W], MVT::i32, Glue);
      Chain = Words[W].getValue(1);
      Glue = Words[W].getValue(2);
    }
    InVals.push_back(
        DAG.getNode(VektISD::DSET, DL, MVT::f64, Words[0], Words[1]));
    return Chain;
  }
  SmallVector<unsigned, 4> Order;
  for (unsigned I = 0; I != CLI.Ins.size(); ++I)
    Order.push_back(I);
  if (Layout.isBigEndian() && CLI.Ins.size() == 2)
    std::swap(Order[0], Order[1]);
  InVals.resize(CLI.Ins.size());
  for (unsigned K = 0; K != Order.size(); ++K) {
    const ISD::InputArg &In = CLI.Ins[Order[K]];
    if (In.VT != MVT::i32 && In.VT != MVT::f32)
      VEKT_LOWERING_ERROR("単独GR返しは32bit以内の型だけのはず");
    SDValue V = DAG.getCopyFromReg(Chain, DL, ResultRegs[K], In.VT, Glue);
    Chain = V.getValue(1);
    Glue = V.getValue(2);
    InVals[Order[K]] = V;
  }
  return Chain;
}

// The first variadic argument lies right after the fixed ones, at the end of
// the argument area rounded up to a word; va_start stores its address.
SDValue VektTargetLowering::LowerVASTART(SDValue Op, SelectionDAG &DAG) const {
  MachineFunction &MF = DAG.getMachineFunction();
  const Function &F = MF.getFunction();
  if (!F.isVarArg())
    VEKT_LOWERING_ERROR("可変個引数の先頭位置が正しく特定できない");
  VektCallingConvInfo CCInfo = functionConvention(F, DAG.getDataLayout());
  int FI = MF.getFrameInfo().CreateFixedObject(
      4, alignTo(CCInfo.ArgAreaSize, 4), /*IsImmutable=*/false);
  if (FI >= 0)
    VEKT_LOWERING_ERROR("可変個引数の先頭位置が不正");
  SDLoc DL(Op);
  const Value *SV = cast<SrcValueSDNode>(Op.getOperand(2))->getValue();
  return DAG.getStore(Op.getOperand(0), DL, DAG.getFrameIndex(FI, MVT::i32),
                      Op.getOperand(1), MachinePointerInfo(SV));
}

// The return address of the current function is the word just below the
// incoming arguments; other depths are left to the generic code.
SDValue VektTargetLowering::LowerRETURNADDR(SDValue Op,
                                            SelectionDAG &DAG) const {
  if (Op.getConstantOperandVal(0) != 0)
    return SDValue();
  MachineFunction &MF = DAG.getMachineFunction();
  auto *FuncInfo = MF.getInfo<VektMachineFunctionInfo>();
  int FI = FuncInfo->getReturnAddressFrameIndex();
  if (FI == 0) {
    FI = MF.getFrameInfo().CreateFixedObject(4, -4, /*IsImmutable=*/true);
    FuncInfo->setReturnAddressFrameIndex(FI);
  }
  return DAG.getLoad(MVT::i32, SDLoc(Op), DAG.getEntryNode(),
                     DAG.getFrameIndex(FI, MVT::i32),
                     MachinePointerInfo::getFixedStack(MF, FI));
}

// LLVM's legaliser hands every frame-address node to the target. The frame
// address of the current function is its frame register (R7 with a frame
// pointer, else the stack pointer), which points at the lowest byte of the
// local area; other depths are left to the generic code, which answers zero.
SDValue VektTargetLowering::LowerFRAMEADDR(SDValue Op,
                                           SelectionDAG &DAG) const {
  if (Op.getConstantOperandVal(0) != 0)
    return SDValue();
  MachineFunction &MF = DAG.getMachineFunction();
  MF.getFrameInfo().setFrameAddressIsTaken(true);
  Register FrameReg = Subtarget.getRegisterInfo()->getFrameRegister(MF);
  return DAG.getCopyFromReg(DAG.getEntryNode(), SDLoc(Op), FrameReg, MVT::i32);
}

bool VektTargetLowering::CanLowerReturn(
    CallingConv::ID CallConv, MachineFunction &MF, bool IsVarArg,
    const SmallVectorImpl<ISD::OutputArg> &Outs, LLVMContext &Context) const {
  return Outs.size() <= 4;
}

SDValue VektTargetLowering::LowerReturn(
    SDValue Chain, CallingConv::ID CallConv, bool IsVarArg,
    const SmallVectorImpl<ISD::OutputArg> &Outs,
    const SmallVectorImpl<SDValue> &OutVals, const SDLoc &DL,
    SelectionDAG &DAG) const {
  static const unsigned ResultRegs[] = {Vekt::R1, Vekt::R2, Vekt::R3,
                                        Vekt::R4};
  if (Outs.size() > 4)
    VEKT_LOWERING_ERROR("Do not know how to return this many arguments!");
  // Word k of the value goes to R(k+1): R1 always holds the low word of a
  // 64-bit result.
  SmallVector<SDValue, 4> Words;
  if (Outs.size() == 1 && OutVals[0].getValueType() == MVT::f64) {
    // A double (64-bit FPU) goes back as its two words.
    Words.push_back(DAG.getNode(VektISD::DGETLO, DL, MVT::i32, OutVals[0]));
    Words.push_back(DAG.getNode(VektISD::DGETHI, DL, MVT::i32, OutVals[0]));
  } else {
    for (unsigned I = 0; I != Outs.size(); ++I)
      Words.push_back(OutVals[I]);
    if (DAG.getDataLayout().isBigEndian() && Outs.size() == 2)
      std::swap(Words[0], Words[1]);
  }
  SDValue Glue;
  SmallVector<SDValue, 5> Ops = {Chain};
  for (unsigned K = Words.size(); K-- != 0;) {
    SDValue V = Words[K];
    if (V.getValueType() != MVT::i32 && V.getValueType() != MVT::f32)
      VEKT_LOWERING_ERROR("Unknown type to return!");
    Chain = DAG.getCopyToReg(Chain, DL, ResultRegs[K], V, Glue);
    Glue = Chain.getValue(1);
    Ops.push_back(DAG.getRegister(ResultRegs[K], V.getValueType()));
  }
  Ops[0] = Chain;
  if (Glue.getNode())
    Ops.push_back(Glue);
  return DAG.getNode(VektISD::RET_FLAG, DL, MVT::Other, Ops);
}

//===----------------------------------------------------------------------===//
// Comparisons, selects and branches.
//===----------------------------------------------------------------------===//

static bool isConstantNode(SDValue V) {
  return V.getOpcode() == ISD::Constant || V.getOpcode() == ISD::TargetConstant;
}

static bool isFloatingPointConstant(SDValue V) {
  return V.getOpcode() == ISD::ConstantFP ||
         V.getOpcode() == ISD::TargetConstantFP;
}

// The Vekt condition of an integer comparison, and whether the operands are
// swapped for a floating-point one.
static velmor::Vekt::CondCode integerCondition(ISD::CondCode CC, SDValue R) {
  if (R.getNode() && isConstantNode(R) && cast<ConstantSDNode>(R)->isZero()) {
    if (CC == ISD::SETGE)
      return velmor::Vekt::COND_PZ;
    if (CC == ISD::SETLT)
      return velmor::Vekt::COND_N;
  }
  switch (CC) {
  case ISD::SETUGT: return velmor::Vekt::COND_GTU;
  case ISD::SETUGE: return velmor::Vekt::COND_GEU;
  case ISD::SETULT: return velmor::Vekt::COND_LTU;
  case ISD::SETULE: return velmor::Vekt::COND_LEU;
  case ISD::SETEQ: return velmor::Vekt::COND_EQ;
  case ISD::SETGT: return velmor::Vekt::COND_GT;
  case ISD::SETGE: return velmor::Vekt::COND_GE;
  case ISD::SETLT: return velmor::Vekt::COND_LT;
  case ISD::SETLE: return velmor::Vekt::COND_LE;
  case ISD::SETNE: return velmor::Vekt::COND_NE;
  default: return velmor::Vekt::COND_NONE;
  }
}

static velmor::Vekt::CondCode floatCondition(ISD::CondCode CC, bool &Swap) {
  Swap = false;
  switch (CC) {
  case ISD::SETOEQ: case ISD::SETEQ: return velmor::Vekt::COND_EQ;
  case ISD::SETOGT: case ISD::SETGT: Swap = true; return velmor::Vekt::COND_N;
  case ISD::SETOGE: return velmor::Vekt::COND_GE;
  case ISD::SETOLT: case ISD::SETLT: return velmor::Vekt::COND_N;
  case ISD::SETOLE: Swap = true; return velmor::Vekt::COND_GE;
  case ISD::SETO: return velmor::Vekt::COND_NO;
  case ISD::SETUO: return velmor::Vekt::COND_O;
  case ISD::SETUGT: Swap = true; return velmor::Vekt::COND_LT;
  case ISD::SETUGE: case ISD::SETGE: return velmor::Vekt::COND_PZ;
  case ISD::SETULT: return velmor::Vekt::COND_LT;
  case ISD::SETULE: case ISD::SETLE: Swap = true; return velmor::Vekt::COND_PZ;
  case ISD::SETUNE: case ISD::SETNE: return velmor::Vekt::COND_NE;
  default: return velmor::Vekt::COND_NONE;
  }
}

bool VektTargetLowering::preferSubstitutingSetCCOperand(int64_t Old,
                                                        int64_t New) {
  if (Old == 0)
    return false;
  if (New == 0)
    return true;
  auto U = [](int64_t V, int Bits) {
    return Quorvane::uimmN(uint64_t(V), Bits, 0);
  };
  auto S = [](int64_t V, int Bits) { return Quorvane::simmN(V, Bits, 0); };
  if (U(Old, 4))
    return false;
  if (U(New, 4))
    return true;
  if (U(Old, 8) || S(Old, 8))
    return false;
  if (U(New, 8) || S(New, 8))
    return true;
  if (S(Old, 16))
    return false;
  if (S(New, 16))
    return true;
  if (S(Old, 24))
    return false;
  return S(New, 24);
}

// A strict compare with a constant is the non-strict one with the constant
// moved by one, and the other way round; the shorter immediate is kept.
static void optimizeSetCC(ISD::CondCode &CC, SDValue &R, SelectionDAG &DAG) {
  auto *C = dyn_cast<ConstantSDNode>(R);
  if (!C || R.getValueType() != MVT::i32)
    return;
  const APInt &Old = C->getAPIntValue();
  bool Signed = ISD::isSignedIntSetCC(CC);
  ISD::CondCode NewCC;
  APInt New = Old;
  switch (CC) {
  case ISD::SETLT:
  case ISD::SETULT:
    if (Signed ? Old.isMinSignedValue() : Old.isZero())
      return;
    --New;
    NewCC = Signed ? ISD::SETLE : ISD::SETULE;
    break;
  case ISD::SETGE:
  case ISD::SETUGE:
    if (Signed ? Old.isMinSignedValue() : Old.isZero())
      return;
    --New;
    NewCC = Signed ? ISD::SETGT : ISD::SETUGT;
    break;
  case ISD::SETGT:
  case ISD::SETUGT:
    if (Signed ? Old.isMaxSignedValue() : Old.isMaxValue())
      return;
    ++New;
    NewCC = Signed ? ISD::SETGE : ISD::SETUGE;
    break;
  case ISD::SETLE:
  case ISD::SETULE:
    if (Signed ? Old.isMaxSignedValue() : Old.isMaxValue())
      return;
    ++New;
    NewCC = Signed ? ISD::SETLT : ISD::SETULT;
    break;
  default:
    return;
  }
  int64_t OldV = Signed ? Old.getSExtValue() : int64_t(Old.getZExtValue());
  int64_t NewV = Signed ? New.getSExtValue() : int64_t(New.getZExtValue());
  if (!VektTargetLowering::preferSubstitutingSetCCOperand(OldV, NewV))
    return;
  CC = NewCC;
  R = DAG.getConstant(New, SDLoc(R), MVT::i32);
}

SDValue VektTargetLowering::LowerSETCC(SDValue Op, SelectionDAG &DAG) const {
  if (Op.getValueType() != MVT::i32)
    VEKT_LOWERING_ERROR("SETCC type must be int32_t");
  if (Op.getOperand(0).getValueType() == MVT::f64)
    return LowerSETCC64(Op, DAG);
  return LowerSETCC32(Op, DAG);
}

SDValue VektTargetLowering::LowerSETCC32(SDValue Op, SelectionDAG &DAG) const {
  SDLoc DL(Op);
  SDValue L = Op.getOperand(0), R = Op.getOperand(1);
  ISD::CondCode CC = cast<CondCodeSDNode>(Op.getOperand(2))->get();
  bool IsFloat = R.getValueType().isFloatingPoint();
  auto CCConst = [&](Vekt::CondCode K) {
    return DAG.getTargetConstant(K, DL, MVT::i32);
  };
  if (!IsFloat) {
    // A 64-bit integer is a pair of words; the sign of a pair is no single
    // condition, so zero takes no special form there.
    bool IsPair = L.getValueType() == MVT::i64;
    if (!IsPair)
      optimizeSetCC(CC, R, DAG);
    Vekt::CondCode K = integerCondition(CC, IsPair ? SDValue() : R);
    if (K == Vekt::COND_NONE)
      VEKT_LOWERING_ERROR("Illegal integer SETCC!");
    SDValue F = IsPair
                    ? VektDoubleWordComparison::getFlags(L, R, K, DL, DAG)
                    : DAG.getNode(VektISD::CMP, DL, MVT::i32, L, R);
    return DAG.getNode(VektISD::SCCnd, DL, MVT::i32, CCConst(K), F);
  }
  bool Swap;
  Vekt::CondCode K = floatCondition(CC, Swap);
  if (Swap)
    std::swap(L, R);
  SDValue F = DAG.getNode(VektISD::FCMP, DL, MVT::i32, L, R);
  if (K != Vekt::COND_NONE)
    return DAG.getNode(VektISD::SCCnd, DL, MVT::i32, CCConst(K), F);
  // Not equal and ordered, or equal or unordered: one test of equality and
  // one of order.
  SDValue Zero = DAG.getConstant(0, DL, MVT::i32);
  SDValue One = DAG.getConstant(1, DL, MVT::i32);
  if (CC == ISD::SETONE)
    return DAG.getNode(VektISD::SELECT, DL, MVT::i32, Zero,
                       DAG.getNode(VektISD::SCCnd, DL, MVT::i32,
                                   CCConst(Vekt::COND_NO), F),
                       CCConst(Vekt::COND_EQ), F);
  if (CC == ISD::SETUEQ)
    return DAG.getNode(VektISD::SELECT, DL, MVT::i32, One,
                       DAG.getNode(VektISD::SCCnd, DL, MVT::i32,
                                   CCConst(Vekt::COND_O), F),
                       CCConst(Vekt::COND_EQ), F);
  VEKT_LOWERING_ERROR("Illegal floating point SetCC!");
}

SDValue VektTargetLowering::LowerCondition(SDValue Cond, Vekt::CondCode &CC,
                                           SelectionDAG &DAG) const {
  if (Cond.getOpcode() == ISD::SETCC)
    Cond = LowerSETCC(Cond, DAG);
  if (Cond.getOpcode() == VektISD::SCCnd) {
    SDValue Flags = Cond.getOperand(1);
    switch (Flags.getOpcode()) {
    case VektISD::CMP:
    case VektISD::CMPDW:
    case VektISD::FCMP:
    case VektISD::MVFDR:
      CC = Vekt::CondCode(cast<ConstantSDNode>(Cond.getOperand(0))
                              ->getZExtValue());
      return Flags;
    default:
      break;
    }
  }
  CC = Vekt::COND_NE;
  SDLoc DL(Cond);
  return DAG.getNode(VektISD::CMP, DL, MVT::i32, Cond,
                     DAG.getConstant(0, DL, MVT::i32));
}

SDValue VektTargetLowering::LowerBRCOND(SDValue Op, SelectionDAG &DAG) const {
  Vekt::CondCode CC;
  SDValue Flags = LowerCondition(Op.getOperand(1), CC, DAG);
  SDLoc DL(Op);
  return DAG.getNode(VektISD::BCnd, DL, Op.getValueType(), Op.getOperand(0),
                     Op.getOperand(2), DAG.getTargetConstant(CC, DL, MVT::i32),
                     Flags);
}

SDValue VektTargetLowering::LowerSELECT(SDValue Op, SelectionDAG &DAG) const {
  Vekt::CondCode CC;
  SDValue Flags = LowerCondition(Op.getOperand(0), CC, DAG);
  SDValue T = Op.getOperand(1), F = Op.getOperand(2);
  SDLoc DL(Op);
  // select(c, x | 2^n, x & ~2^n): bit n of x set by the condition.
  for (bool OrIsTrue : {true, false}) {
    SDValue OrV = OrIsTrue ? T : F, AndV = OrIsTrue ? F : T;
    if (OrV.getOpcode() != ISD::OR || AndV.getOpcode() != ISD::AND ||
        OrV.getOperand(0) != AndV.getOperand(0))
      continue;
    auto *Bit = dyn_cast<ConstantSDNode>(OrV.getOperand(1));
    auto *Mask = dyn_cast<ConstantSDNode>(AndV.getOperand(1));
    if (!Bit || !Mask || !Bit->getAPIntValue().isPowerOf2() ||
        Mask->getAPIntValue() != ~Bit->getAPIntValue())
      continue;
    if (Op.getValueType() != MVT::i32)
      VEKT_LOWERING_ERROR("Register width is 32bit.");
    Vekt::CondCode K =
        OrIsTrue ? CC : VektInstrInfo::reverseConditionCode(CC);
    return DAG.getNode(
        VektISD::BMCnd, DL, MVT::i32,
        DAG.getTargetConstant(Bit->getAPIntValue().logBase2(), DL, MVT::i32),
        OrV.getOperand(0), DAG.getTargetConstant(K, DL, MVT::i32), Flags);
  }
  if (CC == Vekt::COND_EQ || CC == Vekt::COND_NE) {
    // On the equal side of a compare with a constant the compared value
    // equals the constant.
    if (Flags.getOpcode() == VektISD::CMP && isConstantNode(T) &&
        isConstantNode(F)) {
      SDValue &EqualSide = CC == Vekt::COND_EQ ? T : F;
      if (EqualSide == Flags.getOperand(1))
        EqualSide = Flags.getOperand(0);
    }
    if (isConstantNode(F) || isFloatingPointConstant(F)) {
      std::swap(T, F);
      CC = VektInstrInfo::reverseConditionCode(CC);
    }
  }
  return DAG.getNode(VektISD::SELECT, DL, Op.getValueType(), T, F,
                     DAG.getTargetConstant(CC, DL, MVT::i32), Flags);
}

// v = S, S & 1, S << n or (S & 1) << n with S a conditional set (or a
// comparison, lowered here into one): \p Bit, \p CC and \p Flags receive n
// and S's condition and flags.
static bool isShiftSCCnd(SDValue V, unsigned &Bit, SDValue &CC, SDValue &Flags,
                         const VektTargetLowering &TLI, SelectionDAG &DAG) {
  Bit = 0;
  if (V.getOpcode() == ISD::SHL) {
    auto *N = dyn_cast<ConstantSDNode>(V.getOperand(1));
    if (!N || N->getZExtValue() > 31)
      return false;
    Bit = unsigned(N->getZExtValue());
    V = V.getOperand(0);
  }
  if (V.getOpcode() == ISD::AND && isOneConstant(V.getOperand(1)))
    V = V.getOperand(0);
  if (V.getOpcode() == ISD::SETCC && V.getValueType() == MVT::i32 &&
      V.getOperand(0).getValueType().isInteger()) {
    velmor::Vekt::CondCode K;
    Flags = TLI.LowerCondition(V, K, DAG);
    CC = DAG.getTargetConstant(K, SDLoc(V), MVT::i32);
    return true;
  }
  if (V.getOpcode() != VektISD::SCCnd)
    return false;
  CC = V.getOperand(0);
  Flags = V.getOperand(1);
  return true;
}

// v = x & M with M all ones but bit n: x. M may also clear bits that are
// known to be zero in x, as in a byte loaded with zero extension.
static SDValue bitClearedSource(SDValue V, unsigned Bit, SelectionDAG &DAG) {
  if (V.getOpcode() != ISD::AND)
    return SDValue();
  auto *M = dyn_cast<ConstantSDNode>(V.getOperand(1));
  uint32_t Cleared = ~(uint32_t(1) << Bit);
  if (!M || uint32_t(M->getZExtValue()) > Cleared ||
      (M->getZExtValue() >> Bit & 1) != 0)
    return SDValue();
  uint32_t KnownZero = uint32_t(
      DAG.computeKnownBits(V.getOperand(0)).Zero.getZExtValue());
  if ((uint32_t(M->getZExtValue()) | KnownZero | (uint32_t(1) << Bit)) !=
      0xFFFFFFFFu)
    return SDValue();
  return V.getOperand(0);
}

SDValue VektTargetLowering::LowerOR(SDValue Op, SelectionDAG &DAG) const {
  // (x & ~(1 << n)) | (cond << n): bit n of x set by the condition. The
  // cleared bit is checked first, so that no comparison is lowered for an OR
  // of another shape.
  for (unsigned I = 0; I != 2; ++I) {
    SDValue A = Op.getOperand(I), B = Op.getOperand(1 - I);
    unsigned Shift = 0;
    if (A.getOpcode() == ISD::SHL) {
      auto *N = dyn_cast<ConstantSDNode>(A.getOperand(1));
      if (!N || N->getZExtValue() > 31)
        continue;
      Shift = unsigned(N->getZExtValue());
    }
    SDValue X = bitClearedSource(B, Shift, DAG);
    unsigned Bit;
    SDValue CC, Flags;
    if (!X.getNode() || !isShiftSCCnd(A, Bit, CC, Flags, *this, DAG))
      continue;
    if (Op.getValueType() != MVT::i32)
      VEKT_LOWERING_ERROR("Non supported value type");
    SDLoc DL(Op);
    return DAG.getNode(VektISD::BMCnd, DL, MVT::i32,
                       DAG.getTargetConstant(Bit, DL, MVT::i32), X, CC, Flags);
  }
  return SDValue();
}

bool VektTargetLowering::getPostIndexedAddressParts(SDNode *N, SDNode *Op,
                                                    SDValue &Base,
                                                    SDValue &Offset,
                                                    ISD::MemIndexedMode &AM,
                                                    SelectionDAG &DAG) const {
  if (Op->getOpcode() != ISD::ADD)
    return false;
  auto *Mem = cast<MemSDNode>(N);
  EVT MemVT = Mem->getMemoryVT();
  uint64_t Size;
  if (MemVT == MVT::i8)
    Size = 1;
  else if (MemVT == MVT::i16)
    Size = 2;
  else if (MemVT == MVT::i32 || MemVT == MVT::f32)
    Size = 4;
  else
    VEKT_LOWERING_ERROR("Legalでないポストインデックス付きロード/ストアの要求は"
                        "事前条件違反。");
  auto *Increment = dyn_cast<ConstantSDNode>(Op->getOperand(1));
  if (!Increment || Increment->getZExtValue() != Size)
    return false;
  SDValue Addr = isa<LoadSDNode>(N) ? N->getOperand(1) : N->getOperand(2);
  if (Op->getOperand(0) != Addr)
    return false;
  Base = Op->getOperand(0);
  Offset = Op->getOperand(1);
  AM = ISD::POST_INC;
  return true;
}

//===----------------------------------------------------------------------===//
// Custom inserters.
//===----------------------------------------------------------------------===//

MachineBasicBlock *
VektTargetLowering::EmitInstrWithCustomInserter(MachineInstr &MI,
                                                MachineBasicBlock *BB) const {
  switch (MI.getOpcode()) {
  case Vekt::SELECT_L_C_R_R_R:
  case Vekt::SELECT_D_C_R_R_R:
    return EmitSELECT(MI, BB);
  case Vekt::CMPDW_I_R_R_R:
  case Vekt::CMPDW_R_R_R_R:
    return EmitCMPDW(MI, BB);
  case Vekt::CHG_PMUSR:
    return EmitCHG_PMUSR(MI, BB);
  case Vekt::MVTAC_R_R:
    return EmitMVTAC(MI, BB);
  case Vekt::MVFAC_R_R:
    return EmitMVFAC(MI, BB);
  case Vekt::UTOF:
    return EmitUTOF(MI, BB);
  case Vekt::FTOU:
    return EmitFTOU(MI, BB);
  case Vekt::ADJCALLSTACKDOWN_WITH_FLAGSDEF:
  case Vekt::ADJCALLSTACKUP_WITH_FLAGSDEF:
    return EmitADJCALLSTACK_WITH_FLAGSDEF(MI, BB);
  case Vekt::MEMMOVE:
    return EmitMEMMOVE(MI, BB);
  case Vekt::STRNCMP:
    return EmitSTRNCMP(MI, BB);
  case Vekt::SMOVU_N:
    return EmitSMOVU_N(MI, BB);
  case Vekt::STRNCMP_A:
    return EmitSTRNCMP_A(MI, BB);
  case Vekt::TOP_SYMBOL_BASED_ABSOLUTE_ADDRESS:
    return EmitTOP_SYMBOL_BASED_ABSOLUTE_ADDRESS(MI, BB);
  default:
    VEKT_LOWERING_ERROR("Unsupported Node");
  }
}

MachineBasicBlock *VektTargetLowering::EmitTOP_SYMBOL_BASED_ABSOLUTE_ADDRESS(
    MachineInstr &MI, MachineBasicBlock *BB) const {
  if (!RelativeAccess)
    VEKT_LOWERING_ERROR("Failed to build address load inst.");
  RelativeAccess->buildAddressLoadInst(MI, *BB);
  MI.eraseFromParent();
  return BB;
}

MachineBasicBlock *VektTargetLowering::EmitADJCALLSTACK_WITH_FLAGSDEF(
    MachineInstr &MI, MachineBasicBlock *BB) const {
  // The flag-defining pseudos stay: they are the call-frame opcodes that
  // frame lowering removes. An empty frame emits nothing, so it keeps no
  // flags definition.
  if (MI.getOperand(0).getImm() != 0)
    return BB;
  for (unsigned I = MI.getNumOperands(); I-- != 0;) {
    const MachineOperand &MO = MI.getOperand(I);
    if (MO.isReg() && MO.isImplicit() && MO.getReg() == Vekt::FLAGS)
      MI.RemoveOperand(I);
  }
  return BB;
}

// Whether the flags are read after \p MI before they are written again.
static bool flagsLiveAfter(MachineInstr &MI, MachineBasicBlock *BB) {
  for (MachineBasicBlock::iterator I = std::next(MI.getIterator()),
                                   E = BB->end();
       I != E; ++I) {
    if (I->readsRegister(velmor::Vekt::FLAGS))
      return true;
    if (I->definesRegister(velmor::Vekt::FLAGS))
      return false;
  }
  for (MachineBasicBlock *Succ : BB->successors())
    if (Succ->isLiveIn(velmor::Vekt::FLAGS))
      return true;
  return false;
}

MachineBasicBlock *VektTargetLowering::EmitSELECT(MachineInstr &MI,
                                                  MachineBasicBlock *BB) const {
  const TargetInstrInfo &TII = *Subtarget.getInstrInfo();
  const DebugLoc &DL = MI.getDebugLoc();
  int64_t K = MI.getOperand(1).getImm();
  if (K < 0 || K >= Vekt::COND_NONE)
    VEKT_LOWERING_ERROR("Invalid CondCode");
  Register Dst = MI.getOperand(0).getReg();
  Register TrueReg = MI.getOperand(2).getReg();
  Register FalseReg = MI.getOperand(3).getReg();

  // Later selects on the same compare read the flags in the join block.
  bool FlagsLive = flagsLiveAfter(MI, BB);
  // Everything after the select moves to the join block.
  SmallVector<MachineBasicBlock *, 8> Blocks = createExpansionBlocks(MI, 2);
  MachineBasicBlock *FalseMBB = Blocks[0], *TrueMBB = Blocks[1],
                    *JoinMBB = Blocks[2];
  if (FlagsLive)
    for (MachineBasicBlock *New : Blocks)
      New->addLiveIn(Vekt::FLAGS);

  BuildMI(BB, DL, TII.get(VektInstrInfo::getBranchOpcode(Vekt::CondCode(K))))
      .addMBB(TrueMBB);
  BB->addSuccessor(TrueMBB);
  BB->addSuccessor(FalseMBB);

  BuildMI(FalseMBB, DL, TII.get(Vekt::BRA_Lbl)).addMBB(JoinMBB);
  FalseMBB->addSuccessor(JoinMBB);
  TrueMBB->addSuccessor(JoinMBB);

  BuildMI(*JoinMBB, JoinMBB->begin(), DL, TII.get(TargetOpcode::PHI), Dst)
      .addReg(FalseReg)
      .addMBB(FalseMBB)
      .addReg(TrueReg)
      .addMBB(TrueMBB);
  MI.eraseFromParent();
  return JoinMBB;
}

//===----------------------------------------------------------------------===//
// Switches.
//===----------------------------------------------------------------------===//

static cl::opt<unsigned> SwitchExpandWeight(
    "vekt-switch-expand-weight", cl::init(13),
    cl::desc("Percentage of the case value range that the cases must fill "
             "before a switch is costed as a table"));

bool VektTargetLowering::isIfThenExpandPreferred(const SwitchInst &SI,
                                                 uint64_t Range) const {
  uint32_t NumCases = SI.getNumCases();
  if (NumCases <= 1)
    return true;
  if (Range + 1 > 2147483647ULL)
    return true;
  return uint64_t(NumCases) * 100 < uint64_t(SwitchExpandWeight) * (Range + 1);
}

bool VektTargetLowering::isSuitableForJumpTable(const SwitchInst *SI,
                                                uint64_t NumCases,
                                                uint64_t Range,
                                                ProfileSummaryInfo *,
                                                BlockFrequencyInfo *) const {
  return SwitchLowering::isWholeSwitchJumpTable(SI, NumCases);
}

unsigned VektTargetLowering::getSwitchCaseAlignment(const Function &F) const {
  VektPragmaDirectiveBase Pragmas;
  return unsigned(Pragmas.getInstAlignDirective(F));
}

// BR_JT(chain, table, index) becomes the fetch of the entry, relative to the
// branch's own label, and the branch. Both labels are instruction labels of
// the function; the table address is the first label as a link-time
// constant.
SDValue VektTargetLowering::LowerBR_JT(SDValue Op, SelectionDAG &DAG) const {
  SDLoc DL(Op);
  auto *JT = dyn_cast<JumpTableSDNode>(Op.getOperand(1));
  if (!JT)
    VEKT_LOWERING_ERROR("It is not JumpTable");
  SDValue Table =
      DAG.getTargetJumpTable(JT->getIndex(), getPointerTy(DAG.getDataLayout()));
  auto *FuncInfo = DAG.getMachineFunction().getInfo<VektMachineFunctionInfo>();
  unsigned First = FuncInfo->allocateInstrLabels(2);
  auto Label = [&](unsigned Id) {
    return DAG.getTargetConstant(
        VektLinkTimeConstant(VektLinkTimeConstant::NoBase, true, 0, Id).pack(),
        DL, MVT::i64);
  };
  SDValue L1 = Label(First);
  SDValue L2 = Label(First + 1);
  SDValue Address = DAG.getNode(VektISD::WRAPPER, DL, MVT::i32, L1);
  // The table lies in the position-independent data area under -pid.
  if (usePID())
    Address = DAG.getNode(
        VektISD::WRAPPER, DL, MVT::i32,
        DAG.getTargetConstant(
            VektLinkTimeConstant(VektLinkTimeConstant::PIDTop, true, 0, First)
                .pack(),
            DL, MVT::i64));
  SDValue Entry =
      DAG.getNode(VektISD::SWMOV, DL, MVT::i32, Address, L1, Op.getOperand(2));
  return DAG.getNode(VektISD::BR_JT, DL, MVT::Other, Op.getOperand(0), Entry,
                     Table, L1, L2);
}
