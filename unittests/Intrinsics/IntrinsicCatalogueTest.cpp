//===- IntrinsicCatalogueTest.cpp - The whole catalogue against its counts ===//
//
// Walks every identifier and checks the catalogue's shape: where each family
// stands, how many members and attribute sets each has, where each operation
// of the Vekt vector block stands, every identifier and signature that is
// quoted elsewhere, and that every name finds its identifier again.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/Intrinsics.h"

#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

#include <map>
#include <set>
#include <string>

using namespace llvm;
using velmor::Intrinsic::ID;
namespace VI = velmor::Intrinsic;

namespace {

std::string familyOf(StringRef Name) {
  static const char *const Prefixes[] = {
      "llvm.arm.",  "llvm.fenn.", "llvm.velmor.", "llvm.ppc.",
      "llvm.orbo.", "llvm.spu.",  "llvm.kesh.",   "llvm.x86."};
  if (Name.startswith("llvm.vekt.angu."))
    return "vekt.angu";
  if (Name.startswith("llvm.vekt.v"))
    return "vekt.vector";
  if (Name.startswith("llvm.vekt."))
    return "vekt";
  for (const char *P : Prefixes)
    if (Name.startswith(P))
      return StringRef(P).drop_front(5).drop_back().str();
  return "generic";
}

/// A type to complete an overloaded intrinsic with.
std::vector<Type *> overloadTypes(LLVMContext &C, ID Id) {
  Type *Ty = VI::getOverloadKind(Id) == VI::OverloadFloat
                 ? Type::getFloatTy(C)
                 : Type::getInt32Ty(C);
  return std::vector<Type *>(VI::getNumOverloadTypes(Id), Ty);
}

std::string typeText(Type *Ty) {
  std::string S;
  raw_string_ostream OS(S);
  Ty->print(OS);
  return OS.str();
}

TEST(IntrinsicCatalogueTest, BlocksStandInCatalogueOrder) {
  struct Block {
    unsigned First, Last;
    const char *Family;
  };
  const Block Blocks[] = {
      {1, 2, "generic"},          {3, 3, "arm"},
      {4, 44, "generic"},         {45, 225, "fenn"},
      {226, 243, "generic"},      {244, 261, "velmor"},
      {262, 263, "generic"},      {264, 418, "ppc"},
      {419, 421, "generic"},      {422, 446, "orbo"},
      {447, 500, "vekt"},         {501, 513, "vekt.angu"},
      {514, 4748, "vekt.vector"}, {4749, 4750, "vekt"},
      {4751, 4754, "generic"},    {4755, 4836, "spu"},
      {4837, 4847, "generic"},    {4848, 4888, "kesh"},
      {4889, 4892, "generic"},    {4893, 5184, "x86"},
  };
  EXPECT_EQ(5185u, unsigned(VI::num_intrinsics));
  EXPECT_EQ("not_intrinsic", VI::getName(VI::not_intrinsic));
  unsigned Next = 1;
  for (const Block &B : Blocks) {
    EXPECT_EQ(Next, B.First);
    Next = B.Last + 1;
    for (unsigned Id = B.First; Id <= B.Last; ++Id)
      ASSERT_EQ(B.Family, familyOf(VI::getName(ID(Id))))
          << "identifier " << Id << " " << VI::getName(ID(Id));
  }
  EXPECT_EQ(Next, unsigned(VI::num_intrinsics));
}

TEST(IntrinsicCatalogueTest, FamilyAndAttributeCounts) {
  struct Counts {
    unsigned Members = 0, ReadNone = 0, ReadOnly = 0, NoUnwindOnly = 0,
             NoReturn = 0;
    bool operator==(const Counts &O) const {
      return Members == O.Members && ReadNone == O.ReadNone &&
             ReadOnly == O.ReadOnly && NoUnwindOnly == O.NoUnwindOnly &&
             NoReturn == O.NoReturn;
    }
  };
  std::map<std::string, Counts> Expected = {
      {"generic", {85, 28, 6, 50, 1}},
      {"arm", {1, 1, 0, 0, 0}},
      {"fenn", {181, 150, 5, 26, 0}},
      {"velmor", {18, 18, 0, 0, 0}},
      {"orbo", {25, 7, 1, 17, 0}},
      {"kesh", {41, 14, 0, 27, 0}},
      {"vekt", {56, 10, 7, 39, 0}},
      {"vekt.angu", {13, 0, 0, 13, 0}},
      {"vekt.vector", {4235, 3859, 188, 188, 0}},
      // The host's target families keep their places only.
      {"ppc", {155, 0, 0, 0, 0}},
      {"spu", {82, 0, 0, 0, 0}},
      {"x86", {292, 0, 0, 0, 0}},
  };
  std::map<std::string, Counts> Actual;
  for (unsigned Id = 1; Id < VI::num_intrinsics; ++Id) {
    Counts &C = Actual[familyOf(VI::getName(ID(Id)))];
    ++C.Members;
    if (VI::isReserved(ID(Id)))
      continue;
    switch (VI::getAttributeBits(ID(Id))) {
    case VI::AttrNoUnwind | VI::AttrReadNone:
      ++C.ReadNone;
      break;
    case VI::AttrNoUnwind | VI::AttrReadOnly:
      ++C.ReadOnly;
      break;
    case VI::AttrNoUnwind:
      ++C.NoUnwindOnly;
      break;
    case VI::AttrNoUnwind | VI::AttrNoReturn:
      ++C.NoReturn;
      break;
    default:
      ADD_FAILURE() << "attribute set " << VI::getAttributeBits(ID(Id))
                    << " of " << VI::getName(ID(Id));
    }
  }
  for (const auto &E : Expected) {
    const Counts &A = Actual[E.first];
    EXPECT_TRUE(E.second == A)
        << E.first << ": members " << A.Members << ", readnone " << A.ReadNone
        << ", readonly " << A.ReadOnly << ", nounwind only " << A.NoUnwindOnly
        << ", noreturn " << A.NoReturn;
  }
  EXPECT_EQ(Expected.size(), Actual.size());
}

TEST(IntrinsicCatalogueTest, VectorOperationRuns) {
  // Operation, entries, and the one or two runs of identifiers it occupies.
  struct Operation {
    const char *Name;
    unsigned Entries, First, Last, First2, Last2;
  };
  const Operation Operations[] = {
      {"vadc", 30, 514, 543, 0, 0},
      {"vadd", 60, 544, 603, 0, 0},
      {"vand", 60, 604, 663, 0, 0},
      {"vdiv", 60, 664, 723, 0, 0},
      {"vdivu", 60, 724, 783, 0, 0},
      {"vfadd", 16, 784, 799, 0, 0},
      {"vfclass", 8, 800, 807, 0, 0},
      {"vfcvt", 48, 808, 855, 0, 0},
      {"vfdiv", 16, 856, 871, 0, 0},
      {"vfmacc", 16, 872, 887, 0, 0},
      {"vfmadd", 16, 888, 903, 0, 0},
      {"vfmax", 16, 904, 919, 0, 0},
      {"vfmerge", 9, 920, 928, 0, 0},
      {"vfmin", 16, 929, 944, 0, 0},
      {"vfmsac", 16, 945, 960, 0, 0},
      {"vfmsub", 16, 961, 976, 0, 0},
      {"vfmul", 16, 977, 992, 0, 0},
      {"vfmv", 27, 993, 1019, 0, 0},
      {"vfncvtbf16", 8, 1020, 1027, 0, 0},
      {"vfnmacc", 16, 1028, 1043, 0, 0},
      {"vfnmadd", 16, 1044, 1059, 0, 0},
      {"vfnmsac", 16, 1060, 1075, 0, 0},
      {"vfnmsub", 16, 1076, 1091, 0, 0},
      {"vfrdiv", 8, 1092, 1099, 0, 0},
      {"vfredmax", 8, 1100, 1107, 0, 0},
      {"vfredmin", 8, 1108, 1115, 0, 0},
      {"vfredusum", 8, 1116, 1123, 0, 0},
      {"vfrsub", 8, 1124, 1131, 0, 0},
      {"vfsgnj", 16, 1132, 1147, 0, 0},
      {"vfsgnjn", 16, 1148, 1163, 0, 0},
      {"vfsgnjx", 16, 1164, 1179, 0, 0},
      {"vfslide1down", 18, 1180, 1197, 0, 0},
      {"vfslide1up", 18, 1198, 1215, 0, 0},
      {"vfsub", 16, 1216, 1231, 0, 0},
      {"vfwcvtbf16", 8, 1232, 1239, 0, 0},
      {"vget", 6, 1240, 1245, 0, 0},
      {"vlm", 6, 1246, 1251, 0, 0},
      {"vloxei16", 46, 1252, 1297, 0, 0},
      {"vloxei32", 40, 1298, 1337, 0, 0},
      {"vloxei8", 48, 1338, 1385, 0, 0},
      {"vlse16", 20, 1386, 1395, 1404, 1413},
      {"vlse32", 16, 1396, 1403, 1414, 1421},
      {"vlse8", 12, 1422, 1433, 0, 0},
      {"vmacc", 60, 1434, 1493, 0, 0},
      {"vmadc", 60, 1494, 1553, 0, 0},
      {"vmadd", 60, 1554, 1613, 0, 0},
      {"vmand", 1, 1614, 1614, 0, 0},
      {"vmandn", 1, 1615, 1615, 0, 0},
      {"vmax", 60, 1616, 1675, 0, 0},
      {"vmaxu", 60, 1676, 1735, 0, 0},
      {"vmerge", 39, 1736, 1774, 0, 0},
      {"vmfeq", 16, 1775, 1790, 0, 0},
      {"vmfge", 8, 1791, 1798, 0, 0},
      {"vmfgt", 8, 1799, 1806, 0, 0},
      {"vmfle", 16, 1807, 1822, 0, 0},
      {"vmflt", 16, 1823, 1838, 0, 0},
      {"vmfne", 16, 1839, 1854, 0, 0},
      {"vmin", 60, 1855, 1914, 0, 0},
      {"vminu", 60, 1915, 1974, 0, 0},
      {"vmnand", 1, 1975, 1975, 0, 0},
      {"vmnor", 1, 1976, 1976, 0, 0},
      {"vmor", 1, 1977, 1977, 0, 0},
      {"vmorn", 1, 1978, 1978, 0, 0},
      {"vmsbc", 60, 1979, 2038, 0, 0},
      {"vmseq", 60, 2039, 2098, 0, 0},
      {"vmsgt", 30, 2099, 2128, 0, 0},
      {"vmsgtu", 30, 2129, 2158, 0, 0},
      {"vmsle", 60, 2159, 2218, 0, 0},
      {"vmsleu", 60, 2219, 2278, 0, 0},
      {"vmslt", 60, 2279, 2338, 0, 0},
      {"vmsltu", 60, 2339, 2398, 0, 0},
      {"vmsne", 60, 2399, 2458, 0, 0},
      {"vmul", 60, 2459, 2518, 0, 0},
      {"vmulh", 60, 2519, 2578, 0, 0},
      {"vmulhsu", 60, 2579, 2638, 0, 0},
      {"vmulhu", 60, 2639, 2698, 0, 0},
      {"vmv", 69, 2699, 2767, 0, 0},
      {"vmxnor", 1, 2768, 2768, 0, 0},
      {"vmxor", 1, 2769, 2769, 0, 0},
      {"vnmsac", 60, 2770, 2829, 0, 0},
      {"vnmsub", 60, 2830, 2889, 0, 0},
      {"vnsra", 36, 2890, 2925, 0, 0},
      {"vnsrl", 36, 2926, 2961, 0, 0},
      {"vor", 60, 2962, 3021, 0, 0},
      {"vredand", 30, 3022, 3051, 0, 0},
      {"vredmax", 30, 3052, 3081, 0, 0},
      {"vredmaxu", 30, 3082, 3111, 0, 0},
      {"vredmin", 30, 3112, 3141, 0, 0},
      {"vredminu", 30, 3142, 3171, 0, 0},
      {"vredor", 30, 3172, 3201, 0, 0},
      {"vredsum", 30, 3202, 3231, 0, 0},
      {"vredxor", 30, 3232, 3261, 0, 0},
      {"vrem", 60, 3262, 3321, 0, 0},
      {"vremu", 60, 3322, 3381, 0, 0},
      {"vrsub", 30, 3382, 3411, 0, 0},
      {"vsbc", 30, 3412, 3441, 0, 0},
      {"vset", 6, 3442, 3447, 0, 0},
      {"vsetvl", 15, 3448, 3462, 0, 0},
      {"vsext", 26, 3463, 3488, 0, 0},
      {"vslide1down", 30, 3489, 3518, 0, 0},
      {"vslide1up", 30, 3519, 3548, 0, 0},
      {"vslidedown", 48, 3549, 3596, 0, 0},
      {"vslideup", 48, 3597, 3644, 0, 0},
      {"vsll", 60, 3645, 3704, 0, 0},
      {"vsm", 6, 3705, 3710, 0, 0},
      {"vsoxei16", 46, 3711, 3756, 0, 0},
      {"vsoxei32", 40, 3757, 3796, 0, 0},
      {"vsoxei8", 48, 3797, 3844, 0, 0},
      {"vsra", 60, 3845, 3904, 0, 0},
      {"vsrl", 60, 3905, 3964, 0, 0},
      {"vsse16", 20, 3965, 3974, 3983, 3992},
      {"vsse32", 16, 3975, 3982, 3993, 4000},
      {"vsse8", 12, 4001, 4012, 0, 0},
      {"vsub", 60, 4013, 4072, 0, 0},
      {"vwadd", 72, 4073, 4144, 0, 0},
      {"vwaddu", 72, 4145, 4216, 0, 0},
      {"vwmacc", 36, 4217, 4252, 0, 0},
      {"vwmaccsu", 36, 4253, 4288, 0, 0},
      {"vwmaccu", 36, 4289, 4324, 0, 0},
      {"vwmaccus", 18, 4325, 4342, 0, 0},
      {"vwmul", 36, 4343, 4378, 0, 0},
      {"vwmulsu", 36, 4379, 4414, 0, 0},
      {"vwmulu", 36, 4415, 4450, 0, 0},
      {"vwredsum", 22, 4451, 4472, 0, 0},
      {"vwredsumu", 22, 4473, 4494, 0, 0},
      {"vwsub", 72, 4495, 4566, 0, 0},
      {"vwsubu", 72, 4567, 4638, 0, 0},
      {"vwwredmacc", 12, 4639, 4650, 0, 0},
      {"vwwredmaccu", 12, 4651, 4662, 0, 0},
      {"vxor", 60, 4663, 4722, 0, 0},
      {"vzext", 26, 4723, 4748, 0, 0},
  };
  std::map<std::string, std::set<unsigned>> Runs;
  for (unsigned Id = 514; Id <= 4748; ++Id) {
    std::string Name = VI::getName(ID(Id));
    StringRef Rest = StringRef(Name).drop_front(10);
    Runs[Rest.take_until([](char C) { return C == '_'; }).str()].insert(Id);
  }
  EXPECT_EQ(131u, Runs.size());
  for (const Operation &Op : Operations) {
    std::set<unsigned> Expected;
    for (unsigned Id = Op.First; Id <= Op.Last; ++Id)
      Expected.insert(Id);
    for (unsigned Id = Op.First2; Op.First2 && Id <= Op.Last2; ++Id)
      Expected.insert(Id);
    EXPECT_EQ(Op.Entries, Expected.size()) << Op.Name;
    EXPECT_TRUE(Runs[Op.Name] == Expected)
        << Op.Name << " has " << Runs[Op.Name].size() << " entries from "
        << (Runs[Op.Name].empty() ? 0 : *Runs[Op.Name].begin());
  }
}

TEST(IntrinsicCatalogueTest, QuotedIdentifiers) {
  struct Quoted {
    const char *Name;
    unsigned Id;
  };
  const Quoted Names[] = {
      {"llvm.abs", 1},
      {"llvm.annotation", 2},
      {"llvm.atomic.las", 4},
      {"llvm.atomic.lcs", 5},
      {"llvm.atomic.load.and", 6},
      {"llvm.atomic.load.max", 7},
      {"llvm.atomic.load.min", 8},
      {"llvm.atomic.load.or", 9},
      {"llvm.atomic.load.umax", 10},
      {"llvm.atomic.load.umin", 11},
      {"llvm.atomic.load.xor", 12},
      {"llvm.atomic.lss", 13},
      {"llvm.atomic.swap", 14},
      {"llvm.bswap", 15},
      {"llvm.convert.from.bf16", 16},
      {"llvm.convert.from.fp16", 17},
      {"llvm.convert.to.bf16", 18},
      {"llvm.convert.to.fp16", 19},
      {"llvm.copysign", 20},
      {"llvm.cos", 21},
      {"llvm.ctlz", 22},
      {"llvm.ctpop", 23},
      {"llvm.cttz", 24},
      {"llvm.dbg.declare", 25},
      {"llvm.dbg.func.start", 26},
      {"llvm.dbg.region.end", 27},
      {"llvm.dbg.region.start", 28},
      {"llvm.dbg.stoppoint", 29},
      {"llvm.eh.dwarf.cfa", 30},
      {"llvm.eh.exception", 31},
      {"llvm.eh.return", 32},
      {"llvm.eh.selector.i32", 33},
      {"llvm.eh.selector.i64", 34},
      {"llvm.eh.typeid.for.i32", 35},
      {"llvm.eh.typeid.for.i64", 36},
      {"llvm.eh.unwind.init", 37},
      {"llvm.fabs", 38},
      {"llvm.flt.rounds", 39},
      {"llvm.fma", 40},
      {"llvm.frameaddress", 41},
      {"llvm.gcread", 42},
      {"llvm.gcroot", 43},
      {"llvm.gcwrite", 44},
      {"llvm.fenn.abs", 45},
      {"llvm.fenn.abs16", 46},
      {"llvm.fenn.abs8", 47},
      {"llvm.fenn.actst", 48},
      {"llvm.fenn.actstf", 49},
      {"llvm.fenn.adddbl", 50},
      {"llvm.fenn.adds", 51},
      {"llvm.fenn.addss16", 52},
      {"llvm.fenn.addss8", 53},
      {"llvm.fenn.addus16", 54},
      {"llvm.fenn.addus8", 55},
      {"llvm.fenn.asmul", 56},
      {"llvm.fenn.btst", 57},
      {"llvm.fenn.cmp_eq16", 58},
      {"llvm.fenn.cmp_eq8", 59},
      {"llvm.fenn.cmp_ne16", 60},
      {"llvm.fenn.cmp_ne8", 61},
      {"llvm.fenn.cmp_sle16", 62},
      {"llvm.fenn.cmp_sle8", 63},
      {"llvm.fenn.cmp_slt16", 64},
      {"llvm.fenn.cmp_slt8", 65},
      {"llvm.fenn.cmp_ule16", 66},
      {"llvm.fenn.cmp_ule8", 67},
      {"llvm.fenn.cmp_ult16", 68},
      {"llvm.fenn.cmp_ult8", 69},
      {"llvm.fenn.cmv16", 70},
      {"llvm.fenn.cmv8", 71},
      {"llvm.fenn.cospif", 72},
      {"llvm.fenn.count0", 73},
      {"llvm.fenn.count1", 74},
      {"llvm.fenn.csuss", 75},
      {"llvm.fenn.csusu", 76},
      {"llvm.fenn.dec_cmp_lpc", 77},
      {"llvm.fenn.dmawaits", 78},
      {"llvm.fenn.exp2f", 79},
      {"llvm.fenn.fabsf", 80},
      {"llvm.fenn.floorf", 81},
      {"llvm.fenn.fmaxf", 82},
      {"llvm.fenn.fminf", 83},
      {"llvm.fenn.frac", 84},
      {"llvm.fenn.gaddbs", 85},
      {"llvm.fenn.gaddbu", 86},
      {"llvm.fenn.gaddhs", 87},
      {"llvm.fenn.gaddhu", 88},
      {"llvm.fenn.getCoreID", 89},
      {"llvm.fenn.getFunctionStackUsageSize", 90},
      {"llvm.fenn.getSrc", 91},
      {"llvm.fenn.getSrcf", 92},
      {"llvm.fenn.getStackPointer", 93},
      {"llvm.fenn.getThreadID", 94},
      {"llvm.fenn.getX", 95},
      {"llvm.fenn.getY", 96},
      {"llvm.fenn.gmadbs", 97},
      {"llvm.fenn.gmadbsl", 98},
      {"llvm.fenn.gmadbu", 99},
      {"llvm.fenn.gmadbul", 100},
      {"llvm.fenn.gmadhs", 101},
      {"llvm.fenn.gmadhsl", 102},
      {"llvm.fenn.gmadhu", 103},
      {"llvm.fenn.gmadhul", 104},
      {"llvm.fenn.gsadbs", 105},
      {"llvm.fenn.gsadbu", 106},
      {"llvm.fenn.gsadhs", 107},
      {"llvm.fenn.gsadhu", 108},
      {"llvm.fenn.gsubbs", 109},
      {"llvm.fenn.gsubbu", 110},
      {"llvm.fenn.gsubhs", 111},
      {"llvm.fenn.gsubhu", 112},
      {"llvm.fenn.i32tov2i16", 113},
      {"llvm.fenn.i32tov4i8", 114},
      {"llvm.fenn.i64tov2i32", 115},
      {"llvm.fenn.i64tov4i16", 116},
      {"llvm.fenn.i64tov8i8", 117},
      {"llvm.fenn.int", 118},
      {"llvm.fenn.ldll", 119},
      {"llvm.fenn.llrot", 120},
      {"llvm.fenn.lmbd", 121},
      {"llvm.fenn.log2f", 122},
      {"llvm.fenn.macs", 123},
      {"llvm.fenn.macss", 124},
      {"llvm.fenn.macssre", 125},
      {"llvm.fenn.max", 126},
      {"llvm.fenn.maxs16", 127},
      {"llvm.fenn.maxs8", 128},
      {"llvm.fenn.maxu16", 129},
      {"llvm.fenn.maxu8", 130},
      {"llvm.fenn.middlef", 131},
      {"llvm.fenn.min", 132},
      {"llvm.fenn.mins16", 133},
      {"llvm.fenn.mins8", 134},
      {"llvm.fenn.minu16", 135},
      {"llvm.fenn.minu8", 136},
      {"llvm.fenn.mulls", 137},
      {"llvm.fenn.mulls16", 138},
      {"llvm.fenn.mulls8", 139},
      {"llvm.fenn.mullu16", 140},
      {"llvm.fenn.mullu8", 141},
      {"llvm.fenn.muls", 142},
      {"llvm.fenn.mulss16", 143},
      {"llvm.fenn.mulss8", 144},
      {"llvm.fenn.mulus16", 145},
      {"llvm.fenn.mulus8", 146},
      {"llvm.fenn.ncscs", 147},
      {"llvm.fenn.no_uniform", 148},
      {"llvm.fenn.no_uniformf", 149},
      {"llvm.fenn.no_uniforml", 150},
      {"llvm.fenn.nop", 151},
      {"llvm.fenn.packb0", 152},
      {"llvm.fenn.packb1", 153},
      {"llvm.fenn.packb2", 154},
      {"llvm.fenn.packb3", 155},
      {"llvm.fenn.packh0", 156},
      {"llvm.fenn.packh1", 157},
      {"llvm.fenn.pcmpaeq", 158},
      {"llvm.fenn.pcmpagt", 159},
      {"llvm.fenn.pcmpalt", 160},
      {"llvm.fenn.pcmpoeq", 161},
      {"llvm.fenn.pcmpogt", 162},
      {"llvm.fenn.pcmpolt", 163},
      {"llvm.fenn.plsb16", 164},
      {"llvm.fenn.plsb8", 165},
      {"llvm.fenn.rcp0f", 166},
      {"llvm.fenn.rcp1f", 167},
      {"llvm.fenn.readBlockingSemaphore", 168},
      {"llvm.fenn.rmbd", 169},
      {"llvm.fenn.rxch", 170},
      {"llvm.fenn.scscs", 171},
      {"llvm.fenn.setDst", 172},
      {"llvm.fenn.setDstImageID", 173},
      {"llvm.fenn.setDstf", 174},
      {"llvm.fenn.setOffsetFromOwnTGDMACCfgRegs", 175},
      {"llvm.fenn.setRoundMode", 176},
      {"llvm.fenn.setRoundModeForConvert", 177},
      {"llvm.fenn.setRoundModeForFloor", 178},
      {"llvm.fenn.setSBO", 179},
      {"llvm.fenn.setSBOMask", 180},
      {"llvm.fenn.setSBOf", 181},
      {"llvm.fenn.setSrcImageID", 182},
      {"llvm.fenn.setStackPointer", 183},
      {"llvm.fenn.setX", 184},
      {"llvm.fenn.setY", 185},
      {"llvm.fenn.set_lpc", 186},
      {"llvm.fenn.sethi", 187},
      {"llvm.fenn.sha16", 188},
      {"llvm.fenn.sha8", 189},
      {"llvm.fenn.shai16", 190},
      {"llvm.fenn.shai8", 191},
      {"llvm.fenn.shl16", 192},
      {"llvm.fenn.shl8", 193},
      {"llvm.fenn.shli16", 194},
      {"llvm.fenn.shli8", 195},
      {"llvm.fenn.shuf", 196},
      {"llvm.fenn.sinpif", 197},
      {"llvm.fenn.sqrtf", 198},
      {"llvm.fenn.stll", 199},
      {"llvm.fenn.subs", 200},
      {"llvm.fenn.subss16", 201},
      {"llvm.fenn.subss8", 202},
      {"llvm.fenn.subus16", 203},
      {"llvm.fenn.subus8", 204},
      {"llvm.fenn.syncg", 205},
      {"llvm.fenn.syncp", 206},
      {"llvm.fenn.uniform_load_f32", 207},
      {"llvm.fenn.uniform_load_i32", 208},
      {"llvm.fenn.uplsb16", 209},
      {"llvm.fenn.uplsb8", 210},
      {"llvm.fenn.v2i16toi32", 211},
      {"llvm.fenn.v2i16tov4i8", 212},
      {"llvm.fenn.v2i32toi64", 213},
      {"llvm.fenn.v2i32tov4i16", 214},
      {"llvm.fenn.v2i32tov8i8", 215},
      {"llvm.fenn.v4i16toi64", 216},
      {"llvm.fenn.v4i16tov2i32", 217},
      {"llvm.fenn.v4i16tov8i8", 218},
      {"llvm.fenn.v4i8toi32", 219},
      {"llvm.fenn.v4i8tov2i16", 220},
      {"llvm.fenn.v8i8toi64", 221},
      {"llvm.fenn.v8i8tov2i32", 222},
      {"llvm.fenn.v8i8tov4i16", 223},
      {"llvm.fenn.vconcatenate", 224},
      {"llvm.fenn.waitdma", 225},
      {"llvm.init.trampoline", 226},
      {"llvm.longjmp", 227},
      {"llvm.maxnum", 228},
      {"llvm.memchr.i32", 229},
      {"llvm.memcmp.i32", 230},
      {"llvm.memcpy.i16", 231},
      {"llvm.memcpy.i32", 232},
      {"llvm.memcpy.i64", 233},
      {"llvm.memmove.i32", 234},
      {"llvm.memmove.i64", 235},
      {"llvm.memory.barrier", 236},
      {"llvm.memset.i16", 237},
      {"llvm.memset.i32", 238},
      {"llvm.memset.i64", 239},
      {"llvm.minnum", 240},
      {"llvm.part.select", 241},
      {"llvm.part.set", 242},
      {"llvm.pcmarker", 243},
      {"llvm.velmor.abs.i16", 244},
      {"llvm.velmor.abs.i32", 245},
      {"llvm.velmor.abs.i8", 246},
      {"llvm.velmor.combine_blocker.i16", 247},
      {"llvm.velmor.combine_blocker.i32", 248},
      {"llvm.velmor.combine_blocker.i8", 249},
      {"llvm.velmor.smax.i16", 250},
      {"llvm.velmor.smax.i32", 251},
      {"llvm.velmor.smax.i8", 252},
      {"llvm.velmor.smin.i16", 253},
      {"llvm.velmor.smin.i32", 254},
      {"llvm.velmor.smin.i8", 255},
      {"llvm.velmor.umax.i16", 256},
      {"llvm.velmor.umax.i32", 257},
      {"llvm.velmor.umax.i8", 258},
      {"llvm.velmor.umin.i16", 259},
      {"llvm.velmor.umin.i32", 260},
      {"llvm.velmor.umin.i8", 261},
      {"llvm.pow", 262},
      {"llvm.powi", 263},
      {"llvm.prefetch", 419},
      {"llvm.readcyclecounter", 420},
      {"llvm.returnaddress", 421},
      {"llvm.orbo.DI", 422},
      {"llvm.vekt.vadc_vxm_i16m1", 529},
      {"llvm.vekt.vadd_vv_i16m1", 544},
      {"llvm.vekt.vadd_vv_i16m1_m", 545},
      {"llvm.vekt.vadd_vv_i8m1", 562},
      {"llvm.vekt.vadd_vv_i8m1_m", 563},
      {"llvm.vekt.vadd_vv_i8mf4", 572},
      {"llvm.vekt.vadd_vv_i8mf4_m", 573},
      {"llvm.vekt.vadd_vx_i16m1", 574},
      {"llvm.vekt.vadd_vx_i8mf4_m", 603},
      {"llvm.vekt.vlse16_v_bf16m1", 1386},
      {"llvm.vekt.vlse32_v_f32m1", 1396},
      {"llvm.vekt.vlse16_v_i16m1", 1404},
      {"llvm.vekt.vlse8_v_i8mf4_m", 1433},
      {"llvm.vekt.vmacc_vx_i16m1", 1464},
      {"llvm.vekt.vmadc_vv_i16m1_b16", 1494},
      {"llvm.vekt.vmadc_vvm_i8m1_b8", 1518},
      {"llvm.vekt.vmadc_vxm_i8mf4_b32", 1553},
      {"llvm.vekt.vmsbc_vxm_i32m1_b32", 2029},
      {"llvm.vekt.vsetvl_e16m1", 3448},
      {"llvm.vekt.vsetvl_e16mf2", 3452},
      {"llvm.vekt.vsetvl_e8mf4", 3462},
      {"llvm.vekt.vsrl_vx_u16mf2", 3943},
      {"llvm.vekt.vsub_vx_i32m8", 4059},
      {"llvm.vekt.vwadd_vv_i16m1", 4073},
      {"llvm.vekt.vwadd_vv_i16mf2", 4081},
      {"llvm.setjmp.i32", 4751},
      {"llvm.siglongjmp", 4752},
      {"llvm.sigsetjmp", 4753},
      {"llvm.sin", 4754},
      {"llvm.sqrt", 4837},
      {"llvm.stackrestore", 4838},
      {"llvm.stacksave", 4839},
      {"llvm.strcat", 4840},
      {"llvm.strcmp", 4841},
      {"llvm.strcpy", 4842},
      {"llvm.strlen", 4843},
      {"llvm.strncat.i32", 4844},
      {"llvm.strncmp.i32", 4845},
      {"llvm.strncpy.i32", 4846},
      {"llvm.trap", 4847},
      {"llvm.va_copy", 4889},
      {"llvm.va_end", 4890},
      {"llvm.var.annotation", 4891},
      {"llvm.va_start", 4892},
  };
  LLVMContext C;
  for (const Quoted &Q : Names) {
    EXPECT_EQ(Q.Name, VI::getName(ID(Q.Id)));
    std::string Full = VI::getName(ID(Q.Id), overloadTypes(C, ID(Q.Id)));
    EXPECT_EQ(Q.Id, unsigned(VI::lookupIntrinsicID(Full, true))) << Full;
  }
}

TEST(IntrinsicCatalogueTest, QuotedSignatures) {
  struct Signature {
    const char *Name;
    const char *Type;
  };
  const Signature Signatures[] = {
      {"llvm.dbg.declare",
       "void ({}*, {}*)"},
      {"llvm.eh.selector.i32",
       "i32 (i8*, i8*, ...)"},
      {"llvm.fenn.abs",
       "i32 (i32)"},
      {"llvm.fenn.abs16",
       "<4 x i16> (<4 x i16>)"},
      {"llvm.fenn.actst",
       "void (i32)"},
      {"llvm.fenn.actstf",
       "void (float)"},
      {"llvm.fenn.adddbl",
       "i64 (i64, i32)"},
      {"llvm.fenn.adds",
       "i32 (i32, i32)"},
      {"llvm.fenn.asmul",
       "<2 x i32> (<2 x i32>, <2 x i32>)"},
      {"llvm.fenn.btst",
       "i32 (i32, i32)"},
      {"llvm.fenn.cospif",
       "float (float)"},
      {"llvm.fenn.count0",
       "i32 (i32)"},
      {"llvm.fenn.count1",
       "i32 (i32)"},
      {"llvm.fenn.csuss",
       "<4 x i8> (<4 x i8>, <4 x i8>, <4 x i8>)"},
      {"llvm.fenn.csusu",
       "<4 x i8> (<4 x i8>, <4 x i8>, <4 x i8>)"},
      {"llvm.fenn.dec_cmp_lpc",
       "i32 (i32)"},
      {"llvm.fenn.dmawaits",
       "void (i32)"},
      {"llvm.fenn.exp2f",
       "float (float)"},
      {"llvm.fenn.fabsf",
       "float (float)"},
      {"llvm.fenn.floorf",
       "float (float)"},
      {"llvm.fenn.fmaxf",
       "float (float, float)"},
      {"llvm.fenn.fminf",
       "float (float, float)"},
      {"llvm.fenn.frac",
       "float (float)"},
      {"llvm.fenn.getCoreID",
       "i32 ()"},
      {"llvm.fenn.getFunctionStackUsageSize",
       "i32 ()"},
      {"llvm.fenn.getSrc",
       "i32 (i32, i32)"},
      {"llvm.fenn.getSrcf",
       "float (i32, i32)"},
      {"llvm.fenn.getStackPointer",
       "i32 ()"},
      {"llvm.fenn.getThreadID",
       "i32 ()"},
      {"llvm.fenn.getX",
       "i32 ()"},
      {"llvm.fenn.getY",
       "i32 ()"},
      {"llvm.fenn.int",
       "void ()"},
      {"llvm.fenn.ldll",
       "i64 (i8*)"},
      {"llvm.fenn.llrot",
       "i64 (i64, i32)"},
      {"llvm.fenn.lmbd",
       "i32 (i32)"},
      {"llvm.fenn.log2f",
       "float (float)"},
      {"llvm.fenn.macs",
       "i64 (i64, i32, i32)"},
      {"llvm.fenn.macss",
       "i32 (i32, i32, i32)"},
      {"llvm.fenn.macssre",
       "i32 (i32, i32, i32)"},
      {"llvm.fenn.max",
       "i32 (i32, i32)"},
      {"llvm.fenn.middlef",
       "float (float, float)"},
      {"llvm.fenn.min",
       "i32 (i32, i32)"},
      {"llvm.fenn.mulls",
       "i64 (i32, i32)"},
      {"llvm.fenn.mulls16",
       "<2 x i32> (<2 x i16>, <2 x i16>)"},
      {"llvm.fenn.mulls8",
       "<4 x i16> (<4 x i8>, <4 x i8>)"},
      {"llvm.fenn.mullu16",
       "<2 x i32> (<2 x i16>, <2 x i16>)"},
      {"llvm.fenn.mullu8",
       "<4 x i16> (<4 x i8>, <4 x i8>)"},
      {"llvm.fenn.muls",
       "i32 (i32, i32)"},
      {"llvm.fenn.ncscs",
       "i32 (i32, i32, i32)"},
      {"llvm.fenn.no_uniform",
       "i32 (i32)"},
      {"llvm.fenn.no_uniformf",
       "float (float)"},
      {"llvm.fenn.no_uniforml",
       "i64 (i64)"},
      {"llvm.fenn.nop",
       "void ()"},
      {"llvm.fenn.packb0",
       "i32 (i64, i64)"},
      {"llvm.fenn.packb1",
       "i32 (i64, i64)"},
      {"llvm.fenn.packb2",
       "i32 (i64, i64)"},
      {"llvm.fenn.packb3",
       "i32 (i64, i64)"},
      {"llvm.fenn.packh0",
       "i32 (i32, i32)"},
      {"llvm.fenn.packh1",
       "i32 (i32, i32)"},
      {"llvm.fenn.plsb16",
       "i32 (i32, i32)"},
      {"llvm.fenn.plsb8",
       "i32 (i32, i32)"},
      {"llvm.fenn.rcp0f",
       "float (float)"},
      {"llvm.fenn.rcp1f",
       "float (float)"},
      {"llvm.fenn.readBlockingSemaphore",
       "void (i8*)"},
      {"llvm.fenn.rmbd",
       "i32 (i32)"},
      {"llvm.fenn.rxch",
       "<2 x i32> (<2 x i32>)"},
      {"llvm.fenn.scscs",
       "i32 (i32, i32, i32)"},
      {"llvm.fenn.setDst",
       "void (i32, i32, i32)"},
      {"llvm.fenn.setDstImageID",
       "void (i32)"},
      {"llvm.fenn.setDstf",
       "void (i32, i32, float)"},
      {"llvm.fenn.setOffsetFromOwnTGDMACCfgRegs",
       "void (i32)"},
      {"llvm.fenn.setRoundMode",
       "void (i32)"},
      {"llvm.fenn.setRoundModeForConvert",
       "void (i32)"},
      {"llvm.fenn.setRoundModeForFloor",
       "void (i32)"},
      {"llvm.fenn.setSBO",
       "void (i32, i32, i32)"},
      {"llvm.fenn.setSBOMask",
       "void (i32)"},
      {"llvm.fenn.setSBOf",
       "void (i32, i32, float)"},
      {"llvm.fenn.setSrcImageID",
       "void (i32)"},
      {"llvm.fenn.setStackPointer",
       "void (i32)"},
      {"llvm.fenn.setX",
       "void (i32)"},
      {"llvm.fenn.setY",
       "void (i32)"},
      {"llvm.fenn.set_lpc",
       "void (i32, i32, i32)"},
      {"llvm.fenn.sethi",
       "i32 (i32, i32)"},
      {"llvm.fenn.shuf",
       "i64 (i64, i64, i64)"},
      {"llvm.fenn.sinpif",
       "float (float)"},
      {"llvm.fenn.sqrtf",
       "float (float)"},
      {"llvm.fenn.stll",
       "void (i64, i8*)"},
      {"llvm.fenn.subs",
       "i32 (i32, i32)"},
      {"llvm.fenn.syncg",
       "void ()"},
      {"llvm.fenn.syncp",
       "void (i32)"},
      {"llvm.fenn.uniform_load_f32",
       "float (i8*, i32, i32)"},
      {"llvm.fenn.uniform_load_i32",
       "i32 (i8*, i32, i32)"},
      {"llvm.fenn.uplsb16",
       "i32 (i32, i32)"},
      {"llvm.fenn.uplsb8",
       "i32 (i32, i32)"},
      {"llvm.fenn.vconcatenate",
       "i64 (i32, i32)"},
      {"llvm.fenn.waitdma",
       "void ()"},
      {"llvm.gcread",
       "i8* (i8*, i8**)"},
      {"llvm.memcpy.i16",
       "void (i8*, i8*, i16, i32, i1)"},
      {"llvm.orbo.mulu",
       "i16 (i8, i8)"},
      {"llvm.vekt.angu.atan2f",
       "float (float, float, float*)"},
      {"llvm.vekt.emul",
       "i64 (i32, i32)"},
      {"llvm.vekt.nop",
       "void ()"},
      {"llvm.vekt.rmpab",
       "i64 (i64, i32, i8*, i8*)"},
      {"llvm.vekt.vadc_vxm_i16m1",
       "<8 x i16> (<8 x i16>, <8 x i16>, i32, <128 x i1>, i32)"},
      {"llvm.vekt.vadd_vv_i8m1",
       "<16 x i8> (<16 x i8>, <16 x i8>, <16 x i8>, i32)"},
      {"llvm.vekt.vadd_vv_i8m1_m",
       "<16 x i8> (<128 x i1>, <16 x i8>, <16 x i8>, <16 x i8>, i32)"},
      {"llvm.vekt.vfadd_vf_f32m2_m",
       "<8 x float> (<128 x i1>, <8 x float>, <8 x float>, float, i32)"},
      {"llvm.vekt.vfclass_v_u32m2",
       "<8 x i32> (<8 x i32>, <8 x float>, i32)"},
      {"llvm.vekt.vfmacc_vf_f32m1",
       "<4 x float> (<4 x float>, float, <4 x float>, i32)"},
      {"llvm.vekt.vfmerge_vfm_bf16m1",
       "<8 x bfloat> (<8 x bfloat>, <8 x bfloat>, i32, <128 x i1>, i32)"},
      {"llvm.vekt.vfmv_f_s_bf16m1_bf16",
       "i32 (<8 x bfloat>)"},
      {"llvm.vekt.vfncvtbf16_f_f_w_bf16m1",
       "<8 x bfloat> (<8 x bfloat>, <8 x float>, i32)"},
      {"llvm.vekt.vfncvtbf16_f_f_w_bf16mf2_m",
       "<8 x bfloat> (<128 x i1>, <8 x bfloat>, <4 x float>, i32)"},
      {"llvm.vekt.vfredmin_vs_f32m2_f32m1_m",
       "<4 x float> (<128 x i1>, <4 x float>, <8 x float>, <4 x float>, i32)"},
      {"llvm.vekt.vfsgnjx_vv_f32m8",
       "<32 x float> (<32 x float>, <32 x float>, <32 x float>, i32)"},
      {"llvm.vekt.vfslide1down_vf_bf16m2_m",
       "<16 x bfloat> (<128 x i1>, <16 x bfloat>, <16 x bfloat>, i32, i32)"},
      {"llvm.vekt.vget_v_i8m2_i8m1",
       "<16 x i8> (<32 x i8>, i32)"},
      {"llvm.vekt.vlm_v_b1",
       "<128 x i1> (i8*, i32)"},
      {"llvm.vekt.vloxei8_v_i8m1_m",
       "<16 x i8> (<128 x i1>, <16 x i8>, i8*, <16 x i8>, i32)"},
      {"llvm.vekt.vlse8_v_i8m1",
       "<16 x i8> (<16 x i8>, i8*, i32, i32)"},
      {"llvm.vekt.vmacc_vx_i16m1",
       "<8 x i16> (<8 x i16>, i32, <8 x i16>, i32)"},
      {"llvm.vekt.vmadc_vv_i16m1_b16",
       "<128 x i1> (<8 x i16>, <8 x i16>, i32)"},
      {"llvm.vekt.vmadc_vvm_i8m1_b8",
       "<128 x i1> (<16 x i8>, <16 x i8>, <128 x i1>, i32)"},
      {"llvm.vekt.vmfle_vf_f32m4_b8_m",
       "<128 x i1> (<128 x i1>, <128 x i1>, <16 x float>, float, i32)"},
      {"llvm.vekt.vmflt_vv_f32m1_b32",
       "<128 x i1> (<4 x float>, <4 x float>, i32)"},
      {"llvm.vekt.vmorn_mm_b1",
       "<128 x i1> (<128 x i1>, <128 x i1>, i32)"},
      {"llvm.vekt.vmsbc_vxm_i32m1_b32",
       "<128 x i1> (<4 x i32>, i32, <128 x i1>, i32)"},
      {"llvm.vekt.vmseq_vv_i8m1_b8_m",
       "<128 x i1> (<128 x i1>, <128 x i1>, <16 x i8>, <16 x i8>, i32)"},
      {"llvm.vekt.vmseq_vv_i8mf4_b32",
       "<128 x i1> (<16 x i8>, <16 x i8>, i32)"},
      {"llvm.vekt.vmsltu_vx_u16m2_b8_m",
       "<128 x i1> (<128 x i1>, <128 x i1>, <16 x i16>, i32, i32)"},
      {"llvm.vekt.vmv_x_s_i8m1_i8",
       "i32 (<16 x i8>)"},
      {"llvm.vekt.vnsra_wx_i16m4_m",
       "<32 x i16> (<128 x i1>, <32 x i16>, <32 x i32>, i32, i32)"},
      {"llvm.vekt.vnsrl_wv_u8mf4",
       "<16 x i8> (<16 x i8>, <8 x i16>, <16 x i8>, i32)"},
      {"llvm.vekt.vredmax_vs_i32m8_i32m1",
       "<4 x i32> (<4 x i32>, <32 x i32>, <4 x i32>, i32)"},
      {"llvm.vekt.vset_v_i8m1_i8m2",
       "<32 x i8> (<32 x i8>, i32, <16 x i8>)"},
      {"llvm.vekt.vsext_vf2_i16m1_m",
       "<8 x i16> (<128 x i1>, <8 x i16>, <16 x i8>, i32)"},
      {"llvm.vekt.vsm_v_b8",
       "void (i8*, <128 x i1>, i32)"},
      {"llvm.vekt.vsoxei8_v_bf16m1",
       "void (i8*, <16 x i8>, <8 x bfloat>, i32)"},
      {"llvm.vekt.vsrl_vx_u16mf2",
       "<8 x i16> (<8 x i16>, <8 x i16>, i32, i32)"},
      {"llvm.vekt.vsse8_v_i8m1_m",
       "void (<128 x i1>, i8*, i32, <16 x i8>, i32)"},
      {"llvm.vekt.vsub_vx_i32m8",
       "<32 x i32> (<32 x i32>, <32 x i32>, i32, i32)"},
      {"llvm.vekt.vwadd_vv_i16m1",
       "<8 x i16> (<8 x i16>, <16 x i8>, <16 x i8>, i32)"},
      {"llvm.vekt.vwadd_wx_i32m2_m",
       "<8 x i32> (<128 x i1>, <8 x i32>, <8 x i32>, i32, i32)"},
      {"llvm.vekt.vwmaccus_vx_i16m4",
       "<32 x i16> (<32 x i16>, i32, <32 x i8>, i32)"},
      {"llvm.vekt.vwmulsu_vx_i32m1",
       "<4 x i32> (<4 x i32>, <8 x i16>, i32, i32)"},
      {"llvm.vekt.vwredsumu_vs_u8mf2_u16m1_m",
       "<8 x i16> (<128 x i1>, <8 x i16>, <16 x i8>, <8 x i16>, i32)"},
      {"llvm.vekt.vwsubu_wv_u16mf2",
       "<8 x i16> (<8 x i16>, <8 x i16>, <16 x i8>, i32)"},
      {"llvm.vekt.vwwredmacc_vs_i8m8_i32m1",
       "<4 x i32> (<4 x i32>, <128 x i8>, <128 x i8>, i32)"},
  };
  LLVMContext C;
  for (const Signature &S : Signatures) {
    ID Id = VI::lookupIntrinsicID(S.Name, true);
    ASSERT_NE(VI::not_intrinsic, Id) << S.Name;
    EXPECT_EQ(S.Type, typeText(VI::getType(C, Id))) << S.Name;
  }
}

// Every name finds its own identifier; only the documented members are
// overloaded or take a variable argument list, and every vector type is one
// the families use.
TEST(IntrinsicCatalogueTest, NamesOverloadsAndTypes) {
  const std::map<std::string, VI::OverloadKind> Overloaded = {
      {"llvm.annotation", VI::OverloadInteger},
      {"llvm.bswap", VI::OverloadInteger},
      {"llvm.ctlz", VI::OverloadInteger},
      {"llvm.ctpop", VI::OverloadInteger},
      {"llvm.cttz", VI::OverloadInteger},
      {"llvm.part.select", VI::OverloadInteger},
      {"llvm.atomic.las", VI::OverloadInteger},
      {"llvm.atomic.lcs", VI::OverloadInteger},
      {"llvm.atomic.lss", VI::OverloadInteger},
      {"llvm.atomic.swap", VI::OverloadInteger},
      {"llvm.atomic.load.and", VI::OverloadInteger},
      {"llvm.atomic.load.or", VI::OverloadInteger},
      {"llvm.atomic.load.xor", VI::OverloadInteger},
      {"llvm.atomic.load.max", VI::OverloadInteger},
      {"llvm.atomic.load.min", VI::OverloadInteger},
      {"llvm.atomic.load.umax", VI::OverloadInteger},
      {"llvm.atomic.load.umin", VI::OverloadInteger},
      {"llvm.part.set", VI::OverloadTwoIntegers},
      {"llvm.orbo.farptr.load", VI::OverloadInteger},
      {"llvm.orbo.farptr.store", VI::OverloadInteger},
      {"llvm.orbo.farptr.volatile.load", VI::OverloadInteger},
      {"llvm.orbo.farptr.volatile.store", VI::OverloadInteger},
      {"llvm.copysign", VI::OverloadFloat},
      {"llvm.cos", VI::OverloadFloat},
      {"llvm.fabs", VI::OverloadFloat},
      {"llvm.fma", VI::OverloadFloat},
      {"llvm.maxnum", VI::OverloadFloat},
      {"llvm.minnum", VI::OverloadFloat},
      {"llvm.pow", VI::OverloadFloat},
      {"llvm.powi", VI::OverloadFloat},
      {"llvm.sin", VI::OverloadFloat},
      {"llvm.sqrt", VI::OverloadFloat},
  };
  // Element type and the element counts the catalogue's vectors may have.
  const std::map<std::string, std::set<unsigned>> VectorShapes = {
      {"i1", {128}},         {"i8", {4, 8, 16, 32, 64, 128}},
      {"i16", {2, 4, 8, 16, 32, 64}}, {"i32", {2, 4, 8, 16, 32}},
      {"float", {4, 8, 16, 32}},      {"bfloat", {8, 16, 32, 64}},
  };
  LLVMContext C;
  std::set<std::string> VarArg;
  for (unsigned I = 1; I < VI::num_intrinsics; ++I) {
    ID Id = ID(I);
    std::string Name = VI::getName(Id);
    if (VI::isReserved(Id)) {
      EXPECT_EQ(VI::not_intrinsic, VI::lookupIntrinsicID(Name, true));
      continue;
    }
    auto It = Overloaded.find(Name);
    EXPECT_EQ(It == Overloaded.end() ? VI::NotOverloaded : It->second,
              VI::getOverloadKind(Id))
        << Name;
    std::vector<Type *> Tys = overloadTypes(C, Id);
    ASSERT_EQ(Id, VI::lookupIntrinsicID(VI::getName(Id, Tys), false)) << Name;
    FunctionType *FTy = VI::getType(C, Id, Tys);
    if (FTy->isVarArg())
      VarArg.insert(Name);
    std::vector<Type *> Types(FTy->param_begin(), FTy->param_end());
    Types.push_back(FTy->getReturnType());
    for (Type *Ty : Types) {
      auto *VT = dyn_cast<FixedVectorType>(Ty);
      if (!VT)
        continue;
      auto Shape = VectorShapes.find(typeText(VT->getElementType()));
      EXPECT_TRUE(Shape != VectorShapes.end() &&
                  Shape->second.count(VT->getNumElements()))
          << Name << ": " << typeText(VT);
    }
  }
  EXPECT_EQ((std::set<std::string>{"llvm.eh.selector.i32",
                                   "llvm.eh.selector.i64"}),
            VarArg);
}

} // namespace
