//===- PragmaRootedPass.cpp - Pragma references as roots ------------------===//
//
// The globals of the pragma-global list stand outside the module's global
// list, so LLVM's dead global elimination never reaches what they refer to
// and deletes it; the extension then nulls the reference, and the directive
// loses its name, its data or its failure routine. While the wrapped pass
// runs, a global of appending linkage (never discardable, so always live)
// lists every such symbol; afterwards the global and the constants built for
// it are destroyed again, leaving no use behind.
//
//===----------------------------------------------------------------------===//

#include "velmor/IR/PragmaRootedPass.h"
#include "velmor/IR/ForwardingPass.h"
#include "velmor/IR/ModuleExtension.h"
#include "velmor/PassTable/PassTable.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"
#include "llvm/Pass.h"
#include "llvm/Transforms/IPO.h"

#include <memory>

using namespace llvm;
using namespace velmor;

/// The identity of \p P, which the wrapper takes over.
static char &passIdentity(const Pass &P) {
  return *const_cast<char *>(static_cast<const char *>(P.getPassID()));
}

namespace {

/// Stands in for the inner pass: it has the inner pass's identity, so that
/// the pass manager lists, orders and reports it as that pass.
class PragmaRootedPass final : public ForwardingPass<ModulePass> {
public:
  explicit PragmaRootedPass(ModulePass *Inner)
      : ForwardingPass(passIdentity(*Inner), Inner) {}

  bool runOnModule(Module &M) override;
};

} // namespace

/// The root listing \p Symbols, or null when there is none to list.
static GlobalVariable *createRoot(Module &M, ArrayRef<GlobalValue *> Symbols) {
  if (Symbols.empty())
    return nullptr;
  PointerType *BytePtr = Type::getInt8PtrTy(M.getContext());
  SmallVector<Constant *, 16> Elements;
  for (GlobalValue *Symbol : Symbols)
    Elements.push_back(
        ConstantExpr::getPointerBitCastOrAddrSpaceCast(Symbol, BytePtr));
  ArrayType *Ty = ArrayType::get(BytePtr, Elements.size());
  return new GlobalVariable(
      M, Ty, /*isConstant=*/false, GlobalValue::AppendingLinkage,
      ConstantArray::get(Ty, Elements), "velmor.pragma.roots");
}

/// Destroys \p C when nothing uses it, then those of its operands that this
/// leaves unused. Only constant expressions and aggregates are destroyed; a
/// dead one would still count as a use of the symbols below it.
static void destroyDeadConstant(Constant *C) {
  if (!(isa<ConstantExpr>(C) || isa<ConstantAggregate>(C)) || !C->use_empty())
    return;
  SmallVector<Constant *, 16> Operands;
  for (Use &Op : C->operands())
    Operands.push_back(cast<Constant>(Op.get()));
  C->destroyConstant();
  for (Constant *Op : Operands)
    destroyDeadConstant(Op);
}

/// Erases \p Root with the constants built for it.
static void destroyRoot(GlobalVariable *Root) {
  Constant *Init = Root->getInitializer();
  Root->eraseFromParent();
  destroyDeadConstant(Init);
}

bool PragmaRootedPass::runOnModule(Module &M) {
  shareResolver();
  SmallVector<GlobalValue *, 16> Symbols;
  if (ModuleExtension *Ext = ModuleExtension::lookup(M))
    Ext->collectReferencedSymbols(Symbols);
  GlobalVariable *Root = createRoot(M, Symbols);
  bool Changed = Inner->runOnModule(M);
  if (Root)
    destroyRoot(Root);
  return Changed;
}

ModulePass *velmor::createPragmaRootedPass(ModulePass *Inner) {
  return new PragmaRootedPass(Inner);
}

// Dead global elimination named on the command line keeps the pragma
// references too.
static Pass *makeRootedGlobalDCE() {
  return createPragmaRootedPass(createGlobalDCEPass());
}

static RegisterVelmorPass GlobalDCE("globaldce", "Dead Global Elimination",
                                    makeRootedGlobalDCE);
