//===- Identifiers.cpp - Interned identifiers of the points-to model ------===//

#include "velmor/Analysis/FSAliasAnalysis/Identifiers.h"

#include "llvm/IR/BasicBlock.h"
#include "llvm/IR/Instruction.h"

using namespace llvm;

namespace velmor {
namespace fsaa {

const int32_t Loc::top = -1;

Reg::Reg(const Value *V) : value(V) { H_ASSERT(V, 1426); }

PP::PP(const BasicBlock *B, int32_t I) : block(B), index(I) {
  H_ASSERT(B && I >= 0, 1816);
}

const char *BaseKind_show(BaseKind K) {
  static const char *const Names[] = {"glv", "glf", "stv", "stf",
                                      "lcv", "inv", "cnv"};
  return K >= glv && K <= cnv ? Names[K] : "";
}

std::string Reg::show() const { return traces(0) ? Value_show(value) : ""; }

std::string Base::show() const {
  if (!traces(0))
    return "";
  std::string Text = BaseKind_show(kind);
  if (value)
    Text += "(" + Value_show(value) + ")";
  return Text;
}

std::string Loc::show() const {
  if (!traces(0))
    return "";
  return "(" + std::to_string(base.id) + "," + std::to_string(ap) + ")";
}

std::string AP::show() const {
  if (!traces(0))
    return "";
  std::string Text = "[";
  for (size_t I = 0; I < indices.size(); ++I)
    Text += (I ? "," : "") + std::to_string(indices[I]);
  return Text + "]";
}

std::string PP::show() const {
  if (!traces(0))
    return "";
  return "(" + block->getName().str() + "," + std::to_string(index) + ")";
}

std::string Inst::show() const {
  if (!traces(0))
    return "";
  std::string Text = std::to_string(result.id) + " = " +
                     Instruction::getOpcodeName(opcode) + "(";
  for (size_t I = 0; I < args.size(); ++I)
    Text += (I ? ", " : "") + std::to_string(args[I].id);
  return Text + ")";
}

std::string State::show() const {
  if (!traces(0))
    return "";
  return "pp :" + std::to_string(pp.id) + " ptr:" + std::to_string(ptr.id) +
         " ptm:" + std::to_string(ptm.id) + " esc:" + std::to_string(esc.id);
}

} // namespace fsaa
} // namespace velmor
