//===- ExpressionEvaluator.cpp - Link-time expressions of Vekt assembly ---===//

#include "ExpressionEvaluator.h"

#include "llvm/ADT/StringExtras.h"

using namespace llvm;
using namespace velmor::vektsim;

ExpressionEvaluator::Resolver::~Resolver() = default;

static bool isNameStart(char C) {
  return isAlpha(C) || C == '_' || C == '.' || C == '$' || C == '@' ||
         C == '?';
}

static bool isNameChar(char C) { return isNameStart(C) || isDigit(C); }

bool ExpressionEvaluator::parseNumber(StringRef Text, uint32_t &Value) {
  if (Text.empty() || !isDigit(Text.front()))
    return false;
  uint64_t V;
  if (Text.back() == 'H' || Text.back() == 'h') {
    if (Text.drop_back().getAsInteger(16, V))
      return false;
  } else if (Text.getAsInteger(10, V)) {
    return false;
  }
  if (V > UINT32_MAX)
    return false;
  Value = uint32_t(V);
  return true;
}

bool ExpressionEvaluator::fail(const std::string &Message) {
  if (Err.empty())
    Err = Message;
  return false;
}

void ExpressionEvaluator::skipSpace() {
  while (Pos < Text.size() && isSpace(Text[Pos]))
    ++Pos;
}

bool ExpressionEvaluator::consume(StringRef Token) {
  skipSpace();
  if (!Text.drop_front(Pos).startswith(Token))
    return false;
  Pos += Token.size();
  return true;
}

StringRef ExpressionEvaluator::readName() {
  skipSpace();
  size_t Start = Pos;
  if (Pos < Text.size() && isNameStart(Text[Pos]))
    while (Pos < Text.size() && isNameChar(Text[Pos]))
      ++Pos;
  return Text.slice(Start, Pos);
}

bool ExpressionEvaluator::parseUnary(uint32_t &Value) {
  skipSpace();
  if (Pos >= Text.size())
    return fail("expression ends early");
  char C = Text[Pos];
  if (C == '-' || C == '~' || C == '+') {
    ++Pos;
    if (!parseUnary(Value))
      return false;
    if (C == '-')
      Value = 0u - Value;
    else if (C == '~')
      Value = ~Value;
    return true;
  }
  if (C == '(') {
    ++Pos;
    if (!parseBinary(0, Value))
      return false;
    if (!consume(")"))
      return fail("missing ')'");
    return true;
  }
  if (isDigit(C)) {
    size_t Start = Pos;
    while (Pos < Text.size() && isAlnum(Text[Pos]))
      ++Pos;
    StringRef Number = Text.slice(Start, Pos);
    if (!parseNumber(Number, Value))
      return fail(("bad number '" + Number + "'").str());
    return true;
  }
  StringRef Name = readName();
  if (Name.empty())
    return fail(("unexpected '" + Text.drop_front(Pos) + "'").str());
  if (Name == "TOPOF" || Name == "SIZEOF") {
    StringRef Section = readName();
    if (Section.empty())
      return fail(("section name expected after " + Name).str());
    if (!R)
      return fail(("'" + Name + " " + Section + "' is not a constant").str());
    std::string E;
    if (!R->resolveSection(Section, Name == "SIZEOF", Value, E))
      return fail(E);
    return true;
  }
  if (!R)
    return fail(("'" + Name + "' is not a constant").str());
  std::string E;
  if (!R->resolveSymbol(Name, Value, E))
    return fail(E);
  return true;
}

bool ExpressionEvaluator::parseBinary(unsigned Level, uint32_t &Value) {
  // Levels from the loosest binding: | then & then shifts, + -, * /.
  static const char *const Ops[][2] = {
      {"|", nullptr}, {"&", nullptr}, {"<<", ">>"}, {"+", "-"}, {"*", "/"}};
  if (Level == 5)
    return parseUnary(Value);
  if (!parseBinary(Level + 1, Value))
    return false;
  for (;;) {
    int Which = -1;
    for (int K = 0; K < 2 && Which < 0; ++K)
      if (Ops[Level][K] && consume(Ops[Level][K]))
        Which = K;
    if (Which < 0)
      return true;
    uint32_t Rhs;
    if (!parseBinary(Level + 1, Rhs))
      return false;
    switch (Level * 2 + Which) {
    case 0:
      Value |= Rhs;
      break;
    case 2:
      Value &= Rhs;
      break;
    case 4:
      Value = Rhs >= 32 ? 0 : Value << Rhs;
      break;
    case 5:
      // Right shifts are arithmetic: "v>>31" is the sign word of v.
      Value = uint32_t(int32_t(Value) >> (Rhs >= 32 ? 31 : Rhs));
      break;
    case 6:
      Value += Rhs;
      break;
    case 7:
      Value -= Rhs;
      break;
    case 8:
      Value *= Rhs;
      break;
    case 9:
      if (Rhs == 0)
        return fail("division by zero");
      Value /= Rhs;
      break;
    }
  }
}

bool ExpressionEvaluator::evaluate(uint32_t &Value, std::string &Error) {
  Pos = 0;
  Err.clear();
  bool OK = parseBinary(0, Value);
  skipSpace();
  if (OK && Pos != Text.size())
    OK = fail(("unexpected '" + Text.drop_front(Pos) + "'").str());
  if (!OK)
    Error = Err.empty() ? "bad expression" : Err;
  return OK;
}
