//===- BitcodeReaderTypes.cpp - The type table of the bitcode dialect -----===//
//
// The dialect's type table may refer forward and may be recursive, as the
// dialect's types are structural. LLVM 14 builds a type from finished
// parts and breaks recursion only at identified structure types, so the
// table is first read whole, then checked as a graph and built in
// dependency order:
//  - an opaque type, and a structure that has a name or lies on a cycle,
//    becomes an identified structure; a structure with an alignment value
//    takes the form of the alignment side table; every other structure is a
//    literal one;
//  - a cycle that no identified structure breaks (say a function type that
//    returns a pointer to itself), or a type that contains itself other than
//    through a pointer, is refused.
//
//===----------------------------------------------------------------------===//

#include "BitcodeReader.h"
#include "velmor/Bitcode/DialectCodes.h"
#include "velmor/IR/StructAlignment.h"
#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/VelmorOptions.h"

#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Type.h"

using namespace llvm;
using namespace velmor;
using namespace velmor::bitc;

namespace {

/// How a record refers to other types.
struct TypeShape {
  /// Position of the first type-number operand, and whether all operands
  /// from there on are type numbers (else only that one is).
  unsigned FirstRef = 0;
  bool AllRefs = false;
  bool HasRefs = false;
};

TypeShape shapeOf(unsigned Code) {
  TypeShape S;
  switch (Code) {
  case TYPE_CODE_POINTER:
    S.FirstRef = 0;
    S.HasRefs = true;
    break;
  case TYPE_CODE_FUNCTION:
    S.FirstRef = 2;
    S.AllRefs = S.HasRefs = true;
    break;
  case TYPE_CODE_STRUCT:
    S.FirstRef = UseLLVMGCC ? 1 : 2;
    S.AllRefs = S.HasRefs = true;
    break;
  case TYPE_CODE_ARRAY:
  case TYPE_CODE_VECTOR:
    S.FirstRef = 1;
    S.HasRefs = true;
    break;
  default:
    break;
  }
  return S;
}

/// The type numbers a record refers to.
SmallVector<uint64_t, 8> refsOf(unsigned Code, ArrayRef<uint64_t> Ops) {
  SmallVector<uint64_t, 8> Refs;
  TypeShape S = shapeOf(Code);
  if (!S.HasRefs || Ops.size() <= S.FirstRef)
    return Refs;
  if (S.AllRefs)
    Refs.append(Ops.begin() + S.FirstRef, Ops.end());
  else
    Refs.push_back(Ops[S.FirstRef]);
  return Refs;
}

/// True for the opaque type and the record codes that read as one.
bool isOpaqueCode(unsigned Code) {
  switch (Code) {
  case TYPE_CODE_VOID:
  case TYPE_CODE_FLOAT:
  case TYPE_CODE_DOUBLE:
  case TYPE_CODE_LABEL:
  case TYPE_CODE_INTEGER:
  case TYPE_CODE_POINTER:
  case TYPE_CODE_FUNCTION:
  case TYPE_CODE_STRUCT:
  case TYPE_CODE_ARRAY:
  case TYPE_CODE_VECTOR:
  case TYPE_CODE_X86_FP80:
  case TYPE_CODE_FP128:
  case TYPE_CODE_PPC_FP128:
  case TYPE_CODE_BFLOAT:
    return false;
  default:
    return true;
  }
}

} // namespace

bool BitcodeReader::parseTypeTable() {
  if (llvm::Error Err = enterBlock(TYPE_BLOCK_ID))
    return error(std::move(Err), "Malformed block record");
  if (SeenTypeTable)
    return error("Multiple TYPE_BLOCKs found!");
  SeenTypeTable = true;

  Record R;
  while (true) {
    unsigned Code;
    BlockStep Step =
        nextRecordInBlock(R, Code, "Error at end of type table block");
    if (Step == BlockStep::Failed)
      return true;
    if (Step == BlockStep::End)
      return buildTypes();
    const char *Invalid = nullptr;
    switch (Code) {
    case TYPE_CODE_NUMENTRY:
      if (R.empty())
        return error("Invalid TYPE_CODE_NUMENTRY record");
      continue; // yields no type
    case TYPE_CODE_INTEGER:
      if (R.empty() || R[0] < IntegerType::MIN_INT_BITS ||
          R[0] > IntegerType::MAX_INT_BITS)
        Invalid = "Invalid Integer type record";
      break;
    case TYPE_CODE_POINTER:
      if (R.empty() || (R.size() == 2 && R[1] >= (1u << 24)))
        Invalid = "Invalid POINTER type record";
      break;
    case TYPE_CODE_FUNCTION:
      if (R.size() < 3)
        Invalid = "Invalid FUNCTION type record";
      break;
    case TYPE_CODE_STRUCT:
      if (R.size() < (UseLLVMGCC ? 1u : 2u))
        Invalid = "Invalid STRUCT type record";
      break;
    case TYPE_CODE_ARRAY:
      if (R.size() < 2)
        Invalid = "Invalid ARRAY type record";
      break;
    case TYPE_CODE_VECTOR:
      if (R.size() < 2 || R[0] == 0 || R[0] > UINT32_MAX)
        Invalid = "Invalid VECTOR type record";
      break;
    default:
      break;
    }
    if (Invalid)
      return error(Invalid);
    RawTypes.push_back({Code, SmallVector<uint64_t, 4>(R.begin(), R.end())});
  }
}

bool BitcodeReader::buildTypes() {
  const size_t N = RawTypes.size();
  std::vector<SmallVector<uint64_t, 8>> Refs(N);
  for (size_t I = 0; I != N; ++I) {
    Refs[I] = refsOf(RawTypes[I].Code, RawTypes[I].Ops);
    for (uint64_t Ref : Refs[I])
      if (Ref >= N)
        return error("Invalid type forward reference in TYPE_BLOCK");
  }

  // Strongly connected components (iterative Tarjan): every structure on a
  // cycle becomes identified.
  std::vector<unsigned> Index(N, ~0u), Low(N, 0);
  std::vector<bool> OnStack(N, false), Identified(N, false);
  std::vector<unsigned> SCCStack;
  unsigned NextIndex = 0;
  for (size_t Root = 0; Root != N; ++Root) {
    if (Index[Root] != ~0u)
      continue;
    std::vector<std::pair<unsigned, unsigned>> Work{{unsigned(Root), 0}};
    Index[Root] = Low[Root] = NextIndex++;
    SCCStack.push_back(Root);
    OnStack[Root] = true;
    while (!Work.empty()) {
      unsigned V = Work.back().first;
      unsigned &Next = Work.back().second;
      if (Next < Refs[V].size()) {
        unsigned W = Refs[V][Next++];
        if (Index[W] == ~0u) {
          Index[W] = Low[W] = NextIndex++;
          SCCStack.push_back(W);
          OnStack[W] = true;
          Work.push_back({W, 0});
        } else if (OnStack[W]) {
          Low[V] = std::min(Low[V], Index[W]);
        }
        continue;
      }
      Work.pop_back();
      if (!Work.empty())
        Low[Work.back().first] = std::min(Low[Work.back().first], Low[V]);
      if (Low[V] != Index[V])
        continue;
      bool SelfLoop = is_contained(Refs[V], uint64_t(V));
      bool Cyclic = SCCStack.back() != V || SelfLoop;
      while (true) {
        unsigned W = SCCStack.back();
        SCCStack.pop_back();
        OnStack[W] = false;
        if (Cyclic && RawTypes[W].Code == TYPE_CODE_STRUCT)
          Identified[W] = true;
        if (W == V)
          break;
      }
    }
  }

  for (size_t I = 0; I != N; ++I) {
    const RawType &T = RawTypes[I];
    // A structure with an alignment value takes the form of the alignment
    // side table, which drops its name; only one on a cycle stays an
    // identified structure without that form.
    if (isOpaqueCode(T.Code) ||
        (T.Code == TYPE_CODE_STRUCT && TypeNames.count(I) &&
         (UseLLVMGCC || T.Ops[1] == 0)))
      Identified[I] = true;
  }

  // Order of construction: depth-first post-order over the references that
  // need a finished type (none into identified structures). A cycle left
  // here is one that no identified structure breaks.
  std::vector<unsigned> Order;
  Order.reserve(N);
  std::vector<char> State(N, 0); // 0 new, 1 open, 2 done
  for (size_t Root = 0; Root != N; ++Root) {
    if (State[Root])
      continue;
    std::vector<std::pair<unsigned, unsigned>> Work{{unsigned(Root), 0}};
    State[Root] = 1;
    while (!Work.empty()) {
      unsigned V = Work.back().first;
      unsigned &Next = Work.back().second;
      if (Next < Refs[V].size()) {
        unsigned W = Refs[V][Next++];
        if (Identified[W] || State[W] == 2)
          continue;
        if (State[W] == 1)
          return error("Invalid recursive type in TYPE_BLOCK");
        State[W] = 1;
        Work.push_back({W, 0});
        continue;
      }
      State[V] = 2;
      Order.push_back(V);
      Work.pop_back();
    }
  }

  // A type may not contain itself other than through a pointer or a
  // function type.
  std::fill(State.begin(), State.end(), 0);
  auto Contains = [&](unsigned V) {
    unsigned Code = RawTypes[V].Code;
    return Code == TYPE_CODE_STRUCT || Code == TYPE_CODE_ARRAY ||
           Code == TYPE_CODE_VECTOR;
  };
  for (size_t Root = 0; Root != N; ++Root) {
    if (State[Root] || !Contains(Root))
      continue;
    std::vector<std::pair<unsigned, unsigned>> Work{{unsigned(Root), 0}};
    State[Root] = 1;
    while (!Work.empty()) {
      unsigned V = Work.back().first;
      unsigned &Next = Work.back().second;
      if (Next < Refs[V].size()) {
        unsigned W = Refs[V][Next++];
        if (!Contains(W) || State[W] == 2)
          continue;
        if (State[W] == 1)
          return error("Invalid recursive type in TYPE_BLOCK");
        State[W] = 1;
        Work.push_back({W, 0});
        continue;
      }
      State[V] = 2;
      Work.pop_back();
    }
  }

  Expected<DataLayout> ParsedLayout = DataLayout::parse(PrescanDataLayout);
  if (!ParsedLayout) {
    consumeError(ParsedLayout.takeError());
    ParsedLayout = DataLayout("");
  }
  const DataLayout &Layout = *ParsedLayout;

  TypeList.assign(N, nullptr);
  for (size_t I = 0; I != N; ++I) {
    if (!Identified[I])
      continue;
    auto Name = TypeNames.find(I);
    TypeList[I] = Name != TypeNames.end()
                      ? StructType::create(Context, Name->second)
                      : StructType::create(Context);
  }

  auto BuildStructBody = [&](const RawType &T,
                             SmallVectorImpl<Type *> &Elts) -> bool {
    for (uint64_t Ref : refsOf(T.Code, T.Ops)) {
      Type *Elt = TypeList[Ref];
      if (!StructType::isValidElementType(Elt))
        return false;
      Elts.push_back(Elt);
    }
    return true;
  };

  for (unsigned I : Order) {
    const RawType &T = RawTypes[I];
    if (Identified[I])
      continue;
    Type *Ty = nullptr;
    switch (T.Code) {
    case TYPE_CODE_VOID:
      Ty = Type::getVoidTy(Context);
      break;
    case TYPE_CODE_BFLOAT:
      Ty = Type::getBFloatTy(Context);
      break;
    case TYPE_CODE_FLOAT:
      Ty = Type::getFloatTy(Context);
      break;
    case TYPE_CODE_DOUBLE:
      Ty = Type::getDoubleTy(Context);
      break;
    case TYPE_CODE_X86_FP80:
      Ty = Type::getX86_FP80Ty(Context);
      break;
    case TYPE_CODE_FP128:
      Ty = Type::getFP128Ty(Context);
      break;
    case TYPE_CODE_PPC_FP128:
      Ty = Type::getPPC_FP128Ty(Context);
      break;
    case TYPE_CODE_LABEL:
      Ty = Type::getLabelTy(Context);
      break;
    case TYPE_CODE_INTEGER:
      Ty = IntegerType::get(Context, unsigned(T.Ops[0]));
      break;
    case TYPE_CODE_POINTER: {
      Type *Pointee = TypeList[T.Ops[0]];
      if (!PointerType::isValidElementType(Pointee))
        return error("Invalid POINTER type record");
      Ty = PointerType::get(Pointee, T.Ops.size() == 2 ? T.Ops[1] : 0);
      break;
    }
    case TYPE_CODE_FUNCTION: {
      Type *Result = TypeList[T.Ops[2]];
      if (!FunctionType::isValidReturnType(Result))
        return error("Invalid FUNCTION type record");
      SmallVector<Type *, 8> Params;
      for (uint64_t Ref : makeArrayRef(T.Ops).drop_front(3)) {
        Type *Param = TypeList[Ref];
        if (!FunctionType::isValidArgumentType(Param) || Param->isVoidTy())
          return error("Invalid FUNCTION type record");
        Params.push_back(Param);
      }
      Ty = FunctionType::get(Result, Params, T.Ops[0] != 0);
      break;
    }
    case TYPE_CODE_STRUCT: {
      SmallVector<Type *, 8> Elts;
      if (!BuildStructBody(T, Elts))
        return error("Invalid STRUCT type record");
      unsigned AlignmentValue = UseLLVMGCC ? 0 : unsigned(T.Ops[1]);
      if (AlignmentValue == 0) {
        Ty = StructType::get(Context, Elts, T.Ops[0] != 0);
        break;
      }
      for (Type *Elt : Elts)
        if (!Elt->isSized())
          return error("Invalid STRUCT type record");
      if (AlignmentValue > 0xFFFF)
        return error("Invalid STRUCT type record");
      Ty = getAlignedStructType(Context, Elts, T.Ops[0] != 0, AlignmentValue,
                                Layout);
      break;
    }
    case TYPE_CODE_ARRAY: {
      Type *Elt = TypeList[T.Ops[1]];
      if (!ArrayType::isValidElementType(Elt))
        return error("Invalid ARRAY type record");
      Ty = ArrayType::get(Elt, T.Ops[0]);
      break;
    }
    case TYPE_CODE_VECTOR: {
      Type *Elt = TypeList[T.Ops[1]];
      if (!VectorType::isValidElementType(Elt))
        return error("Invalid VECTOR type record");
      Ty = FixedVectorType::get(Elt, unsigned(T.Ops[0]));
      break;
    }
    default:
      VELMOR_INTERNAL_ERROR("Unidentified opaque type");
    }
    TypeList[I] = Ty;
  }

  for (size_t I = 0; I != N; ++I) {
    const RawType &T = RawTypes[I];
    if (!Identified[I] || T.Code != TYPE_CODE_STRUCT)
      continue;
    SmallVector<Type *, 8> Elts;
    if (!BuildStructBody(T, Elts))
      return error("Invalid STRUCT type record");
    cast<StructType>(TypeList[I])->setBody(Elts, T.Ops[0] != 0);
  }
  return false;
}
