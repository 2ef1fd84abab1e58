//===- ModuleExtension.cpp - Per-module data beside llvm::Module ----------===//

#include "velmor/IR/ModuleExtension.h"
#include "velmor/IR/PragmaInfoManager.h"
#include "velmor/Support/ErrorHandling.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/ValueHandle.h"
#include "llvm/Support/MemoryBuffer.h"
#include <algorithm>

using namespace llvm;
using namespace velmor;

namespace {

using Registry = std::map<const Module *, std::unique_ptr<ModuleExtension>>;

/// The registry of all extensions. It is never destroyed: a module that is
/// still alive when the process exits keeps its extension to the end.
Registry &getRegistry() {
  static Registry *R = new Registry();
  return *R;
}

/// Takes every use of \p V away: a constant user is rebuilt with a null
/// pointer in place of \p V (or destroyed when nothing uses it), a global
/// variable whose initialiser is \p V gets the null pointer. \p V may be in
/// the middle of its destruction, so only Value's own members are used.
void releaseConstantUses(Value *V) {
  Constant *Null = Constant::getNullValue(V->getType());
  SmallVector<User *, 8> Users(V->users());
  for (User *U : Users) {
    if (auto *GV = dyn_cast<GlobalVariable>(U)) {
      if (GV->hasInitializer() && GV->getInitializer() == V)
        GV->setInitializer(Null);
      continue;
    }
    if (isa<GlobalValue>(U) || !isa<Constant>(U))
      continue;
    auto *C = cast<Constant>(U);
    if (C->use_empty())
      C->destroyConstant();
    else
      C->handleOperandChange(V, Null);
  }
}

/// Collects the global values that \p C refers to, looking through constant
/// expressions and aggregates.
void collectGlobalValues(const Constant *C, SmallPtrSetImpl<const Value *> &Seen,
                         SmallVectorImpl<GlobalValue *> &Out) {
  if (!Seen.insert(C).second)
    return;
  if (auto *GV = dyn_cast<GlobalValue>(C)) {
    Out.push_back(const_cast<GlobalValue *>(GV));
    return;
  }
  for (const Use &Op : C->operands())
    if (auto *OpC = dyn_cast<Constant>(Op.get()))
      collectGlobalValues(OpC, Seen, Out);
}

} // end anonymous namespace

/// Watches a module symbol that an initialiser of the pragma-global list
/// refers to, and takes the references away when the symbol dies. When all
/// uses of the symbol are replaced, the initialisers refer to the
/// replacement, which is then watched too.
class ModuleExtension::ReferenceWatch final : public CallbackVH {
  ModuleExtension &Ext;

public:
  ReferenceWatch(ModuleExtension &Ext, Value *V) : CallbackVH(V), Ext(Ext) {}
  void deleted() override { Ext.symbolDeleted(getValPtr()); }
  void allUsesReplacedWith(Value *New) override {
    if (auto *C = dyn_cast<Constant>(New))
      Ext.watchReferencesOf(C);
  }
};

/// Handed to the module as its owned memory buffer: the module destroys it
/// last, after all of its functions and globals, and with it the extension.
class ModuleExtension::LifetimeToken final : public MemoryBuffer {
  const Module *Owner;

public:
  explicit LifetimeToken(const Module *Owner) : Owner(Owner) {
    static const char Empty[1] = {0};
    init(Empty, Empty, /*RequiresNullTerminator=*/true);
  }
  ~LifetimeToken() override { getRegistry().erase(Owner); }
  BufferKind getBufferKind() const override { return MemoryBuffer_Malloc; }
};

bool velmor::isInPragmaSection(const GlobalVariable &GV) {
  return GV.hasSection() && GV.getSection() == PragmaSectionName;
}

ModuleAttachment::~ModuleAttachment() = default;

ModuleExtension::ModuleExtension(Module &M) : M(M) {}

ModuleExtension &ModuleExtension::get(Module &M) {
  Registry &R = getRegistry();
  auto It = R.find(&M);
  if (It != R.end())
    return *It->second;
  auto *Ext = new ModuleExtension(M);
  R[&M].reset(Ext);
  M.setOwnedMemoryBuffer(std::make_unique<LifetimeToken>(&M));
  return *Ext;
}

ModuleExtension *ModuleExtension::lookup(const Module &M) {
  Registry &R = getRegistry();
  auto It = R.find(&M);
  return It == R.end() ? nullptr : It->second.get();
}

ModuleExtension::~ModuleExtension() {
  // Attachments may refer to everything else kept here.
  Attachments.clear();
  // The store holds handles on symbols and plain pointers to carriers.
  PIM.reset();
  Watches.clear();
  std::vector<GlobalVariable *> All(PragmaGlobals);
  All.insert(All.end(), Retired.begin(), Retired.end());
  std::sort(All.begin(), All.end());
  All.erase(std::unique(All.begin(), All.end()), All.end());
  for (GlobalVariable *GV : All)
    GV->dropAllReferences();
  for (GlobalVariable *GV : All) {
    releaseConstantUses(GV);
    delete GV;
  }
}

ModuleAttachment *ModuleExtension::getAttachment(const void *Key) const {
  auto It = Attachments.find(Key);
  return It == Attachments.end() ? nullptr : It->second.get();
}

void ModuleExtension::setAttachment(const void *Key,
                                    std::unique_ptr<ModuleAttachment> A) {
  std::unique_ptr<ModuleAttachment> &Slot = Attachments[Key];
  if (Slot)
    VELMOR_INTERNAL_ERROR("module attachment already set");
  Slot = std::move(A);
}

std::unique_ptr<ModuleAttachment>
ModuleExtension::takeAttachment(const void *Key) {
  auto It = Attachments.find(Key);
  if (It == Attachments.end())
    return nullptr;
  std::unique_ptr<ModuleAttachment> A = std::move(It->second);
  Attachments.erase(It);
  return A;
}

void ModuleExtension::addPragmaGlobal(GlobalVariable *GV) {
  if (!GV || GV->getParent())
    VELMOR_INTERNAL_ERROR("pragma global must have no parent");
  PragmaGlobals.push_back(GV);
  if (GV->hasInitializer())
    watchReferencesOf(GV->getInitializer());
}

void ModuleExtension::movePragmaGlobalFromModule(GlobalVariable *GV) {
  if (!GV || GV->getParent() != &M)
    VELMOR_INTERNAL_ERROR("pragma global is not in this module");
  GV->removeFromParent();
  addPragmaGlobal(GV);
}

void ModuleExtension::movePragmaSectionGlobalsFromModule() {
  std::vector<GlobalVariable *> Pragma;
  for (GlobalVariable &GV : M.globals())
    if (isInPragmaSection(GV))
      Pragma.push_back(&GV);
  for (GlobalVariable *GV : Pragma)
    movePragmaGlobalFromModule(GV);
}

bool ModuleExtension::isPragmaGlobal(const GlobalVariable *GV) const {
  return std::find(PragmaGlobals.begin(), PragmaGlobals.end(), GV) !=
         PragmaGlobals.end();
}

GlobalVariable *ModuleExtension::getPragmaGlobal(StringRef Name) const {
  for (GlobalVariable *GV : PragmaGlobals)
    if (GV->getName() == Name)
      return GV;
  return nullptr;
}

bool ModuleExtension::removePragmaGlobal(GlobalVariable *GV) {
  auto NewEnd = std::remove(PragmaGlobals.begin(), PragmaGlobals.end(), GV);
  bool Found = NewEnd != PragmaGlobals.end();
  PragmaGlobals.erase(NewEnd, PragmaGlobals.end());
  return Found;
}

bool ModuleExtension::erasePragmaGlobal(GlobalVariable *GV) {
  auto It = std::find(PragmaGlobals.begin(), PragmaGlobals.end(), GV);
  if (It == PragmaGlobals.end())
    return false;
  PragmaGlobals.erase(It);
  if (std::find(Retired.begin(), Retired.end(), GV) == Retired.end())
    Retired.push_back(GV);
  return true;
}

void ModuleExtension::dropPragmaGlobalReferences() {
  for (GlobalVariable *GV : PragmaGlobals)
    GV->dropAllReferences();
}

void ModuleExtension::updateReferenceWatch() {
  for (GlobalVariable *GV : PragmaGlobals)
    if (GV->hasInitializer())
      watchReferencesOf(GV->getInitializer());
}

void ModuleExtension::collectReferencedSymbols(
    SmallVectorImpl<GlobalValue *> &Symbols) const {
  SmallPtrSet<const Value *, 32> Seen;
  SmallVector<GlobalValue *, 32> Referenced;
  for (GlobalVariable *GV : PragmaGlobals)
    if (GV->hasInitializer())
      collectGlobalValues(GV->getInitializer(), Seen, Referenced);
  for (GlobalValue *V : Referenced)
    if (V->getParent() == &M)
      Symbols.push_back(V);
}

void ModuleExtension::watchReferencesOf(Constant *C) {
  SmallPtrSet<const Value *, 32> Seen;
  SmallVector<GlobalValue *, 32> Referenced;
  collectGlobalValues(C, Seen, Referenced);
  for (GlobalValue *V : Referenced) {
    auto *Var = dyn_cast<GlobalVariable>(V);
    if (Var && !Var->getParent())
      continue; // Detached globals die with the extension.
    if (!Watches.count(V))
      Watches[V] = std::make_unique<ReferenceWatch>(*this, V);
  }
}

void ModuleExtension::symbolDeleted(Value *V) {
  releaseConstantUses(V);
  // The handle is cleared by its own destructor; erasing it here is safe
  // because ValueHandleBase walks its list with a guard handle.
  Watches.erase(V);
}

void ModuleExtension::addLibrary(StringRef Lib) {
  Libraries.push_back(Lib.str());
}

void ModuleExtension::removeLibrary(StringRef Lib) {
  Libraries.erase(std::remove(Libraries.begin(), Libraries.end(), Lib.str()),
                  Libraries.end());
}

PragmaInfoManager *ModuleExtension::getOrCreatePragmaInfoManager() {
  if (!PIM)
    PIM = std::make_unique<PragmaInfoManager>(&M);
  return PIM.get();
}

PragmaInfoManager *velmor::getOrCreatePragmaInfoManager(Module &M) {
  return ModuleExtension::get(M).getOrCreatePragmaInfoManager();
}

void velmor::removeGlobalFromParent(GlobalVariable *GV, Module &M) {
  ModuleExtension *Ext = ModuleExtension::lookup(M);
  if (isInPragmaSection(*GV) && Ext && Ext->isPragmaGlobal(GV)) {
    Ext->removePragmaGlobal(GV);
    return;
  }
  if (GV->getParent())
    GV->removeFromParent();
}

void velmor::eraseGlobalFromParent(GlobalVariable *GV, Module &M) {
  ModuleExtension *Ext = ModuleExtension::lookup(M);
  if (isInPragmaSection(*GV) && Ext && Ext->isPragmaGlobal(GV)) {
    Ext->erasePragmaGlobal(GV);
    return;
  }
  GV->eraseFromParent();
}

void velmor::dropAllReferences(Module &M) {
  M.dropAllReferences();
  if (ModuleExtension *Ext = ModuleExtension::lookup(M))
    Ext->dropPragmaGlobalReferences();
}
