//===- MachineModule.cpp - The module-wide machine code -------------------===//

#include "velmor/CodeGen/MachineIR/MachineModule.h"
#include "velmor/CodeGen/MachineIR/MachineFunctionRecord.h"

#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/raw_ostream.h"
#include "llvm/Target/TargetMachine.h"

using namespace llvm;
using namespace velmor;

/// The key of the machine module among the module's attachments.
static const char MachineCodeForModule = 0;

std::string velmor::SectionType::getSectionTypeString(unsigned Type) {
  static const char *const Names[] = {"TEXT", "BSS", "CONST", "DATA",
                                      "UNKNOWN"};
  if (Type > SectionInfo::OtherSection)
    VELMOR_INTERNAL_ERROR("Invalid section type.");
  return Names[Type];
}

MachineModuleImpl::~MachineModuleImpl() = default;

MachineModule::MachineModule(const Module *M, const TargetMachine &TM)
    : M(M), TM(TM),
      ConstantPool(std::make_unique<MachineConstantPool>(M->getDataLayout())) {
}

MachineModule::~MachineModule() { forgetMachineModule(this); }

static ModuleExtension &extensionOf(const Module *M) {
  return ModuleExtension::get(const_cast<Module &>(*M));
}

MachineModule *MachineModule::construct(const Module *M,
                                        const TargetMachine &TM) {
  ModuleExtension &Ext = extensionOf(M);
  if (Ext.getAttachment(&MachineCodeForModule))
    VELMOR_INTERNAL_ERROR("Object already exists for this module!");
  auto *MM = new MachineModule(M, TM);
  Ext.setAttachment(&MachineCodeForModule, std::unique_ptr<MachineModule>(MM));
  return MM;
}

MachineModule *MachineModule::get(const Module *M) {
  ModuleExtension *Ext = ModuleExtension::lookup(*M);
  ModuleAttachment *A =
      Ext ? Ext->getAttachment(&MachineCodeForModule) : nullptr;
  if (!A)
    VELMOR_INTERNAL_ERROR(
        "Call construct() method first to allocate the object");
  return static_cast<MachineModule *>(A);
}

void MachineModule::destruct(const Module *M) {
  ModuleExtension *Ext = ModuleExtension::lookup(*M);
  if (!Ext || !Ext->takeAttachment(&MachineCodeForModule))
    VELMOR_INTERNAL_ERROR("Machine code did not exist for module!");
}

template <typename SectionT, typename MemberT>
static SectionT *findSection(const std::vector<std::unique_ptr<SectionT>> &L,
                             const MemberT *Member) {
  for (const std::unique_ptr<SectionT> &S : L)
    if (S->contains(Member))
      return S.get();
  return nullptr;
}

MachineModule::TextSection *
MachineModule::getTextSection(const MachineFunction *MF) {
  return findSection(Texts, MF);
}

const MachineModule::TextSection *
MachineModule::getTextSection(const MachineFunction *MF) const {
  return findSection(Texts, MF);
}

MachineModule::DataSection *
MachineModule::getDataSection(const GlobalVariable *GV) {
  return findSection(Datas, GV);
}

const MachineModule::DataSection *
MachineModule::getDataSection(const GlobalVariable *GV) const {
  return findSection(Datas, GV);
}

MachineModule::DataSection &
MachineModule::addDataSection(SectionInfo::SectionType Type,
                              const std::string &Name) {
  Datas.push_back(std::make_unique<DataSection>(Type, Name));
  return *Datas.back();
}

void MachineModule::addMachineFunction(MachineFunction &MF) {
  if (getMachineModule(MF))
    VELMOR_INTERNAL_ERROR(
        "MachineFunction has already been included other MachineModule !");
  setMachineModule(MF, this);
  // The base classification, never a target's own.
  std::string Name = SectionInfo().getSectionName(MF.getFunction());
  for (std::unique_ptr<TextSection> &S : Texts)
    if (S->getName() == Name) {
      S->getMembers().push_back(&MF);
      return;
    }
  Texts.push_back(std::make_unique<TextSection>(Name));
  Texts.back()->getMembers().push_back(&MF);
}

void MachineModule::insertMachineFunction(MachineFunction &MF,
                                          MachineFunction &Pos, bool After) {
  TextSection *S = getTextSection(&Pos);
  if (!S)
    VELMOR_INTERNAL_ERROR("MachineFunction is not in a text section");
  setMachineModule(MF, this);
  TextSection::iterator At = S->find(&Pos);
  S->getMembers().insert(After ? std::next(At) : At, &MF);
}

unsigned MachineModule::getOrCreateValueID(const GlobalValue *GV) {
  auto Inserted = ValueIDs.insert({GV, 0});
  if (!Inserted.second)
    return Inserted.first->second;
  ValuesByID.emplace_back(const_cast<GlobalValue *>(GV));
  Inserted.first->second = ValuesByID.size();
  return ValuesByID.size();
}

const GlobalValue *MachineModule::getGlobalValueByID(unsigned ID) const {
  if (ID == 0 || ID > ValuesByID.size())
    return nullptr;
  return dyn_cast_or_null<GlobalValue>(ValuesByID[ID - 1]);
}

static void printHeader(raw_ostream &OS, SectionInfo::SectionType Type,
                        const std::string &Name) {
  OS << "SectionType:" << SectionType::getSectionTypeString(Type)
     << ", SectionName:" << Name << "\n";
}

void MachineModule::print(raw_ostream &OS) const {
  for (const DataSection &S : datas()) {
    printHeader(OS, S.getType(), S.getName());
    for (const GlobalVariable *GV : S) {
      GV->print(OS);
      OS << "\n";
    }
  }
  for (const TextSection &S : texts()) {
    printHeader(OS, S.getType(), S.getName());
    for (const MachineFunction *MF : S)
      MF->print(OS);
  }
}
