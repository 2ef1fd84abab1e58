//===- PragmaInfoManager.cpp - The per-module pragma store ----------------===//

#include "velmor/IR/PragmaInfoManager.h"
#include "PragmaConstants.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/Support/ErrorHandling.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"

using namespace llvm;
using namespace velmor;

namespace {

/// Element indices of a carrier's constant structure.
enum : unsigned { NameElt = 1, SymbolElt = 2, ModuleInfoElt = 2, SymbolInfoElt = 3 };

/// A view of one carrier for reading and writing.
class PragmaBase {
protected:
  GlobalVariable *GV;

public:
  explicit PragmaBase(GlobalVariable *GV) : GV(GV) {}
  virtual ~PragmaBase() = default;

  GlobalVariable *getPragmaInfo() const {
    if (!GV)
      VELMOR_INTERNAL_ERROR("GV is null!");
    return GV;
  }

  /// True when the carrier's directive name is \p Name; an empty name on
  /// either side matches nothing.
  bool isIdenticalPragmaName(const std::string &Name) const {
    const ConstantStruct *CS = pragma::getEntryStruct(*getPragmaInfo(), 2);
    std::string Own = pragma::getStringValue(CS->getOperand(NameElt));
    return !Name.empty() && !Own.empty() && Own == Name;
  }

  /// The directive information global of the carrier, or null.
  virtual GlobalVariable *getDirectiveInfo() const {
    const ConstantStruct *CS = pragma::getEntryStruct(*getPragmaInfo(), 3);
    return pragma::getDesignatedGlobal(CS->getOperand(ModuleInfoElt));
  }
};

class PragmaModule final : public PragmaBase {
public:
  using PragmaBase::PragmaBase;
};

class PragmaSymbol final : public PragmaBase {
public:
  using PragmaBase::PragmaBase;

  GlobalVariable *getDirectiveInfo() const override {
    const ConstantStruct *CS = pragma::getEntryStruct(*getPragmaInfo(), 4);
    return pragma::getDesignatedGlobal(CS->getOperand(SymbolInfoElt));
  }

  /// Writes \p V, converted to the element's type, into the symbol element.
  void setSymbolValue(Value *V) {
    const ConstantStruct *CS = pragma::getEntryStruct(*getPragmaInfo(), 3);
    if (!isa<Function>(V) && !isa<GlobalAlias>(V) && !isa<GlobalVariable>(V))
      VELMOR_INTERNAL_ERROR("Invalid parameter");
    Type *EltTy = CS->getOperand(SymbolElt)->getType();
    replaceElement(CS, ConstantExpr::getBitCast(cast<Constant>(V), EltTy));
  }

  /// Writes the null pointer of the element's type into the symbol element.
  void clearSymbolValue() {
    const ConstantStruct *CS = pragma::getEntryStruct(*getPragmaInfo(), 3);
    auto *PTy = dyn_cast<PointerType>(CS->getOperand(SymbolElt)->getType());
    if (!PTy)
      VELMOR_INTERNAL_ERROR("Invalid pointer type");
    replaceElement(CS, ConstantPointerNull::get(PTy));
  }

private:
  void replaceElement(const ConstantStruct *CS, Constant *Elt) {
    SmallVector<Constant *, 8> Ops;
    for (const Use &Op : CS->operands())
      Ops.push_back(cast<Constant>(Op.get()));
    Ops[SymbolElt] = Elt;
    GV->setInitializer(ConstantStruct::get(CS->getType(), Ops));
  }
};

/// The function or global variable that a symbol element names through a
/// bitcast constant expression, or null.
GlobalValue *getNamedSymbol(const ConstantStruct *CS) {
  auto *CE = dyn_cast<ConstantExpr>(CS->getOperand(SymbolElt));
  if (!CE || CE->getOpcode() != Instruction::BitCast)
    return nullptr;
  Value *Op = CE->getOperand(0);
  if (isa<Function>(Op) || isa<GlobalVariable>(Op))
    return cast<GlobalValue>(Op);
  return nullptr;
}

/// The value type of a global: the element type of its pointer type.
const Type *getValueType(const GlobalVariable *G) {
  return G->getType()->getPointerElementType();
}

} // end anonymous namespace

void PragmaInfoManager::ObjectCallbackVH::deleted() {
  Value *V = getValue();
  if (!V)
    VELMOR_INTERNAL_ERROR("logical error");
  // Erasing the map entry destroys this handle: nothing may follow.
  Owner->SymbolMap.erase(Owner->SymbolMap.find(V));
}

void PragmaInfoManager::ObjectCallbackVH::allUsesReplacedWith(Value *New) {
  Value *V = getValue();
  if (!V || V == New)
    VELMOR_INTERNAL_ERROR("logical error");
  // The replacement erases this handle's map entry: nothing may follow.
  Owner->replaceSymbolValueForPragmaInfo(V, New);
}

void PragmaInfoManager::setType() {
  LLVMContext &Ctx = Owner->getContext();
  if (StructType *T = StructType::getTypeByName(Ctx, PragmaModuleTypeName))
    ModuleType = T;
  if (StructType *T = StructType::getTypeByName(Ctx, PragmaFunctionTypeName))
    FunctionType = T;
  if (StructType *T = StructType::getTypeByName(Ctx, PragmaVariableTypeName))
    VariableType = T;
}

bool PragmaInfoManager::isEntryOfType(const GlobalVariable *G,
                                      const Type *T) const {
  if (!T)
    return false;
  if (!G)
    VELMOR_INTERNAL_ERROR("G is null!");
  return getValueType(G) == T;
}

bool PragmaInfoManager::isPragmaModule(const GlobalVariable *G) const {
  return isEntryOfType(G, ModuleType);
}

bool PragmaInfoManager::isPragmaFunction(const GlobalVariable *G) const {
  return isEntryOfType(G, FunctionType);
}

bool PragmaInfoManager::isPragmaVariable(const GlobalVariable *G) const {
  return isEntryOfType(G, VariableType);
}

bool PragmaInfoManager::unchainObjectFromPragmaInfo(Module *M) {
  if (!empty())
    return false;
  setType();
  if (!registerToPragmaList(M))
    return false;
  unchainObjects();
  return true;
}

bool PragmaInfoManager::registerToPragmaList(Module *M) {
  bool Found = false;
  for (GlobalVariable *G : ModuleExtension::get(*M).getPragmaGlobalList()) {
    if (!G)
      VELMOR_INTERNAL_ERROR("G is null!");
    if (ModuleType && getValueType(G) == ModuleType) {
      ModuleEntries.push_back(G);
      Found = true;
    } else if (isPragmaFunction(G) || isPragmaVariable(G)) {
      registerToSymbolPragmaList(G);
      Found = true;
    }
  }
  return Found;
}

void PragmaInfoManager::registerToSymbolPragmaList(GlobalVariable *G) {
  if (!isPragmaFunction(G) && !isPragmaVariable(G))
    VELMOR_INTERNAL_ERROR("Invalid Parameter");
  GlobalValue *Sym = getNamedSymbol(pragma::getEntryStruct(*G, 3));
  if (!Sym)
    return;
  auto It = SymbolMap.find(static_cast<const Value *>(Sym));
  if (It == SymbolMap.end())
    It = SymbolMap
             .emplace(std::piecewise_construct, std::forward_as_tuple(Sym, this),
                      std::forward_as_tuple())
             .first;
  It->second.push_back(G);
}

void PragmaInfoManager::unchainObjects() {
  for (auto &Entry : SymbolMap) {
    Value *Sym = Entry.first.getValue();
    for (GlobalVariable *G : Entry.second) {
      if (!Sym || !G)
        VELMOR_INTERNAL_ERROR("failed create ValuePragmaList.");
      if (!getNamedSymbol(pragma::getEntryStruct(*G, 3)))
        continue;
      PragmaSymbol(G).clearSymbolValue();
      auto *GVal = dyn_cast<GlobalValue>(Sym);
      if (!GVal)
        VELMOR_INTERNAL_ERROR("Invalid operand");
      GVal->removeDeadConstantUsers();
    }
  }
}

bool PragmaInfoManager::chainObjectToPragmaInfo(Module *M) {
  if (SymbolMap.empty()) {
    ModuleEntries.clear();
    return false;
  }
  for (auto &Entry : SymbolMap) {
    Value *Sym = Entry.first.getValue();
    if (!Sym)
      VELMOR_INTERNAL_ERROR("Invalid key");
    chainObjectToPragmaInfo(Sym, Entry.second);
  }
  SymbolMap.clear();
  ModuleEntries.clear();
  // The carriers name their symbols again.
  ModuleExtension::get(*M).updateReferenceWatch();
  return true;
}

void PragmaInfoManager::chainObjectToPragmaInfo(Value *V, PragmaList &List) {
  for (GlobalVariable *G : List)
    PragmaSymbol(G).setSymbolValue(V);
}

bool PragmaInfoManager::get(std::string Name,
                            SmallVector<GlobalVariable *, 4> &Infos) const {
  bool Found = false;
  for (GlobalVariable *G : ModuleEntries) {
    PragmaModule Entry(G);
    if (!Entry.isIdenticalPragmaName(Name))
      continue;
    Found = true;
    if (GlobalVariable *Info = Entry.getDirectiveInfo())
      Infos.push_back(Info);
  }
  return Found;
}

bool PragmaInfoManager::get(const GlobalValue &Sym, std::string Name,
                            GlobalVariable *&Info) const {
  auto It = SymbolMap.find(static_cast<const Value *>(&Sym));
  if (It == SymbolMap.end())
    return false;
  for (GlobalVariable *G : It->second) {
    PragmaSymbol Entry(G);
    if (Entry.isIdenticalPragmaName(Name)) {
      Info = Entry.getDirectiveInfo();
      return true;
    }
  }
  return false;
}

bool PragmaInfoManager::get(const GlobalValue &Sym, std::string Name,
                            SmallVector<GlobalVariable *, 4> &Infos) const {
  auto It = SymbolMap.find(static_cast<const Value *>(&Sym));
  if (It == SymbolMap.end())
    return false;
  bool Found = false;
  for (GlobalVariable *G : It->second) {
    PragmaSymbol Entry(G);
    if (!Entry.isIdenticalPragmaName(Name))
      continue;
    if (GlobalVariable *Info = Entry.getDirectiveInfo()) {
      Infos.push_back(Info);
      Found = true;
    }
  }
  return Found;
}

PragmaInfoManager::PragmaList *
PragmaInfoManager::getPragmaList(const Value *V) {
  auto It = SymbolMap.find(V);
  return It == SymbolMap.end() ? nullptr : &It->second;
}

void PragmaInfoManager::replaceSymbolValueForPragmaInfo(Value *Old,
                                                        Value *New) {
  // A replacement by a cast of another symbol moves the entries to that
  // symbol.
  if (New && isa<ConstantExpr>(New) && cast<ConstantExpr>(New)->isCast())
    New = New->stripPointerCasts();
  bool BothFunctions = isa_and_nonnull<Function>(Old) &&
                       isa_and_nonnull<Function>(New);
  bool BothVariables = isa_and_nonnull<GlobalVariable>(Old) &&
                       isa_and_nonnull<GlobalVariable>(New);
  if (!BothFunctions && !BothVariables)
    VELMOR_INTERNAL_ERROR("Invalid parameter");
  auto OldIt = SymbolMap.find(static_cast<const Value *>(Old));
  if (OldIt == SymbolMap.end() || Old == New)
    return;
  if (SymbolMap.count(static_cast<const Value *>(New)))
    VELMOR_INTERNAL_ERROR("Why New Func has entry?");
  PragmaList Moved = OldIt->second;
  SymbolMap.emplace(std::piecewise_construct, std::forward_as_tuple(New, this),
                    std::forward_as_tuple(std::move(Moved)));
  // When called from Old's own handle, this destroys the handle: last step.
  SymbolMap.erase(OldIt);
}
