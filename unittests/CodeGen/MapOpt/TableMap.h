//===- TableMap.h - A global-variable map answering from a table -*- C++ -*-===//
//
// Tests give the distances between variables directly; every other question
// of the map gets a neutral answer.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_UNITTESTS_CODEGEN_MAPOPT_TABLEMAP_H
#define VELMOR_UNITTESTS_CODEGEN_MAPOPT_TABLEMAP_H

#include "velmor/CodeGen/MapOpt/GlobalVariableMap.h"

#include <map>
#include <utility>

namespace velmor {
namespace test {

/// Distances from a table; other pairs are unknown.
class TableMap : public GlobalVariableMap {
public:
  std::map<std::pair<const llvm::GlobalVariable *,
                     const llvm::GlobalVariable *>,
           long>
      Distances;

  void analyzeGlobalVariableAddress() override {}
  int64_t getOffsetInSection(const llvm::GlobalVariable &) const override {
    return 0;
  }
  const llvm::GlobalVariable *
  getNext(const llvm::GlobalVariable &) const override {
    return nullptr;
  }
  const llvm::GlobalVariable *
  getPrev(const llvm::GlobalVariable &) const override {
    return nullptr;
  }
  bool follows(const llvm::GlobalVariable &,
               const llvm::GlobalVariable &) const override {
    return false;
  }
  bool getDistance(const llvm::GlobalVariable &From,
                   const llvm::GlobalVariable &To, long &Dist) const override {
    auto It = Distances.find({&From, &To});
    if (It == Distances.end())
      return false;
    Dist = It->second;
    return true;
  }
};

} // namespace test
} // namespace velmor

#endif
