//===- GlobalVariableMap.cpp - Addresses of global variables --------------===//
//
// The one-pass map places the variables of each data section one after the
// other as the printer does: each starts on its alignment (its own, or its
// type's when it has none) and takes its type's allocation size. Only the
// distance inside one section is fixed, and only between variables that
// the linker cannot replace.
//
// The two-pass map takes absolute addresses from the map file, so that
// distances hold across sections, except for sections placed after the
// code, whose start moves with the code's size.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/MapOpt/GlobalVariableMap.h"
#include "velmor/CodeGen/MachineIR/MachineModule.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/MapFileOption.h"
#include "velmor/Target/TargetMachineSettings.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/raw_ostream.h"

#include <map>

using namespace llvm;
using namespace velmor;

namespace {
class GlobalVariableMapForOnePassCompilation final : public GlobalVariableMap {
public:
  explicit GlobalVariableMapForOnePassCompilation(const MachineModule &MM)
      : MM(MM) {}

  void analyzeGlobalVariableAddress() override;
  int64_t getOffsetInSection(const GlobalVariable &GV) const override;
  bool getDistance(const GlobalVariable &From, const GlobalVariable &To,
                   long &Dist) const override;
  const GlobalVariable *getNext(const GlobalVariable &GV) const override;
  const GlobalVariable *getPrev(const GlobalVariable &GV) const override;
  bool follows(const GlobalVariable &From,
               const GlobalVariable &To) const override;
  void print(raw_ostream &OS) const override;

private:
  const GVInfo &getInfo(const GlobalVariable &GV) const;

  const MachineModule &MM;
  /// Keyed by variable; printed in module order.
  std::map<const GlobalVariable *, GVInfo> Infos;
};

class GlobalVariableMapForTwoPassCompilation final : public GlobalVariableMap {
public:
  GlobalVariableMapForTwoPassCompilation(const TargetMachine &TM,
                                         const MachineModule &MM);

  void analyzeGlobalVariableAddress() override;
  int64_t getOffsetInSection(const GlobalVariable &GV) const override;
  bool getDistance(const GlobalVariable &From, const GlobalVariable &To,
                   long &Dist) const override;
  const GlobalVariable *getNext(const GlobalVariable &GV) const override;
  const GlobalVariable *getPrev(const GlobalVariable &GV) const override;
  bool follows(const GlobalVariable &From,
               const GlobalVariable &To) const override;
  void print(raw_ostream &OS) const override;

private:
  /// The map file's symbol of \p GV, or null.
  const MapFile::SymbolInfo *getSymbol(const GlobalVariable &GV) const;
  /// The symbol of \p GV when the earlier link placed it, or null.
  const MapFile::SymbolInfo *getPlacedSymbol(const GlobalVariable &GV) const;

  const MapFile &Map;
  const MachineModule &MM;
  std::map<uint64_t, const GlobalVariable *> ByAddress;
  std::unique_ptr<velmor::Mangler> Mang;
  std::string SourcePath;
};
} // namespace

GlobalVariableMap::~GlobalVariableMap() = default;

void GlobalVariableMap::dump() const { print(errs()); }

bool GlobalVariableMap::getSectionPosition(const GlobalVariable &GV,
                                           unsigned &Section,
                                           unsigned &Index) const {
  auto It = SectionPositions.find(&GV);
  if (It == SectionPositions.end())
    return false;
  Section = It->second.first;
  Index = It->second.second;
  return true;
}

void GlobalVariableMap::recordSectionPositions(const MachineModule &MM) {
  unsigned Section = 0;
  for (const MachineModule::DataSection &S : MM.datas()) {
    unsigned Index = 0;
    for (const GlobalVariable *GV : S)
      SectionPositions.try_emplace(GV, Section, Index++);
    ++Section;
  }
}

void GlobalVariableMap::GVInfo::print(raw_ostream &OS) const {
  OS << "OFS  = " << Offset << ", SECT = " << Section->getName()
     << ", NEXT = " << (Next ? Next->getName() : "<NULL>")
     << ", PREV = " << (Prev ? Prev->getName() : "<NULL>");
}

std::unique_ptr<GlobalVariableMap>
GlobalVariableMap::create(const TargetMachine &TM, const MachineModule &MM) {
  if (MapOptimizationIsActive)
    return std::make_unique<GlobalVariableMapForTwoPassCompilation>(TM, MM);
  if (SMapOptimizationIsActive)
    return std::make_unique<GlobalVariableMapForOnePassCompilation>(MM);
  return nullptr;
}

//===----------------------------------------------------------------------===//
// One-pass map
//===----------------------------------------------------------------------===//

void GlobalVariableMapForOnePassCompilation::analyzeGlobalVariableAddress() {
  const DataLayout &DL = MM.getModule()->getDataLayout();
  for (const MachineModule::DataSection &S : MM.datas()) {
    int64_t Offset = 0;
    const GlobalVariable *Prev = nullptr;
    for (size_t I = 0, E = S.size(); I != E; ++I) {
      const GlobalVariable *GV = S.getMembers()[I];
      if (Infos.count(GV))
        VELMOR_INTERNAL_ERROR("Failed to register GlobalVariable.");
      if (Offset < 0)
        VELMOR_INTERNAL_ERROR("Invalid offset value.");
      if (!GV->hasInitializer())
        VELMOR_INTERNAL_ERROR("GV doesn't have initializer!");
      // The printer aligns a variable without an alignment of its own on
      // its type's ABI alignment.
      uint64_t Align = GV->getAlign()
                           ? GV->getAlign()->value()
                           : DL.getABITypeAlign(GV->getValueType()).value();
      Offset = alignTo(Offset, Align);
      GVInfo &Info = Infos[GV];
      Info.Offset = Offset;
      Info.Section = &S;
      Info.Prev = Prev;
      if (Prev)
        Infos[Prev].Next = GV;
      if (I + 1 != E)
        Offset += DL.getTypeAllocSize(GV->getValueType());
      Prev = GV;
    }
  }
  recordSectionPositions(MM);
}

const GlobalVariableMap::GVInfo &
GlobalVariableMapForOnePassCompilation::getInfo(
    const GlobalVariable &GV) const {
  auto It = Infos.find(&GV);
  if (It == Infos.end())
    VELMOR_INTERNAL_ERROR("GlobalVariable isn't registered.");
  return It->second;
}

int64_t GlobalVariableMapForOnePassCompilation::getOffsetInSection(
    const GlobalVariable &GV) const {
  return getInfo(GV).Offset;
}

bool GlobalVariableMapForOnePassCompilation::getDistance(
    const GlobalVariable &From, const GlobalVariable &To, long &Dist) const {
  const GVInfo &A = getInfo(From), &B = getInfo(To);
  // The linker may place another definition of such a variable (common
  // and weak definitions included) anywhere.
  if (From.isWeakForLinker() || To.isWeakForLinker())
    return false;
  if (A.Section != B.Section)
    return false;
  Dist = B.Offset - A.Offset;
  return true;
}

const GlobalVariable *GlobalVariableMapForOnePassCompilation::getNext(
    const GlobalVariable &GV) const {
  return getInfo(GV).Next;
}

const GlobalVariable *GlobalVariableMapForOnePassCompilation::getPrev(
    const GlobalVariable &GV) const {
  return getInfo(GV).Prev;
}

bool GlobalVariableMapForOnePassCompilation::follows(
    const GlobalVariable &From, const GlobalVariable &To) const {
  unsigned SA, IA, SB, IB;
  return getSectionPosition(From, SA, IA) && getSectionPosition(To, SB, IB) &&
         SA == SB && IA < IB;
}

void GlobalVariableMapForOnePassCompilation::print(raw_ostream &OS) const {
  for (const GlobalVariable &GV : MM.getModule()->globals()) {
    auto It = Infos.find(&GV);
    if (It == Infos.end())
      continue;
    OS << "GV   = " << GV.getName() << ", ";
    It->second.print(OS);
    OS << "\n";
  }
}

//===----------------------------------------------------------------------===//
// Two-pass map
//===----------------------------------------------------------------------===//

GlobalVariableMapForTwoPassCompilation::GlobalVariableMapForTwoPassCompilation(
    const TargetMachine &TM, const MachineModule &MM)
    : Map(*getMapFile()), MM(MM),
      Mang(static_cast<const VelmorTargetMachine &>(TM)
               .createAssemblerNameMangler()),
      SourcePath(getFilePathInfo(*MM.getModule(), ".info_fullpath_source")) {
  if (!Mang)
    VELMOR_INTERNAL_ERROR("Failed to get Mangler.");
}

const MapFile::SymbolInfo *GlobalVariableMapForTwoPassCompilation::getSymbol(
    const GlobalVariable &GV) const {
  return Map.getSymbolInfo(Mang->getValueName(&GV), SourcePath,
                           GV.hasInternalLinkage());
}

const MapFile::SymbolInfo *
GlobalVariableMapForTwoPassCompilation::getPlacedSymbol(
    const GlobalVariable &GV) const {
  const MapFile::SymbolInfo *Symbol = getSymbol(GV);
  return Symbol && Symbol->sectionBlock != 0 ? Symbol : nullptr;
}

void GlobalVariableMapForTwoPassCompilation::analyzeGlobalVariableAddress() {
  for (const MachineModule::DataSection &S : MM.datas())
    for (const GlobalVariable *GV : S)
      if (const MapFile::SymbolInfo *Symbol = getPlacedSymbol(*GV))
        ByAddress[Symbol->address] = GV;
  recordSectionPositions(MM);
}

int64_t GlobalVariableMapForTwoPassCompilation::getOffsetInSection(
    const GlobalVariable &GV) const {
  const MapFile::SymbolInfo *Symbol = getSymbol(GV);
  if (!Symbol)
    VELMOR_INTERNAL_ERROR("Failed to get symbol info.");
  const MapFile::SectionBlock *Section =
      Map.getSectionBlockByNumber(Symbol->sectionBlock);
  if (!Section || Symbol->address < Section->address)
    VELMOR_INTERNAL_ERROR("Invalid MAP file");
  return uint32_t(Symbol->address - Section->address);
}

bool GlobalVariableMapForTwoPassCompilation::getDistance(
    const GlobalVariable &From, const GlobalVariable &To, long &Dist) const {
  const MapFile::SymbolInfo *A = getPlacedSymbol(From);
  const MapFile::SymbolInfo *B = A ? getPlacedSymbol(To) : nullptr;
  if (!B)
    return false;
  const MapFile::SectionBlock *SA =
      Map.getSectionBlockByNumber(A->sectionBlock);
  const MapFile::SectionBlock *SB =
      Map.getSectionBlockByNumber(B->sectionBlock);
  if (!SA || !SB)
    VELMOR_INTERNAL_ERROR("Invalid MapFile");
  if (SA->continuous == MapFile::AfterCodeSection ||
      SB->continuous == MapFile::AfterCodeSection) {
    if (SA->number != SB->number)
      return false;
    if (From.isDeclaration() || To.isDeclaration())
      return false;
  }
  Dist = int64_t(uint32_t(B->address)) - int64_t(uint32_t(A->address));
  return true;
}

const GlobalVariable *GlobalVariableMapForTwoPassCompilation::getNext(
    const GlobalVariable &GV) const {
  const MapFile::SymbolInfo *Symbol = getPlacedSymbol(GV);
  if (!Symbol)
    return nullptr;
  auto It = ByAddress.find(Symbol->address);
  if (It == ByAddress.end() || ++It == ByAddress.end())
    return nullptr;
  return It->second;
}

const GlobalVariable *GlobalVariableMapForTwoPassCompilation::getPrev(
    const GlobalVariable &GV) const {
  const MapFile::SymbolInfo *Symbol = getPlacedSymbol(GV);
  if (!Symbol)
    return nullptr;
  auto It = ByAddress.find(Symbol->address);
  if (It == ByAddress.end() || It == ByAddress.begin())
    return nullptr;
  return std::prev(It)->second;
}

bool GlobalVariableMapForTwoPassCompilation::follows(
    const GlobalVariable &From, const GlobalVariable &To) const {
  // Of several variables at one address only the one in the address map
  // is ever reached.
  const MapFile::SymbolInfo *A = getPlacedSymbol(From);
  const MapFile::SymbolInfo *B = A ? getPlacedSymbol(To) : nullptr;
  if (!B || B->address <= A->address)
    return false;
  auto It = ByAddress.find(B->address);
  return It != ByAddress.end() && It->second == &To;
}

void GlobalVariableMapForTwoPassCompilation::print(raw_ostream &OS) const {
  Map.print(OS);
  for (const auto &Entry : ByAddress)
    OS << "ADDR:" << Entry.first << ", GV:" << Entry.second->getName() << "\n";
}
