//===- ValueTables.h - Tables keyed by IR values through handles -*- C++ -*-===//
//
// The analysis keeps facts about IR values across transformations of the
// function. A table keyed by a plain Value address would give a deleted
// value's facts to a later value that reuses its address, so every such
// table is a ValueMap: an entry disappears with its value. When a value's
// uses are replaced by another value, both lose their entry (the facts of
// neither cover the other's uses), and the table's owner may be told.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_FSALIASANALYSIS_VALUETABLES_H
#define VELMOR_ANALYSIS_FSALIASANALYSIS_VALUETABLES_H

#include "llvm/IR/ValueMap.h"

#include <functional>

namespace velmor {
namespace fsaa {

/// ValueMap configuration: replacement drops the entries of the old and the
/// new value and calls the table's replacement hook.
struct DropOnReplaceConfig : llvm::ValueMapConfig<const llvm::Value *> {
  enum { FollowRAUW = false };
  struct ExtraData {
    std::function<void(const llvm::Value *Old, const llvm::Value *New)>
        OnReplace;
  };
  static void onRAUW(const ExtraData &Data, const llvm::Value *Old,
                     const llvm::Value *New) {
    if (Data.OnReplace)
      Data.OnReplace(Old, New);
  }
};

/// ValueMap configuration: an entry stays with its value when the value's
/// uses are replaced, and disappears when the value is deleted.
struct KeepOnReplaceConfig : llvm::ValueMapConfig<const llvm::Value *> {
  enum { FollowRAUW = false };
};

/// A table from IR values to \p T that forgets a value when it is deleted
/// or replaced.
template <typename T> class ValueTable {
public:
  using MapT = llvm::ValueMap<const llvm::Value *, T, DropOnReplaceConfig>;

  /// \p OnReplace, when given, is called with the old and the new value
  /// before both entries are dropped.
  explicit ValueTable(
      std::function<void(const llvm::Value *, const llvm::Value *)> OnReplace =
          nullptr)
      : Map(DropOnReplaceConfig::ExtraData{
            [this, OnReplace](const llvm::Value *Old, const llvm::Value *New) {
              if (OnReplace)
                OnReplace(Old, New);
              Map.erase(New);
              Map.erase(Old);
            }}) {}
  ValueTable(const ValueTable &) = delete;
  ValueTable &operator=(const ValueTable &) = delete;

  T *find(const llvm::Value *V) {
    auto It = Map.find(V);
    return It == Map.end() ? nullptr : &It->second;
  }
  const T *find(const llvm::Value *V) const {
    auto It = Map.find(V);
    return It == Map.end() ? nullptr : &It->second;
  }
  bool count(const llvm::Value *V) const { return Map.count(V); }
  T &operator[](const llvm::Value *V) { return Map[V]; }
  void erase(const llvm::Value *V) { Map.erase(V); }
  void clear() { Map.clear(); }
  size_t size() const { return Map.size(); }
  typename MapT::iterator begin() { return Map.begin(); }
  typename MapT::iterator end() { return Map.end(); }

private:
  MapT Map;
};

} // namespace fsaa
} // namespace velmor

#endif // VELMOR_ANALYSIS_FSALIASANALYSIS_VALUETABLES_H
