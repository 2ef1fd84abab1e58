//===- BitcodeReaderValueList.cpp - Values of a dialect stream by number --===//

#include "BitcodeReaderValueList.h"

#include "llvm/IR/Argument.h"
#include "llvm/IR/Constants.h"

using namespace llvm;
using namespace velmor;

BitcodeReaderValueList::~BitcodeReaderValueList() { shrinkTo(0); }

bool BitcodeReaderValueList::push_back(Value *V) {
  auto It = Placeholders.find(Values.size());
  Values.emplace_back(V);
  if (It == Placeholders.end())
    return true;
  Value *Placeholder = It->second;
  Placeholders.erase(It);
  if (Placeholder->getType() != V->getType()) {
    Placeholder->replaceAllUsesWith(UndefValue::get(Placeholder->getType()));
    delete cast<Argument>(Placeholder);
    return false;
  }
  Placeholder->replaceAllUsesWith(V);
  delete cast<Argument>(Placeholder);
  return true;
}

Value *BitcodeReaderValueList::getValueFwdRef(uint64_t N, Type *Ty) {
  if (Value *V = get(N))
    return V->getType() == Ty ? V : nullptr;
  auto It = Placeholders.find(N);
  if (It != Placeholders.end())
    return It->second->getType() == Ty ? It->second : nullptr;
  Value *Placeholder = new Argument(Ty);
  Placeholders[N] = Placeholder;
  return Placeholder;
}

void BitcodeReaderValueList::shrinkTo(unsigned N) {
  for (auto &Entry : Placeholders) {
    Value *Placeholder = Entry.second;
    if (!Placeholder->use_empty())
      Placeholder->replaceAllUsesWith(UndefValue::get(Placeholder->getType()));
    delete cast<Argument>(Placeholder);
  }
  Placeholders.clear();
  if (N < Values.size())
    Values.resize(N);
}
