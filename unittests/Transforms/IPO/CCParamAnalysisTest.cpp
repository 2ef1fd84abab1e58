//===- CCParamAnalysisTest.cpp - Pieces and parameter order of adjust-cc --===//

#include "velmor/Transforms/IPO/CCParamAnalysis.h"

#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/LLVMContext.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;

namespace {

class CCParamAnalysisTest : public testing::Test {
protected:
  LLVMContext Ctx;
  DataLayout DL{"e-p:32:32-i64:32-p1:32:32"};
  Type *I8 = Type::getInt8Ty(Ctx);
  Type *I16 = Type::getInt16Ty(Ctx);
  Type *I32 = Type::getInt32Ty(Ctx);
  Type *I64 = Type::getInt64Ty(Ctx);

  StructType *bytes(unsigned N) {
    return StructType::get(Ctx, SmallVector<Type *, 20>(N, I8));
  }
  Type *ptr(Type *T) { return PointerType::get(T, 0); }
  /// Parameter attributes: byval on the parameters of \p ByVal (from 1).
  AttributeList byval(ArrayRef<std::pair<unsigned, Type *>> ByVal) {
    AttributeList L;
    for (auto &P : ByVal)
      L = L.addParamAttribute(
          Ctx, P.first - 1, Attribute::getWithByValType(Ctx, P.second));
    return L;
  }
};

struct PieceCase {
  MachineArchitectureTy Family;
  StructType *(*Make)(LLVMContext &);
  std::vector<std::pair<unsigned, unsigned>> Pieces; ///< Bits, size.
  std::vector<unsigned> MaskBits;
};

StructType *s12(LLVMContext &C) {
  Type *I32 = Type::getInt32Ty(C);
  return StructType::get(C, {I32, I32, I32});
}
StructType *s3(LLVMContext &C) {
  return StructType::get(C, SmallVector<Type *, 3>(3, Type::getInt8Ty(C)));
}
StructType *s5(LLVMContext &C) {
  return StructType::get(C, SmallVector<Type *, 5>(5, Type::getInt8Ty(C)));
}
StructType *s6(LLVMContext &C) {
  Type *I16 = Type::getInt16Ty(C);
  return StructType::get(C, {I16, I16, I16});
}
StructType *s7(LLVMContext &C) {
  return StructType::get(C, SmallVector<Type *, 7>(7, Type::getInt8Ty(C)));
}

TEST_F(CCParamAnalysisTest, PiecesByLayout) {
  const PieceCase Cases[] = {
      {MachineArchitectureTy::Vekt, s12, {{32, 4}, {32, 4}, {32, 4}},
       {32, 32, 32}},
      // Orbo: an i16 piece, then a register-sized i8.
      {MachineArchitectureTy::Orbo, s3, {{16, 2}, {8, 1}}, {16, 8}},
      // Kesh: the remainder travels in an i32 of its own size.
      {MachineArchitectureTy::Kesh, s5, {{32, 4}, {32, 1}}, {32, 8}},
      {MachineArchitectureTy::Kesh, s6, {{32, 4}, {32, 2}}, {32, 16}},
      {MachineArchitectureTy::Kesh, s7, {{32, 4}, {32, 3}}, {32, 16, 8}},
  };
  for (const PieceCase &C : Cases) {
    CCConfig Config = CCConfig::getPreset(C.Family);
    CCParamAnalysis A(Config, DL);
    StructType *S = C.Make(Ctx);
    TargetParamInfo E;
    A.calcNewParamsType(S, E);
    ASSERT_EQ(E.Pieces.size(), C.Pieces.size());
    for (unsigned I = 0; I < C.Pieces.size(); ++I) {
      EXPECT_EQ(E.Pieces[I].OldTy, S);
      EXPECT_TRUE(E.Pieces[I].NewTy->isIntegerTy(C.Pieces[I].first));
      EXPECT_EQ(E.Pieces[I].Size, C.Pieces[I].second);
      EXPECT_EQ(E.Pieces[I].Kind, 3);
    }
    SmallVector<Type *, 4> Members;
    A.getMaskMembers(E.Pieces, Members, Ctx);
    ASSERT_EQ(Members.size(), C.MaskBits.size());
    for (unsigned I = 0; I < Members.size(); ++I)
      EXPECT_TRUE(Members[I]->isIntegerTy(C.MaskBits[I]));
  }
}

TEST_F(CCParamAnalysisTest, OrboPairByElement) {
  CCParamAnalysis A(CCConfig::getPreset(MachineArchitectureTy::Orbo), DL);
  Type *Far = PointerType::get(I8, 1);
  StructType *Pair = StructType::get(Ctx, {Far, I8});
  ParamInfoList List(1);
  EXPECT_EQ(A.analyzeParameter(false, byval({{1, Pair}}), ptr(Pair), 1, 6,
                               List),
            3u);
  ASSERT_EQ(List.size(), 2u);
  EXPECT_EQ(List[1].State, TargetParamInfo::SplitByElement);
  ASSERT_EQ(List[1].Pieces.size(), 2u);
  EXPECT_EQ(List[1].Pieces[0].NewTy, Far);
  EXPECT_EQ(List[1].Pieces[1].NewTy, I8);
  // Elsewhere the same pair is an ordinary structure.
  CCParamAnalysis V(CCConfig::getPreset(MachineArchitectureTy::Vekt), DL);
  EXPECT_EQ(V.checkTransformableByElementType(Pair), 0u);
}

TEST_F(CCParamAnalysisTest, ByValueBudget) {
  CCConfig Vekt = CCConfig::getPreset(MachineArchitectureTy::Vekt);
  CCParamAnalysis A(Vekt, DL);
  StructType *S16 = bytes(16), *S20 = bytes(20), *S5 = bytes(5);
  struct {
    StructType *S;
    unsigned Budget;
    unsigned char State;
    unsigned Used;
    unsigned Pieces;
  } Cases[] = {
      {S16, 16, TargetParamInfo::SplitByLayout, 16, 4},
      // Too large, or no room left: to the stack, behind the registers.
      {S20, 16, TargetParamInfo::Moved, 0, 0},
      {S16, 12, TargetParamInfo::Moved, 0, 0},
      // Not a multiple of the register size on Vekt.
      {S5, 16, TargetParamInfo::Moved, 0, 0},
  };
  for (auto &C : Cases) {
    ParamInfoList List(1);
    EXPECT_EQ(A.analyzeParameter(false, byval({{1, C.S}}), ptr(C.S), 1,
                                 C.Budget, List),
              C.Used);
    EXPECT_EQ(List[1].State, C.State);
    EXPECT_EQ(List[1].Pieces.size(), C.Pieces);
  }
  // Without stack or sorting the structure keeps its form and is charged
  // its size in whole registers.
  CCConfig Plain;
  CCParamAnalysis P(Plain, DL);
  ParamInfoList List(1);
  EXPECT_EQ(P.analyzeParameter(false, byval({{1, S5}}), ptr(S5), 1, 16, List),
            8u);
  EXPECT_EQ(List[1].State, TargetParamInfo::Unchanged);
  // Without a layout split nothing is split, and nothing disappears.
  Plain.SplitByDataLayout = false;
  CCParamAnalysis NoSplit(Plain, DL);
  List.assign(1, TargetParamInfo());
  EXPECT_EQ(NoSplit.analyzeParameter(false, byval({{1, S16}}), ptr(S16), 1, 16,
                               List),
            16u);
  EXPECT_EQ(List[1].State, TargetParamInfo::Unchanged);
}

TEST_F(CCParamAnalysisTest, StructReturn) {
  CCParamAnalysis A(CCConfig::getPreset(MachineArchitectureTy::Vekt), DL);
  StructType *P8 = StructType::get(Ctx, {I32, I32});
  AttributeList Attrs = AttributeList().addParamAttribute(
      Ctx, 0, Attribute::getWithStructRetType(Ctx, P8));
  ParamInfoList List(1);
  EXPECT_EQ(A.analyzeParameter(false, Attrs, ptr(P8), 1, 16, List), 0u);
  EXPECT_EQ(List[1].State, TargetParamInfo::Removed);
  EXPECT_EQ(List[0].State, TargetParamInfo::SplitByLayout);
  ASSERT_EQ(List[0].Pieces.size(), 1u);
  EXPECT_EQ(List[0].Pieces[0].NewTy, StructType::get(Ctx, {I32, I32}));
  EXPECT_EQ(List[0].Pieces[0].OldTy, nullptr);
}

TEST_F(CCParamAnalysisTest, LastEffectiveArgument) {
  CCConfig Vekt = CCConfig::getPreset(MachineArchitectureTy::Vekt);
  CCConfig Orbo = CCConfig::getPreset(MachineArchitectureTy::Orbo);
  CCParamAnalysis V(Vekt, DL), O(Orbo, DL);
  AttributeList None;
  AttributeList SRet = None.addParamAttribute(
      Ctx, 0, Attribute::getWithStructRetType(Ctx, I32));
  auto FT = [&](ArrayRef<Type *> Params, bool VarArg) {
    return FunctionType::get(I32, Params, VarArg);
  };
  EXPECT_EQ(V.getLastEffectiveArgNoInVarArg(FT({I32}, false), &None), -1);
  EXPECT_EQ(V.getLastEffectiveArgNoInVarArg(FT({}, true), &None), -2);
  EXPECT_EQ(V.getLastEffectiveArgNoInVarArg(FT({I32}, true), &None), 0);
  EXPECT_EQ(V.getLastEffectiveArgNoInVarArg(FT({ptr(I32)}, true), &SRet), -2);
  EXPECT_EQ(V.getLastEffectiveArgNoInVarArg(FT({I32, I32}, true), &None), 1);
  // Orbo may change the last fixed parameter, and a page number alone
  // changes nothing.
  EXPECT_EQ(O.getLastEffectiveArgNoInVarArg(FT({I32, I32}, true), &None), 2);
  EXPECT_EQ(O.getLastEffectiveArgNoInVarArg(FT({I8}, true), &None), -2);
  EXPECT_EQ(
      O.getLastEffectiveArgNoInVarArg(FT({ptr(I32), I8}, true), &SRet), -2);
  EXPECT_EQ(O.getLastEffectiveArgNoInVarArg(FT({}, true), &None), -2);
}

TEST_F(CCParamAnalysisTest, StackStateClearing) {
  auto Make = [](ArrayRef<unsigned char> States) {
    ParamInfoList List(1);
    for (unsigned I = 0; I < States.size(); ++I) {
      List.emplace_back();
      List.back().Index = I + 1;
      List.back().State = States[I];
    }
    return List;
  };
  // Every parameter from the second on moved: the marks go.
  ParamInfoList All = Make({0, 4, 4});
  CCParamAnalysis::clearStackStates(All);
  EXPECT_EQ(All[2].State, 0);
  EXPECT_EQ(All[3].State, 0);
  EXPECT_FALSE(CCParamAnalysis::needsTransform(All));
  // A kept parameter behind a moved one: the marks stay.
  ParamInfoList Some = Make({0, 4, 0, 4});
  CCParamAnalysis::clearStackStates(Some);
  EXPECT_EQ(Some[2].State, 4);
  EXPECT_EQ(Some[4].State, 4);
  EXPECT_TRUE(CCParamAnalysis::needsTransform(Some));
}

TEST_F(CCParamAnalysisTest, NewParameterOrder) {
  CCParamAnalysis A(CCConfig::getPreset(MachineArchitectureTy::Vekt), DL);
  auto Entry = [](unsigned Index, unsigned char State, unsigned Pieces) {
    TargetParamInfo E;
    E.Index = Index;
    E.State = State;
    E.Pieces.resize(Pieces);
    return E;
  };
  AttributeList None;
  struct {
    std::vector<Type *> Types;
    std::vector<TargetParamInfo> Entries;
    int L;
    bool Hidden;
    std::vector<NewParamSlot> Expected;
  } Cases[] = {
      // The moved parameter goes in once the four register slots are full.
      {{I32, I32, I32, I32},
       {Entry(1, 4, 0), Entry(2, 0, 0), Entry(3, 1, 3), Entry(4, 0, 0)},
       -1,
       false,
       {{2, -1}, {3, 0}, {3, 1}, {3, 2}, {1, -1}, {4, -1}}},
      // A hidden pointer takes a slot; the removed sret parameter none.
      {{I32, I32, I32, I32},
       {Entry(1, 2, 0), Entry(2, 4, 0), Entry(3, 0, 0), Entry(4, 0, 0)},
       -1,
       true,
       {{3, -1}, {4, -1}, {2, -1}}},
      // An 8-byte scalar uses two slots.
      {{I64, I32, I32, I32},
       {Entry(1, 0, 0), Entry(2, 4, 0), Entry(3, 0, 0), Entry(4, 0, 0)},
       -1,
       false,
       {{1, -1}, {3, -1}, {4, -1}, {2, -1}}},
      // Past the last effective parameter the moved ones come back.
      {{I32, I32, I32},
       {Entry(1, 4, 0), Entry(2, 0, 0)},
       2,
       false,
       {{2, -1}, {1, -1}, {3, -1}}},
  };
  for (auto &C : Cases) {
    ParamInfoList List(1);
    List.append(C.Entries.begin(), C.Entries.end());
    SmallVector<NewParamSlot, 8> Order;
    A.getNewParamOrder(C.Types, List, None, C.L, C.Hidden, Order);
    EXPECT_EQ(std::vector<NewParamSlot>(Order.begin(), Order.end()),
              C.Expected);
  }
}

} // namespace
