//===- GlobalVariableSectionAnalyzer.cpp - Data sections of a module ------===//

#include "velmor/CodeGen/MapOpt/GlobalVariableSectionAnalyzer.h"
#include "velmor/CodeGen/MachineIR/MachineModule.h"
#include "velmor/IR/IRQueries.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/MapFileOption.h"
#include "velmor/Support/SectionInfo.h"
#include "velmor/Target/VelmorTargetMachine.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;

namespace {
/// The sections follow the module's own section strings.
class GlobalVariableSectionAnalyzerForOnePassCompilation final
    : public GlobalVariableSectionAnalyzer {
public:
  using GlobalVariableSectionAnalyzer::GlobalVariableSectionAnalyzer;
  void analyze(Module &M) override;
};

/// The sections are those in which the earlier link placed the variables.
class GlobalVariableSectionAnalyzerForTwoPassCompilation final
    : public GlobalVariableSectionAnalyzer {
public:
  using GlobalVariableSectionAnalyzer::GlobalVariableSectionAnalyzer;
  void analyze(Module &M) override;

private:
  std::unique_ptr<velmor::Mangler> Mang;
};
} // namespace

GlobalVariableSectionAnalyzer::~GlobalVariableSectionAnalyzer() = default;

std::unique_ptr<GlobalVariableSectionAnalyzer>
GlobalVariableSectionAnalyzer::create(const TargetMachine &TM) {
  if (MapOptimizationIsActive)
    return std::make_unique<GlobalVariableSectionAnalyzerForTwoPassCompilation>(
        TM);
  return std::make_unique<GlobalVariableSectionAnalyzerForOnePassCompilation>(
      TM);
}

void GlobalVariableSectionAnalyzerForOnePassCompilation::analyze(Module &M) {
  MachineModule *MM = MachineModule::get(&M);
  // The plain classification of section strings, not a target's own.
  SectionInfo SI;
  StringMap<MachineModule::DataSection *> ByName;
  for (GlobalVariable &GV : M.globals()) {
    if (GV.isDeclaration())
      continue;
    SectionInfo::SectionType Type = SI.getSectionType(GV);
    if (Type == SectionInfo::OtherSection)
      continue;
    std::string Name = SI.getSectionName(GV);
    MachineModule::DataSection *&S = ByName[Name];
    if (!S)
      S = &MM->addDataSection(Type, Name);
    S->getMembers().push_back(&GV);
  }
}

void GlobalVariableSectionAnalyzerForTwoPassCompilation::analyze(Module &M) {
  Mang =
      static_cast<const VelmorTargetMachine &>(TM).createAssemblerNameMangler();
  if (!Mang)
    VELMOR_INTERNAL_ERROR("Failed to get Mangler.");
  MachineModule *MM = MachineModule::get(&M);
  const MapFile &Map = LoadedMapFile;
  std::string SourcePath = getFilePathInfo(M, ".info_fullpath_source");
  SectionInfo SI;
  DenseMap<unsigned, MachineModule::DataSection *> ByNumber(
      std::max(1u, Map.getNumSectionBlocks()));
  for (GlobalVariable &GV : M.globals()) {
    const MapFile::SymbolInfo *Symbol = Map.getSymbolInfo(
        Mang->getValueName(&GV), SourcePath, GV.hasInternalLinkage());
    if (!Symbol || Symbol->sectionBlock == 0)
      continue;
    const MapFile::SectionBlock *Block =
        Map.getSectionBlockByNumber(Symbol->sectionBlock);
    if (!Block)
      VELMOR_INTERNAL_ERROR("Invalid section block number.");
    SectionInfo::SectionType Type = SI.getSectionType(GV);
    MachineModule::DataSection *&S = ByNumber[Symbol->sectionBlock];
    if (!S) {
      S = &MM->addDataSection(Type, Block->name);
    } else if (S->getType() == SectionInfo::OtherSection &&
               Type != SectionInfo::OtherSection) {
      S->setType(Type);
    }
    S->getMembers().push_back(&GV);
  }
}
