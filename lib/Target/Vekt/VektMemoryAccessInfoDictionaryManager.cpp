//===- VektMemoryAccessInfoDictionaryManager.cpp --------------------------===//
//
// The rows follow from the instruction families: each family names its
// register-indirect form (Mr) and reaches the 8- and 16-bit displacement
// forms by the same name with Md8r or Md16r in place of Mr; the access
// size in the name picks the scale of the displacement. The macros below
// spell those rules out once per family.
//
//===----------------------------------------------------------------------===//

#include "VektMemoryAccessInfoDictionaryManager.h"
#include "MCTargetDesc/VektMCTargetDesc.h"
#include "VektInstrInfo.h"
#include "VektSubtarget.h"
#include "velmor/Quorvane/ImmediateRange.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineInstr.h"
#include "llvm/CodeGen/TargetInstrInfo.h"

#include <vector>

using namespace llvm;
using namespace velmor;

namespace {
/// Displacements of an access of 2^Scale bytes, counted in access units,
/// in fields of the widths of one list: a kind is the position of the
/// first width that holds the displacement.
class VektDisplacementInfo final : public DisplacementInfo {
public:
  static std::vector<unsigned> Displacements;
  static std::vector<unsigned> DisplacementsWithShortFormatInst;

  VektDisplacementInfo(unsigned Scale, bool WithShortFormatInst)
      : Widths(WithShortFormatInst ? DisplacementsWithShortFormatInst
                                   : Displacements),
        Scale(Scale) {
    if (Displacements.empty())
      Displacements = {0, 8, 16};
    if (DisplacementsWithShortFormatInst.empty())
      DisplacementsWithShortFormatInst = {0, 5, 8, 16};
  }

  bool fitsInDisplacement(long Value) const override {
    return Value >= 0 && Quorvane::uimmN(Value, 16, Scale);
  }

  unsigned getDisplacementType(long Value) const override {
    if (uint64_t(Value) >> 32)
      return NoType;
    if (!Quorvane::uimmN(Value, 16, Scale))
      VELMOR_INTERNAL_ERROR("Invalid displacement.");
    for (unsigned K = 0, E = Widths.size(); K != E; ++K)
      if (Quorvane::uimmN(Value, Widths[K], Scale))
        return K;
    return NoType;
  }

  bool removeDispOperandWhenItIsSetToZero() const override { return true; }

private:
  const std::vector<unsigned> &Widths;
  unsigned Scale;
};

std::vector<unsigned> VektDisplacementInfo::Displacements;
std::vector<unsigned> VektDisplacementInfo::DisplacementsWithShortFormatInst;

const VektDisplacementInfo DISP_B(0, false);
const VektDisplacementInfo DISP_W(1, false);
const VektDisplacementInfo DISP_L(2, false);
const VektDisplacementInfo DISP_B_WITH_SHORT_FORMAT_INST(0, true);
const VektDisplacementInfo DISP_W_WITH_SHORT_FORMAT_INST(1, true);
const VektDisplacementInfo DISP_L_WITH_SHORT_FORMAT_INST(2, true);

// Where the memory operand sits: (has displacement, base, displacement).
const MemoryOperandIndex LOAD_WITHOUT_DISP = {false, 1, 0};
const MemoryOperandIndex LOAD_WITH_DISP = {true, 2, 1};
const MemoryOperandIndex STORE_WITHOUT_DISP = {false, 1, 0};
const MemoryOperandIndex STORE_WITH_DISP = {true, 2, 1};
const MemoryOperandIndex BINARY_WITHOUT_DISP = {false, 1, 0};
const MemoryOperandIndex BINARY_WITH_DISP = {true, 2, 1};
const MemoryOperandIndex LOGICAL_WITHOUT_DISP = {false, 1, 0};
const MemoryOperandIndex LOGICAL_WITH_DISP = {true, 2, 1};
const MemoryOperandIndex CMP_WITHOUT_DISP = {false, 0, 0};
const MemoryOperandIndex CMP_WITH_DISP = {true, 1, 0};
const MemoryOperandIndex BIT_WITHOUT_DISP = {false, 1, 0};
const MemoryOperandIndex BIT_WITH_DISP = {true, 2, 1};
const MemoryOperandIndex SCCND_WITHOUT_DISP = {false, 0, 0};
const MemoryOperandIndex SCCND_WITH_DISP = {true, 1, 0};
const MemoryOperandIndex PUSH_WITHOUT_DISP = {false, 0, 0};
const MemoryOperandIndex PUSH_WITH_DISP = {true, 1, 0};
const MemoryOperandIndex COPY_MEM_SRC_DISP = {false, 0, 0};
const MemoryOperandIndex COPY_MD_SRC_DISP = {true, 1, 0};
const MemoryOperandIndex COPY_MEM_MEM_DEST_DISP = {false, 1, 0};
const MemoryOperandIndex COPY_MEM_MD_DEST_DISP = {true, 2, 1};
const MemoryOperandIndex COPY_MD_MEM_DEST_DISP = {false, 2, 0};
const MemoryOperandIndex COPY_MD_MD_DEST_DISP = {true, 3, 2};
const MemoryOperandIndex COPY_MEM_MDF_SRC_DISP = {false, 0, 0};
const MemoryOperandIndex COPY_MD_MDF_SRC_DISP = {true, 1, 0};
const MemoryOperandIndex COPY_MDF_MEM_DEST_DISP = {false, 2, 0};
const MemoryOperandIndex COPY_MDF_MD_DEST_DISP = {true, 3, 2};

const VektMemoryAccessInfoDictionaryManager DictionaryManager;
} // namespace

void VektOneMemoryAccessInfoWithShortFormatInst::rewriteOpcode(
    MachineInstr &MI, const OffsetVector &Offsets) const {
  if (Offsets.size() != 1)
    VELMOR_INTERNAL_ERROR("Failed to rewrite opcode.");
  unsigned Kind = DispInfo->getDisplacementType(Offsets[0]);
  if (Kind >= OutputOpcodes.size())
    VELMOR_INTERNAL_ERROR("No output opcode for the displacement.");
  // The short form needs its registers in R0-R7, which is not known before
  // allocation: the 8-bit form is written instead.
  if (Kind == 1)
    Kind = 2;
  MI.setDesc(
      MI.getMF()->getSubtarget().getInstrInfo()->get(OutputOpcodes[Kind]));
}

const VektMemoryAccessInfoDictionaryManager &
VektMemoryAccessInfoDictionaryManager::get() {
  return DictionaryManager;
}

VektMemoryAccessInfoDictionaryManager::VektMemoryAccessInfoDictionaryManager() {
  initializeOneMemoryAccessInfoDictionary();
  initializeOneMemoryAccessInfoDictionaryWithShortFormatInst();
  initializeTwoMemoryAccessInfoDictionary();
  initializeCombineeInfoDictionary();
}

namespace V = llvm::Vekt;

/// Registers the three forms of one family: the register-indirect form
/// with the index pair's first record, the displacement forms with its
/// second.
template <class T, unsigned N>
static void
addGroup(MemoryAccessInstInfoDictionary<T> &Dict, unsigned Mr, unsigned Md8r,
         unsigned Md16r, const MemoryOperandIndex &WithoutDisp,
         const MemoryOperandIndex &WithDisp, const DisplacementInfo &Disp,
         const unsigned (&Opcodes)[N]) {
  Dict[Mr] = OneMemoryAccessInfo::create<T>(WithoutDisp, Disp, Opcodes);
  T WithDispInfo = OneMemoryAccessInfo::create<T>(WithDisp, Disp, Opcodes);
  Dict[Md16r] = WithDispInfo;
  Dict[Md8r] = WithDispInfo;
}

void VektMemoryAccessInfoDictionaryManager::
    initializeOneMemoryAccessInfoDictionary() {
  auto Add = [this](unsigned Mr, unsigned Md8r, unsigned Md16r,
                    const MemoryOperandIndex &WithoutDisp,
                    const MemoryOperandIndex &WithDisp,
                    const DisplacementInfo &Disp) {
    const unsigned Opcodes[] = {Mr, Md8r, Md16r};
    addGroup(OneAccess, Mr, Md8r, Md16r, WithoutDisp, WithDisp, Disp, Opcodes);
  };
// X_Mr<S>_R: arithmetic, logic and compares with a memory source.
#define VEKT_MEM_SRC(X, S, DISP, PAIR)                                         \
  Add(V::X##_Mr##S##_R, V::X##_Md8r##S##_R, V::X##_Md16r##S##_R,               \
      PAIR##_WITHOUT_DISP, PAIR##_WITH_DISP, DISP);
#define VEKT_MEM_SRC_ALL_SIZES(X, PAIR)                                        \
  VEKT_MEM_SRC(X, B, DISP_B, PAIR)                                             \
  VEKT_MEM_SRC(X, UB, DISP_B, PAIR)                                            \
  VEKT_MEM_SRC(X, W, DISP_W, PAIR)                                             \
  VEKT_MEM_SRC(X, UW, DISP_W, PAIR)                                            \
  VEKT_MEM_SRC(X, L, DISP_L, PAIR)
  VEKT_MEM_SRC_ALL_SIZES(ADD, BINARY)
  VEKT_MEM_SRC_ALL_SIZES(SUB, BINARY)
  VEKT_MEM_SRC_ALL_SIZES(MUL, BINARY)
  VEKT_MEM_SRC_ALL_SIZES(DIV, BINARY)
  VEKT_MEM_SRC_ALL_SIZES(DIVU, BINARY)
  VEKT_MEM_SRC_ALL_SIZES(MAX, BINARY)
  VEKT_MEM_SRC_ALL_SIZES(MIN, BINARY)
  // The extended multiplications write R4 and R5 and name no result: the
  // memory source comes first, as in a compare.
  VEKT_MEM_SRC_ALL_SIZES(EMUL, CMP)
  VEKT_MEM_SRC_ALL_SIZES(EMULU, CMP)
  VEKT_MEM_SRC_ALL_SIZES(AND, LOGICAL)
  VEKT_MEM_SRC_ALL_SIZES(OR, LOGICAL)
  VEKT_MEM_SRC_ALL_SIZES(XOR, LOGICAL)
  VEKT_MEM_SRC_ALL_SIZES(CMP, CMP)
  VEKT_MEM_SRC_ALL_SIZES(TST, CMP)
  VEKT_MEM_SRC(ADC, L, DISP_L, BINARY)
  VEKT_MEM_SRC(SBB, L, DISP_L, BINARY)
  VEKT_MEM_SRC(ROUND, L, DISP_L, BINARY)
  VEKT_MEM_SRC(FADD, L, DISP_L, BINARY)
  VEKT_MEM_SRC(FSUB, L, DISP_L, BINARY)
  VEKT_MEM_SRC(FMUL, L, DISP_L, BINARY)
  VEKT_MEM_SRC(FDIV, L, DISP_L, BINARY)
  VEKT_MEM_SRC(XCHG, L, DISP_L, BINARY)
  VEKT_MEM_SRC(FCMP, L, DISP_L, CMP)
#undef VEKT_MEM_SRC_ALL_SIZES
#undef VEKT_MEM_SRC

// Bit operations on a memory byte: X_I3_MrB, X_R_MrB, BMcc_I3_MrB.
#define VEKT_BIT(X)                                                            \
  Add(V::X##_MrB, V::X##_Md8rB, V::X##_Md16rB, BIT_WITHOUT_DISP,               \
      BIT_WITH_DISP, DISP_B);
#define VEKT_BIT_OP(X) VEKT_BIT(X##_I3) VEKT_BIT(X##_R)
  VEKT_BIT_OP(BCLR)
  VEKT_BIT_OP(BNOT)
  VEKT_BIT_OP(BSET)
  VEKT_BIT_OP(BTST)
#define VEKT_CONDITIONS(M)                                                     \
  M(GEU)                                                                       \
  M(EQ) M(GTU) M(PZ) M(GE) M(GT) M(O) M(LTU) M(NE) M(LEU) M(N) M(LE) M(LT)     \
      M(NO)
#define VEKT_BM(CC) VEKT_BIT(BM##CC##_I3)
  VEKT_CONDITIONS(VEKT_BM)
#undef VEKT_BM

// SCcc_<S>_Mr: the condition stored to memory.
#define VEKT_SC_SIZE(CC, S, DISP)                                              \
  Add(V::SC##CC##_##S##_Mr, V::SC##CC##_##S##_Md8r, V::SC##CC##_##S##_Md16r,   \
      SCCND_WITHOUT_DISP, SCCND_WITH_DISP, DISP);
#define VEKT_SC(CC)                                                            \
  VEKT_SC_SIZE(CC, B, DISP_B)                                                  \
  VEKT_SC_SIZE(CC, W, DISP_W) VEKT_SC_SIZE(CC, L, DISP_L)
  VEKT_CONDITIONS(VEKT_SC)
#undef VEKT_SC
#undef VEKT_SC_SIZE
#undef VEKT_CONDITIONS
#undef VEKT_BIT_OP
#undef VEKT_BIT

// Moves: X_<src>_Mr_<dst> with the memory operand named Mr.
#define VEKT_MOV(PRE, POST, PAIR, DISP)                                        \
  Add(V::PRE##_Mr##POST, V::PRE##_Md8r##POST, V::PRE##_Md16r##POST,            \
      PAIR##_WITHOUT_DISP, PAIR##_WITH_DISP, DISP);
#define VEKT_MOV_DEST(PRE, PAIR, DISP)                                         \
  Add(V::PRE##_Mr, V::PRE##_Md8r, V::PRE##_Md16r, PAIR##_WITHOUT_DISP,         \
      PAIR##_WITH_DISP, DISP);
  VEKT_MOV_DEST(MOV_B_I8, STORE, DISP_B)
  VEKT_MOV_DEST(MOV_W_S8, STORE, DISP_W)
  VEKT_MOV_DEST(MOV_W_I16, STORE, DISP_W)
  VEKT_MOV_DEST(MOV_L_S8, STORE, DISP_L)
  VEKT_MOV_DEST(MOV_L_S16, STORE, DISP_L)
  VEKT_MOV_DEST(MOV_L_S24, STORE, DISP_L)
  VEKT_MOV_DEST(MOV_L_I32, STORE, DISP_L)
  VEKT_MOV(MOV_B, _R, LOAD, DISP_B)
  VEKT_MOV(MOV_W, _R, LOAD, DISP_W)
  VEKT_MOV(MOV_L, _R, LOAD, DISP_L)
  VEKT_MOV(MOVU_B, _R, LOAD, DISP_B)
  VEKT_MOV(MOVU_W, _R, LOAD, DISP_W)
  VEKT_MOV_DEST(MOV_B_R, STORE, DISP_B)
  VEKT_MOV_DEST(MOV_W_R, STORE, DISP_W)
  VEKT_MOV_DEST(MOV_L_R, STORE, DISP_L)
  Add(V::MOV_B_Mr_Mdf, V::MOV_B_Md8r_Mdf, V::MOV_B_Md16r_Mdf,
      COPY_MEM_MDF_SRC_DISP, COPY_MD_MDF_SRC_DISP, DISP_B);
  Add(V::MOV_W_Mr_Mdf, V::MOV_W_Md8r_Mdf, V::MOV_W_Md16r_Mdf,
      COPY_MEM_MDF_SRC_DISP, COPY_MD_MDF_SRC_DISP, DISP_W);
  Add(V::MOV_L_Mr_Mdf, V::MOV_L_Md8r_Mdf, V::MOV_L_Md16r_Mdf,
      COPY_MEM_MDF_SRC_DISP, COPY_MD_MDF_SRC_DISP, DISP_L);
  Add(V::MOV_B_Mdf_Mr, V::MOV_B_Mdf_Md8r, V::MOV_B_Mdf_Md16r,
      COPY_MDF_MEM_DEST_DISP, COPY_MDF_MD_DEST_DISP, DISP_B);
  Add(V::MOV_W_Mdf_Mr, V::MOV_W_Mdf_Md8r, V::MOV_W_Mdf_Md16r,
      COPY_MDF_MEM_DEST_DISP, COPY_MDF_MD_DEST_DISP, DISP_W);
  Add(V::MOV_L_Mdf_Mr, V::MOV_L_Mdf_Md8r, V::MOV_L_Mdf_Md16r,
      COPY_MDF_MEM_DEST_DISP, COPY_MDF_MD_DEST_DISP, DISP_L);
  VEKT_MOV_DEST(PUSH_L, PUSH, DISP_L)
  // Double-precision moves count their displacement in long words.
  VEKT_MOV(DMOV_D, _R, LOAD, DISP_L)
  VEKT_MOV_DEST(DMOV_D_R, STORE, DISP_L)
#undef VEKT_MOV_DEST
#undef VEKT_MOV
}

void VektMemoryAccessInfoDictionaryManager::
    initializeOneMemoryAccessInfoDictionaryWithShortFormatInst() {
  auto Add = [this](unsigned Mr, unsigned Md5r, unsigned Md8r, unsigned Md16r,
                    bool Load, const DisplacementInfo &Disp) {
    const unsigned Opcodes[] = {Mr, Md5r, Md8r, Md16r};
    addGroup(ShortFormat, Mr, Md8r, Md16r,
             Load ? LOAD_WITHOUT_DISP : STORE_WITHOUT_DISP,
             Load ? LOAD_WITH_DISP : STORE_WITH_DISP, Disp, Opcodes);
  };
// Immediate stores: the word and long-word ones share the short form of
// the unsigned 8-bit immediate.
#define VEKT_IMM_STORE(X, SHORT, DISP)                                         \
  Add(V::X##_Mr, V::SHORT##_Md5r, V::X##_Md8r, V::X##_Md16r, false, DISP);
  VEKT_IMM_STORE(MOV_B_I8, MOV_B_I8, DISP_B_WITH_SHORT_FORMAT_INST)
  VEKT_IMM_STORE(MOV_W_S8, MOV_W_U8, DISP_W_WITH_SHORT_FORMAT_INST)
  VEKT_IMM_STORE(MOV_W_I16, MOV_W_U8, DISP_W_WITH_SHORT_FORMAT_INST)
  VEKT_IMM_STORE(MOV_L_S8, MOV_L_U8, DISP_L_WITH_SHORT_FORMAT_INST)
  VEKT_IMM_STORE(MOV_L_S16, MOV_L_U8, DISP_L_WITH_SHORT_FORMAT_INST)
#undef VEKT_IMM_STORE
#define VEKT_LOAD(X, DISP)                                                     \
  Add(V::X##_Mr_R, V::X##_Md5r_R, V::X##_Md8r_R, V::X##_Md16r_R, true, DISP);
#define VEKT_STORE(X, DISP)                                                    \
  Add(V::X##_R_Mr, V::X##_R_Md5r, V::X##_R_Md8r, V::X##_R_Md16r, false, DISP);
  VEKT_LOAD(MOV_B, DISP_B_WITH_SHORT_FORMAT_INST)
  VEKT_LOAD(MOV_W, DISP_W_WITH_SHORT_FORMAT_INST)
  VEKT_LOAD(MOV_L, DISP_L_WITH_SHORT_FORMAT_INST)
  VEKT_STORE(MOV_B, DISP_B_WITH_SHORT_FORMAT_INST)
  VEKT_STORE(MOV_W, DISP_W_WITH_SHORT_FORMAT_INST)
  VEKT_STORE(MOV_L, DISP_L_WITH_SHORT_FORMAT_INST)
  VEKT_LOAD(MOVU_B, DISP_B_WITH_SHORT_FORMAT_INST)
  VEKT_LOAD(MOVU_W, DISP_W_WITH_SHORT_FORMAT_INST)
#undef VEKT_STORE
#undef VEKT_LOAD
}

void VektMemoryAccessInfoDictionaryManager::
    initializeTwoMemoryAccessInfoDictionary() {
  // Source form (row) and destination form (column): Mr, Md8r, Md16r.
#define VEKT_COPY_TABLE(X)                                                     \
  {                                                                            \
    {V::X##_Mr_Mr, V::X##_Mr_Md8r, V::X##_Mr_Md16r},                           \
        {V::X##_Md8r_Mr, V::X##_Md8r_Md8r, V::X##_Md8r_Md16r}, {               \
      V::X##_Md16r_Mr, V::X##_Md16r_Md8r, V::X##_Md16r_Md16r                   \
    }                                                                          \
  }
  const unsigned Tables[3][3][3] = {
      VEKT_COPY_TABLE(MOV_B), VEKT_COPY_TABLE(MOV_W), VEKT_COPY_TABLE(MOV_L)};
#undef VEKT_COPY_TABLE
  const DisplacementInfo *Disps[3] = {&DISP_B, &DISP_W, &DISP_L};
  const MemoryOperandIndex *Sources[3] = {&COPY_MEM_SRC_DISP, &COPY_MD_SRC_DISP,
                                          &COPY_MD_SRC_DISP};
  // The destination's record depends on both forms.
  const MemoryOperandIndex *Dests[2][2] = {
      {&COPY_MEM_MEM_DEST_DISP, &COPY_MEM_MD_DEST_DISP},
      {&COPY_MD_MEM_DEST_DISP, &COPY_MD_MD_DEST_DISP}};
  for (unsigned Size = 0; Size != 3; ++Size)
    for (unsigned Src = 0; Src != 3; ++Src)
      for (unsigned Dst = 0; Dst != 3; ++Dst)
        TwoAccess[Tables[Size][Src][Dst]] = TwoMemoryAccessInfo::create(
            *Sources[Src], *Dests[Src != 0][Dst != 0], *Disps[Size], Src, Dst,
            Tables[Size]);
}

void VektMemoryAccessInfoDictionaryManager::initializeCombineeInfoDictionary() {
  Combinees[V::MOV_L_I32_R] = CombineeInfo{1, 0, false};
  // The additions take the address in operand 2 and add the immediate of
  // operand 1.
  for (unsigned Opcode :
       {V::ADD_I32_R_R, V::ADD_I32_R, V::ADD_S24_R_R, V::ADD_S24_R,
        V::ADD_S16_R_R, V::ADD_S16_R, V::ADD_S8_R_R, V::ADD_S8_R, V::ADD_U4_R})
    Combinees[Opcode] = CombineeInfo{2, 1, true};
}

const OneMemoryAccessInfo *
VektMemoryAccessInfoDictionaryManager::getOneMemoryAccessInfo(
    const MachineInstr &MI) const {
  if (shortFormatInstIsAvailable(MI))
    return ShortFormat.lookup(MI.getOpcode());
  return OneAccess.lookup(MI.getOpcode());
}

const TwoMemoryAccessInfo *
VektMemoryAccessInfoDictionaryManager::getTwoMemoryAccessInfo(
    const MachineInstr &MI) const {
  return TwoAccess.lookup(MI.getOpcode());
}

const CombineeInfo *VektMemoryAccessInfoDictionaryManager::getCombineeInfo(
    const MachineInstr &MI) const {
  return Combinees.lookup(MI.getOpcode());
}

bool VektMemoryAccessInfoDictionaryManager::shortFormatInstIsAvailable(
    const MachineInstr &MI) const {
  const auto &ST = MI.getMF()->getSubtarget<VektSubtarget>();
  if (!ST.estimateMovSizeOptimistically())
    return false;
  return ST.getInstrInfo()->isShortFormAvailable(MI, nullptr, nullptr);
}
