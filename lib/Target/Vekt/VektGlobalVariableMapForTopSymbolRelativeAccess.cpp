//===- VektGlobalVariableMapForTopSymbolRelativeAccess.cpp ----------------===//
//
// A top symbol's address is taken from the map file only when the section
// it heads starts at a fixed place: the lowest on-memory data section of its
// kind (read-only for ROM and PID, rewritable for RAM) must not be placed
// after the code section. A global's address is taken only from a section
// that is not placed after the code section either.
//
//===----------------------------------------------------------------------===//

#include "VektGlobalVariableMapForTopSymbolRelativeAccess.h"
#include "VektSubtarget.h"
#include "VektTargetAsmInfo.h"
#include "velmor/CodeGen/Mangler.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/MapFile.h"
#include "velmor/Support/MapFileOption.h"
#include "velmor/Target/TargetMachineSettings.h"

#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;

static const char *const SourcePath =
    "lib/Target/Vekt/VektGlobalVariableMapForTopSymbolRelativeAccess";

namespace {
const char *const PID_TOP_SYMBOL = "__PID_TOP";
const char *const ROM_TOP_SYMBOL = "__ROM_TOP";
const char *const RAM_TOP_SYMBOL = "__RAM_TOP";
} // namespace

VektGlobalVariableMapForTopSymbolRelativeAccess::
    VektGlobalVariableMapForTopSymbolRelativeAccess(const MapFile &Map)
    : Map(&Map) {}

VektGlobalVariableMapForTopSymbolRelativeAccess::
    ~VektGlobalVariableMapForTopSymbolRelativeAccess() = default;

void VektGlobalVariableMapForTopSymbolRelativeAccess::initialize(
    const VektSubtarget &ST, const Module &M, const SectionInfo &Sections) {
  // The names are the printer's: its global prefix, no dots.
  VektTargetAsmInfo TAI(ST);
  Mang = std::make_unique<Mangler>(TAI.GlobalPrefix);
  Mang->setDotIsAcceptable(false);
  SourcePath = getFilePathInfo(M, ".info_fullpath_source");
  createTopSymbolAddressMap(ST);
  SI = &Sections;
}

void VektGlobalVariableMapForTopSymbolRelativeAccess::createTopSymbolAddressMap(
    const VektSubtarget &ST) {
  uint32_t Address;
  // Constant data lies in the position-independent data area under -pid;
  // without its top symbol's address the ROM area's is tried.
  if (usePID() && getTopSymbolAddress(PID_TOP_SYMBOL, Address))
    TopSymbolAddresses[PID_TOP_SYMBOL] = Address;
  else if (ST.getROMBaseRegister() &&
           getTopSymbolAddress(ROM_TOP_SYMBOL, Address))
    TopSymbolAddresses[ROM_TOP_SYMBOL] = Address;
  if (ST.getRAMBaseRegister() && getTopSymbolAddress(RAM_TOP_SYMBOL, Address))
    TopSymbolAddresses[RAM_TOP_SYMBOL] = Address;
}

bool VektGlobalVariableMapForTopSymbolRelativeAccess::isSectionTopAddressFixed(
    bool Rewritable) const {
  if (!MapOptimizationIsActive)
    return false;
  const MapFile::SectionBlock *Lowest = nullptr;
  for (const MapFile::SectionBlock &S : Map->getSectionBlocks()) {
    if (bool(S.attribute & MapFile::Rewritable) != Rewritable ||
        (S.attribute & MapFile::MachineCode) ||
        !(S.attribute & MapFile::OnMemory))
      continue;
    if (!Lowest || S.address < Lowest->address)
      Lowest = &S;
  }
  return Lowest && Lowest->continuous != MapFile::AfterCodeSection;
}

bool VektGlobalVariableMapForTopSymbolRelativeAccess::getTopSymbolAddress(
    StringRef Name, uint32_t &Address) const {
  bool Rewritable;
  if (Name == PID_TOP_SYMBOL || Name == ROM_TOP_SYMBOL)
    Rewritable = false;
  else if (Name == RAM_TOP_SYMBOL)
    Rewritable = true;
  else
    InternalLogicalError("Failed to get top symbol address.", SourcePath,
                         __LINE__);
  if (!isSectionTopAddressFixed(Rewritable))
    return false;
  const MapFile::SymbolInfo *Symbol = Map->getSymbolInfo(Name.str(), "", false);
  if (!Symbol)
    return false;
  Address = Symbol->address;
  return true;
}

bool VektGlobalVariableMapForTopSymbolRelativeAccess::
    getTopSymbolAddressForGlobalVariable(const GlobalVariable &GV,
                                         uint32_t &Address) const {
  if (!SI)
    InternalLogicalError("Failed to get distance.", SourcePath, __LINE__);
  const char *Top;
  switch (SI->getSectionType(GV)) {
  case SectionInfo::ConstantSection:
    Top = TopSymbolAddresses.count(PID_TOP_SYMBOL) ? PID_TOP_SYMBOL
                                                    : ROM_TOP_SYMBOL;
    break;
  case SectionInfo::BssSection:
  case SectionInfo::DataSection:
    Top = RAM_TOP_SYMBOL;
    break;
  default:
    return false;
  }
  auto It = TopSymbolAddresses.find(Top);
  if (It == TopSymbolAddresses.end())
    return false;
  Address = It->second;
  return true;
}

bool VektGlobalVariableMapForTopSymbolRelativeAccess::
    getGlobalVariableSymbolAddress(const GlobalVariable &GV,
                                   uint32_t &Address) const {
  const MapFile::SymbolInfo *Symbol = Map->getSymbolInfo(
      Mang->getValueName(&GV), SourcePath, GV.hasInternalLinkage());
  if (!Symbol || Symbol->sectionBlock == 0)
    return false;
  if (Symbol->sectionBlock > Map->getNumSectionBlocks())
    InternalLogicalError("Invalid index.", SourcePath, __LINE__);
  const MapFile::SectionBlock &Section =
      Map->getSectionBlocks()[Symbol->sectionBlock - 1];
  if (Section.continuous == MapFile::AfterCodeSection)
    return false;
  Address = Symbol->address;
  return true;
}

bool VektGlobalVariableMapForTopSymbolRelativeAccess::getDistanceFromTopSymbol(
    const GlobalVariable &GV, uint32_t &Distance) const {
  uint32_t Top, Address;
  if (!getTopSymbolAddressForGlobalVariable(GV, Top) ||
      !getGlobalVariableSymbolAddress(GV, Address))
    return false;
  // The map file does not describe the program being compiled.
  if (Address < Top)
    VelmorOutputErrorMessage("", 0, E44302, "", "");
  Distance = Address - Top;
  return true;
}
