//===- DbgInfoIntrinsicsTest.cpp - Recognising the debug markers ----------===//

#include "velmor/Analysis/DbgInfoIntrinsics.h"

#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "gtest/gtest.h"

using namespace llvm;
using namespace velmor;

namespace {

TEST(DbgInfoIntrinsicsTest, MarkersByName) {
  LLVMContext Ctx;
  Module M("m", Ctx);
  FunctionType *FTy = FunctionType::get(Type::getVoidTy(Ctx), false);
  auto Kind = [&](StringRef Name) {
    return getDbgMarkerKind(cast<Function>(
        M.getOrInsertFunction(Name, FTy).getCallee()));
  };
  EXPECT_EQ(Kind("llvm.dbg.stoppoint"), DbgMarkerKind::StopPoint);
  EXPECT_EQ(Kind("llvm.dbg.func.start"), DbgMarkerKind::FuncStart);
  EXPECT_EQ(Kind("llvm.dbg.region.start"), DbgMarkerKind::RegionStart);
  EXPECT_EQ(Kind("llvm.dbg.region.end"), DbgMarkerKind::RegionEnd);
  EXPECT_EQ(Kind("velmor.llvm.dbg.declare"), DbgMarkerKind::Declare);
  EXPECT_EQ(Kind("velmor.llvm.dbg.stoppoint"), DbgMarkerKind::None);
  EXPECT_EQ(Kind("dbg.stoppoint"), DbgMarkerKind::None);
  // LLVM 14's own declaration intrinsic takes metadata: not ours.
  EXPECT_EQ(getDbgMarkerKind(Intrinsic::getDeclaration(&M, Intrinsic::dbg_declare)),
            DbgMarkerKind::None);
}

} // namespace
