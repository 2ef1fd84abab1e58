//===- Identifiers.h - Interned identifiers of the points-to model -*- C++ -*-//
//
// The flow-sensitive points-to analysis never compares registers, memory
// objects, program points, location sets or solver states by content while
// it solves: each is interned once in an IDManager and handled as a dense
// integer identifier from then on. Location sets are bit vectors over the
// location identifiers, points-to maps are ordered maps from an identifier to
// the identifier of an interned location set, so a solver state is four
// integers.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_FSALIASANALYSIS_IDENTIFIERS_H
#define VELMOR_ANALYSIS_FSALIASANALYSIS_IDENTIFIERS_H

#include "velmor/Analysis/FSAliasAnalysis/Options.h"
#include "velmor/Analysis/FSAliasAnalysis/Trace.h"

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/BitVector.h"

#include <algorithm>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace llvm {
class BasicBlock;
class Instruction;
class Value;
} // namespace llvm

namespace velmor {
namespace fsaa {

/// The identifier of an interned value of kind T.
template <typename T> struct ID {
  int32_t id = -1;

  ID() = default;
  explicit ID(int32_t V) : id(V) {}

  static const ID invalid;

  bool isValid() const { return id >= 0; }
  bool operator<(const ID &O) const { return id < O.id; }
  bool operator==(const ID &O) const { return id == O.id; }
  bool operator!=(const ID &O) const { return id != O.id; }
};

template <typename T> const ID<T> ID<T>::invalid = ID<T>(-1);

/// A set of identifiers of one kind, as a bit vector that grows in steps of
/// -fsaa-idset-step-size bits.
template <typename T> class IDSet {
public:
  IDSet() : bits(initSize()) {}
  explicit IDSet(unsigned NumBits) : bits(NumBits) {}

  /// Adds \p Id; true when it was not a member.
  bool insert(const ID<T> &Id) {
    H_ASSERT(Id.id >= 0, 1123);
    unsigned Step = stepSize();
    while (static_cast<unsigned>(Id.id) >= bits.size()) {
      H_ASSERT(int64_t(bits.size()) + Step <= INT32_MAX, 1123);
      bits.resize(bits.size() + Step);
    }
    if (bits.test(Id.id))
      return false;
    bits.set(Id.id);
    return true;
  }

  /// Adds every member of \p Other; true when this set gained a member.
  /// The shorter of the two bit vectors is lengthened first.
  bool union_with(IDSet &Other) {
    if (Other.bits.size() < bits.size())
      Other.bits.resize(bits.size());
    return unite(Other);
  }

  /// Adds every member of \p Other, lengthening this set's bit vector to
  /// Other's when it is shorter; true when this set gained a member.
  bool unite(const IDSet &Other) {
    if (bits.size() < Other.bits.size())
      bits.resize(Other.bits.size());
    if (!Other.bits.test(bits))
      return false;
    bits |= Other.bits;
    return true;
  }

  /// True when every member of this set is a member of \p Other.
  bool isSubsetOf(const IDSet &Other) const { return !bits.test(Other.bits); }

  bool contains(const ID<T> &Id) const {
    return Id.id >= 0 && static_cast<unsigned>(Id.id) < bits.size() &&
           bits.test(Id.id);
  }

  unsigned count() const { return bits.count(); }
  bool empty() const { return bits.none(); }
  unsigned numBits() const { return bits.size(); }
  void clear() { bits.reset(); }

  /// True when the two sets have a member in common.
  bool intersects(const IDSet &Other) const {
    return bits.anyCommon(Other.bits);
  }

  /// The members in ascending order.
  std::vector<ID<T>> members() const {
    std::vector<ID<T>> Result;
    for (unsigned I : bits.set_bits())
      Result.push_back(ID<T>(I));
    return Result;
  }

  /// Fewer members first; equal counts compare member by member.
  bool operator<(const IDSet &O) const {
    unsigned A = count(), B = O.count();
    if (A != B)
      return A < B;
    // With equal counts, the member lists first differ at the lowest bit in
    // which the two sets differ: the set holding that bit is the smaller.
    llvm::ArrayRef<uintptr_t> X = words(), Y = O.words();
    for (size_t I = 0, E = std::max(X.size(), Y.size()); I != E; ++I) {
      uintptr_t WX = I < X.size() ? X[I] : 0;
      uintptr_t WY = I < Y.size() ? Y[I] : 0;
      if (WX != WY) {
        uintptr_t Diff = WX ^ WY;
        return (WX & Diff & (~Diff + 1)) != 0;
      }
    }
    return false;
  }

  llvm::BitVector bits;

private:
  llvm::ArrayRef<uintptr_t> words() const {
    if (bits.empty())
      return {};
    return bits.getData();
  }
};

/// A map from the identifier of a key of kind K to the identifier of an
/// interned location set.
template <typename K, typename S> class IDMap {
public:
  using MapT = std::map<ID<K>, ID<S>>;

  ID<S> find(const ID<K> &Key) const {
    auto It = entries.find(Key);
    return It == entries.end() ? ID<S>::invalid : It->second;
  }
  void set(const ID<K> &Key, const ID<S> &Set) { entries[Key] = Set; }
  typename MapT::const_iterator begin() const { return entries.begin(); }
  typename MapT::const_iterator end() const { return entries.end(); }
  size_t size() const { return entries.size(); }

  /// Fewer entries first; equal counts compare entry by entry.
  bool operator<(const IDMap &O) const {
    if (entries.size() != O.entries.size())
      return entries.size() < O.entries.size();
    for (auto I = entries.begin(), J = O.entries.begin(); I != entries.end();
         ++I, ++J) {
      if (I->first != J->first)
        return I->first < J->first;
      if (I->second != J->second)
        return I->second < J->second;
    }
    return false;
  }

  MapT entries;
};

/// The interning table of one kind: equal values (by T's ordering) share
/// one identifier; identifiers are dense from 0 in order of first interning.
template <typename T> class IDManager {
public:
  ID<T> get(const T &V) {
    auto It = ids.find(V);
    if (It != ids.end())
      return It->second;
    ID<T> New(next++);
    auto Inserted = ids.emplace(V, New).first;
    values.push_back(&Inserted->first);
    return New;
  }

  /// The value of \p Id, valid until the manager is cleared.
  const T &at(const ID<T> &Id) const {
    H_ASSERT(Id.id >= 0 && Id.id < next, 989);
    H_ASSERT(static_cast<size_t>(Id.id) < values.size(), 991);
    return *values[Id.id];
  }

  /// The identifier of \p V, or invalid when it was never interned.
  ID<T> lookup(const T &V) const {
    auto It = ids.find(V);
    return It == ids.end() ? ID<T>::invalid : It->second;
  }

  size_t size() const { return values.size(); }

  void clear() {
    ids.clear();
    values.clear();
    next = 0;
  }

private:
  int32_t next = 0;
  std::map<T, ID<T>> ids;
  std::vector<const T *> values;
};

/// A register: an IR value that the model treats as a variable.
struct Reg {
  const llvm::Value *value;
  explicit Reg(const llvm::Value *V);
  bool operator<(const Reg &O) const { return value < O.value; }
  std::string show() const;
};

/// The kinds of memory objects.
enum BaseKind : int {
  glv = 0, ///< a global variable whose linkage is not internal
  glf = 1, ///< a function whose linkage is not internal
  stv = 2, ///< a global variable with internal linkage
  stf = 3, ///< a function with internal linkage
  lcv = 4, ///< the stack object of one alloca
  inv = 5, ///< all heap memory
  cnv = 6  ///< what the function cannot identify, and int/ptr conversions
};

const char *BaseKind_show(BaseKind K);

/// A memory object.
struct Base {
  BaseKind kind;
  const llvm::Value *value;
  Base(BaseKind K, const llvm::Value *V) : kind(K), value(V) {}
  bool operator<(const Base &O) const {
    if (kind != O.kind)
      return kind < O.kind;
    return value < O.value;
  }
  std::string show() const;
};

/// A location: a whole memory object (access path top) or a part of it.
struct Loc {
  static const int32_t top;
  ID<Base> base;
  int32_t ap;
  Loc(ID<Base> B, int32_t AP) : base(B), ap(AP) {}
  bool operator<(const Loc &O) const {
    if (base != O.base)
      return base < O.base;
    return ap < O.ap;
  }
  std::string show() const;
};

/// An access path: member indices inside an object.
struct AP {
  std::vector<int32_t> indices;
  bool operator<(const AP &O) const { return indices < O.indices; }
  std::string show() const;
};

/// A program point: one non-debug instruction of the function.
struct PP {
  const llvm::BasicBlock *block;
  int32_t index;
  PP(const llvm::BasicBlock *B, int32_t I);
  bool operator<(const PP &O) const {
    if (block != O.block)
      return block < O.block;
    return index < O.index;
  }
  std::string show() const;
};

/// The model's view of the instruction at a program point.
struct Inst {
  unsigned opcode = 0;
  ID<Reg> result;
  std::vector<ID<Reg>> args;
  const llvm::Instruction *org = nullptr;
  std::string show() const;
};

using LocSet = IDSet<Loc>;
using PtrMap = IDMap<Reg, LocSet>;
using PtmMap = IDMap<Loc, LocSet>;

/// A solver state: what holds at one program point.
struct State {
  ID<PP> pp;
  ID<PtrMap> ptr;
  ID<PtmMap> ptm;
  ID<LocSet> esc;
  bool operator<(const State &O) const {
    if (pp != O.pp)
      return pp < O.pp;
    if (ptr != O.ptr)
      return ptr < O.ptr;
    if (ptm != O.ptm)
      return ptm < O.ptm;
    return esc < O.esc;
  }
  std::string show() const;
};

} // namespace fsaa
} // namespace velmor

#endif // VELMOR_ANALYSIS_FSALIASANALYSIS_IDENTIFIERS_H
