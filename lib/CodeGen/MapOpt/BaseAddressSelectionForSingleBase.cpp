//===- BaseAddressSelectionForSingleBase.cpp - One base per function ------===//
//
// A candidate base covers its own variable and the candidates that follow
// it in address order at a fixed distance. Coverage is decided for the
// candidates alone, so that the work per function does not grow with the
// number of the module's variables.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/MapOpt/BaseAddressSelectionForSingleBase.h"
#include "velmor/CodeGen/MachineIR/MachineInstrAdditions.h"
#include "velmor/CodeGen/MapOpt/GlobalVariableMap.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/CodeGen/MachineFunction.h"

#include <algorithm>
#include <climits>
#include <tuple>

using namespace llvm;
using namespace velmor;

BaseAddressSelectionForSingleBase::BaseAddressSelectionForSingleBase(
    MachineFunction &MF, const GlobalVariableMap &Map, ArrayRef<unsigned> Regs,
    std::unique_ptr<BaseAddressEvaluator> Evaluator)
    : BaseAddressSelection(MF, Map), BaseRegs(Regs.begin(), Regs.end()),
      Evaluator(std::move(Evaluator)) {
  if (BaseRegs.empty())
    VELMOR_INTERNAL_ERROR("Failed to get base registers.");
}

BaseAddressSelectionForSingleBase::~BaseAddressSelectionForSingleBase() =
    default;

void BaseAddressSelectionForSingleBase::initialize() {
  SelectedBases.Infos.clear();
  Candidates.clear();
}

BaseAddressInfoSet BaseAddressSelectionForSingleBase::selectBaseAddresses() {
  initialize();
  collectBaseAddressCandidates();
  BaseAddressInfo Best = selectSingleBaseAddress();
  if (Best.Base) {
    selectBaseAddressLoadInstPosition(Best);
    SelectedBases.addBaseAddressInfo(Best);
  }
  return SelectedBases;
}

GlobalVariableAddressInfo *
BaseAddressSelectionForSingleBase::getOrCreateGlobalVariableAddressInfo(
    const GlobalVariable &GV) {
  return &Candidates.try_emplace(&GV, GV).first->second;
}

BaseAddressInfo BaseAddressSelectionForSingleBase::selectSingleBaseAddress() {
  // The candidates in data-section order; those of no section are never a
  // base.
  SmallVector<std::tuple<unsigned, unsigned, const GlobalVariable *>, 16>
      Ordered;
  for (const auto &Entry : Candidates) {
    unsigned Section, Index;
    if (Map.getSectionPosition(*Entry.first, Section, Index))
      Ordered.emplace_back(Section, Index, Entry.first);
  }
  llvm::sort(Ordered);

  BaseAddressInfo Best;
  int BestScore = INT_MIN;
  for (const auto &Entry : Ordered) {
    BaseAddressInfo Info = createBaseAddressInfo(*std::get<2>(Entry));
    int Score = selectBaseAddressOffset(Info);
    if (std::max(BestScore, 0) < Score) {
      Best = std::move(Info);
      BestScore = Score;
    }
  }
  return Best;
}

BaseAddressInfo BaseAddressSelectionForSingleBase::createBaseAddressInfo(
    const GlobalVariable &GV) {
  BaseAddressInfo Info;
  Info.Base = &GV;
  Info.Reg = BaseRegs.front();
  for (const auto &Entry : Candidates) {
    const GlobalVariable &W = *Entry.first;
    if (&W != &GV && !Map.follows(GV, W))
      continue;
    long Dist = 0;
    if (!Map.getDistance(GV, W, Dist))
      continue;
    GlobalVariableAddressInfo Copy = Entry.second;
    Copy.setOffsetFromBase(Dist);
    Info.addGlobalVariableAddressInfo(Copy);
  }
  Info.setBaseAddressOffset(0, Map);
  return Info;
}

int BaseAddressSelectionForSingleBase::selectBaseAddressOffset(
    BaseAddressInfo &Info) {
  std::set<long> Offsets;
  collectBaseAddressOffsets(Info, Offsets);
  int BestScore = INT_MIN;
  long BestOffset = 0;
  for (long Offset : Offsets) {
    Info.setBaseAddressOffset(Offset, Map);
    int Score = Evaluator->evaluate(Info, *this);
    if (Score >= BestScore) {
      BestScore = Score;
      BestOffset = Offset;
    }
  }
  if (!Offsets.empty())
    Info.setBaseAddressOffset(BestOffset, Map);
  return BestScore;
}

void BaseAddressSelectionForSingleBase::selectBaseAddressLoadInstPosition(
    BaseAddressInfo &Info) {
  MachineBasicBlock &Entry = MF.front();
  Info.MBB = &Entry;
  Info.InsertPos = Entry.begin();
  if (Info.InsertPos != Entry.end() && isPlaceHolder(*Info.InsertPos))
    ++Info.InsertPos;
}
