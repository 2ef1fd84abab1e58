//===- Decode.cpp - Demangling the front end's symbol names ---------------===//
//
// A recursive-descent reader of the mangling scheme. Every routine reads at a
// position up to the current end of input, prints through put() and returns
// the position after what it consumed. Counted items (length-prefixed names,
// template argument lists, literals) narrow the end of input for their
// contents and restore it afterwards.
//
// The first error suppresses all further output; parsing goes on to find the
// end of the item, and the name then counts as not demangled. Parts that must
// be read before they are printed (a function's parameters before its return
// type's trailing part, a class before its member type) are read twice, once
// with output suppressed.
//
//===----------------------------------------------------------------------===//

#include "velmor/Support/Demangle.h"

#include "llvm/ADT/StringRef.h"

#include <algorithm>
#include <cctype>
#include <cstring>

using namespace llvm;

namespace velmor {

namespace {

/// Deepest nesting of types, names and constants that is read; deeper input
/// is malformed rather than a way to exhaust the stack.
const unsigned MaxNesting = 256;

/// Longest expanded text of a compressed name.
const unsigned long MaxCompressedLength = 1UL << 20;

/// Numbers read from a name saturate here; every length is cut to the input
/// left anyway.
const unsigned long NumberLimit = 1UL << 30;

struct OperatorInfo {
  const char *Code;
  const char *Text;
  bool FunctionLike;
};

// Three-letter codes first: a three-letter code wins over a two-letter code
// with the same start.
const OperatorInfo Operators[] = {
    {"apl", "+=", false},   {"ami", "-=", false},    {"amu", "*=", false},
    {"adv", "/=", false},   {"amd", "%=", false},    {"aer", "^=", false},
    {"aad", "&=", false},   {"aor", "|=", false},    {"ars", ">>=", false},
    {"als", "<<=", false},  {"nwa", "new[]", false}, {"dla", "delete[]", false},
    {"nw", "new", false},   {"dl", "delete", false}, {"pl", "+", false},
    {"mi", "-", false},     {"ml", "*", false},      {"dv", "/", false},
    {"md", "%", false},     {"er", "^", false},      {"ad", "&", false},
    {"or", "|", false},     {"co", "~", false},      {"nt", "!", false},
    {"as", "=", false},     {"lt", "<", false},      {"gt", ">", false},
    {"ls", "<<", false},    {"rs", ">>", false},     {"eq", "==", false},
    {"ne", "!=", false},    {"le", "<=", false},     {"ge", ">=", false},
    {"aa", "&&", false},    {"oo", "||", false},     {"pp", "++", false},
    {"mm", "--", false},    {"cm", ",", false},      {"rm", "->*", false},
    {"rf", "->", false},    {"cl", "()", false},     {"vc", "[]", false},
    {"qs", "?", false},     {"mn", "<?", false},     {"mx", ">?", false},
    {"cs", "cast", true},   {"sz", "sizeof(", true}, {"af", "__alignof__(", true},
    {"uu", "__uuidof(", true}, {"bi", "builtin-operation", false},
};

/// How the template argument lists of one identifier's own name and class
/// are rendered.
struct TemplateRenderInfo {
  /// Argument lists met so far, partial specialisations excepted; selects
  /// the parameter letter.
  unsigned long ListDepth = 0;
  /// Position after a partial-specialisation list, found while measuring.
  const char *RecordedPosition = nullptr;
  bool Recording = false;
  /// Actual arguments are printed instead of parameter names.
  bool Skipping = false;
  bool WithClause = false;
  bool WithFirst = true;
  bool ClassTemplateSeen = false;
  /// The suppression level of the with-clause rendering: entries print only
  /// at that level.
  unsigned WithClauseLevel = 0;
};

/// The name of template parameter \p Index of list depth \p Depth.
std::string parameterName(bool NonType, unsigned long Depth,
                          unsigned long Index) {
  if (Depth >= 1 && Depth <= 3)
    return (NonType ? "NOP" : "TUV")[Depth - 1] + std::to_string(Index);
  return std::string(NonType ? "N_" : "T_") + std::to_string(Depth) + "_" +
         std::to_string(Index);
}

const char *qualifierText(char Code) {
  switch (Code) {
  case 'C':
    return "const";
  case 'V':
    return "volatile";
  case 'E':
    return "__evenaccess";
  case 'G':
    return "_far";
  case 'W':
    return "_near";
  }
  return nullptr;
}

class Decoder {
public:
  explicit Decoder(std::string &Out) : Out(Out) {}

  /// Demangles \p Id; true on error.
  bool run(StringRef Id);

private:
  struct Nesting {
    Decoder &D;
    bool TooDeep;
    explicit Nesting(Decoder &D) : D(D), TooDeep(++D.Depth > MaxNesting) {
      if (TooDeep)
        D.noteError();
    }
    ~Nesting() { --D.Depth; }
  };

  // Input access: nothing at or after End is read.
  char at(const char *P, size_t K = 0) const {
    return P + K < End ? P[K] : '\0';
  }
  bool startsWith(const char *P, StringRef S) const {
    return P <= End && size_t(End - P) >= S.size() &&
           std::memcmp(P, S.data(), S.size()) == 0;
  }
  bool isDigit(const char *P, size_t K = 0) const {
    return std::isdigit(static_cast<unsigned char>(at(P, K)));
  }
  /// Reads decimal digits into \p Value (saturating); false without any.
  bool readNumber(const char *&P, unsigned long &Value);

  void put(char C) {
    if (Suppress == 0)
      Out.push_back(C);
  }
  void put(StringRef S) {
    if (Suppress == 0)
      Out.append(S.data(), S.size());
  }
  void noteError() {
    if (!ErrorNoted) {
      ErrorNoted = true;
      ++Suppress;
    }
  }

  const char *expandCompressed(const char *P);
  const char *demangleVtblClassName(const char *P);
  const char *getLength(const char *P, unsigned long &Length,
                        const char *&PrevEnd);
  const char *getLengthWithOptionalUnderscore(const char *P,
                                              unsigned long &Length,
                                              const char *&PrevEnd);
  const char *fullDemangleIdentifier(const char *P, unsigned long Length,
                                     bool OmitClass);
  const char *demangleName(const char *P, unsigned long Length,
                           bool StopAtSeparator, const char *CtorClass,
                           TemplateRenderInfo *Record);
  const char *findNameEnd(const char *P, bool StopAtSeparator) const;
  const char *demangleFunctionLocalIndication(const char *P,
                                              unsigned long Length);
  void printClassQualifier(const char *Class, TemplateRenderInfo &Record);

  const char *demangleType(const char *P);
  const char *demangleTypeFirstPart(const char *P, bool Paren, bool Space);
  const char *demangleTypeSecondPart(const char *P, bool PointerMarked);
  const char *readQualifiers(const char *P, std::string &Codes) const;
  void putQualifiers(const std::string &Codes, bool Leading);
  const char *skipPtr16Marker(const char *P, bool &Ptr16);
  const char *demangleFunctionFirstPart(const char *P, bool Paren,
                                        bool RegParam);
  const char *demangleArrayBound(const char *P);
  const char *demangleBaseOrClass(const char *P);
  const char *demangleBaseType(const char *P);
  const char *demangleFunctionParameters(const char *P);
  const char *fullDemangleTypeName(const char *P, bool LastOnly,
                                   TemplateRenderInfo *Record);
  const char *demangleTypeNameWithPrecedingLength(const char *P,
                                                  bool LocalSuppress,
                                                  TemplateRenderInfo *Record);
  const char *demangleTemplateArguments(const char *P, bool Partial,
                                        TemplateRenderInfo *Record);
  const char *demangleTemplateArgument(const char *P, bool NonType);
  const char *demangleTemplateParameterName(const char *P, bool NonType);
  const char *demangleConstant(const char *P);
  const char *demanglePointerToMemberConstant(const char *P,
                                              const char *TypeStart);
  const char *demangleExpression(const char *P);
  const OperatorInfo *demangleOperator(const char *P) const;

  std::string &Out;
  std::string Input;
  std::string Expanded;
  const char *End = nullptr;
  bool ErrorNoted = false;
  unsigned Suppress = 0;
  unsigned Depth = 0;
};

bool Decoder::readNumber(const char *&P, unsigned long &Value) {
  if (!isDigit(P))
    return false;
  Value = 0;
  for (; isDigit(P); ++P)
    Value = std::min(Value * 10 + (*P - '0'), NumberLimit);
  return true;
}

const char *Decoder::getLength(const char *P, unsigned long &Length,
                               const char *&PrevEnd) {
  PrevEnd = End;
  if (!readNumber(P, Length)) {
    noteError();
    Length = 0;
  }
  unsigned long Left = End - P;
  if (Length > Left) {
    noteError();
    Length = Left;
  }
  End = P + Length;
  return P;
}

const char *Decoder::getLengthWithOptionalUnderscore(const char *P,
                                                     unsigned long &Length,
                                                     const char *&PrevEnd) {
  PrevEnd = End;
  Length = 0;
  if (at(P) == '_' && isDigit(P, 1)) {
    ++P;
    readNumber(P, Length);
    if (at(P) == '_')
      ++P;
    else
      noteError();
  } else if (isDigit(P) && isDigit(P, 1) && at(P, 2) == '_') {
    Length = (P[0] - '0') * 10 + (P[1] - '0');
    P += 3;
  } else if (isDigit(P)) {
    Length = *P++ - '0';
  } else {
    noteError();
  }
  unsigned long Left = End - P;
  if (Length > Left) {
    noteError();
    Length = Left;
  }
  End = P + Length;
  return P;
}

//===----------------------------------------------------------------------===//
// Identifiers
//===----------------------------------------------------------------------===//

const char *Decoder::expandCompressed(const char *P) {
  const char *Q = P + 5;
  unsigned long Length;
  if (!readNumber(Q, Length) || !startsWith(Q, "__")) {
    noteError();
    return P;
  }
  if (Length >= MaxCompressedLength) {
    noteError();
    return End;
  }
  Q += 2;
  Expanded.clear();
  while (Q < End && Expanded.size() <= Length) {
    if (*Q != 'J') {
      Expanded.push_back(*Q++);
      continue;
    }
    if (at(Q, 1) == 'J') {
      Expanded.push_back('J');
      Q += 2;
      continue;
    }
    // A back reference to a length-prefixed name already expanded.
    const char *R = Q + 1;
    unsigned long Offset;
    if (!readNumber(R, Offset) || at(R) != 'J' || Offset >= Expanded.size() ||
        !std::isdigit(static_cast<unsigned char>(Expanded[Offset]))) {
      noteError();
      break;
    }
    size_t Digits = Offset;
    unsigned long NameLength = 0;
    while (Digits < Expanded.size() &&
           std::isdigit(static_cast<unsigned char>(Expanded[Digits])) &&
           NameLength <= Length)
      NameLength = NameLength * 10 + (Expanded[Digits++] - '0');
    if (NameLength > Expanded.size() - Digits) {
      noteError();
      break;
    }
    std::string Name = Expanded.substr(Offset, Digits - Offset + NameLength);
    Expanded += Name;
    Q = R + 1;
  }
  if (Expanded.size() != Length)
    noteError();
  End = Expanded.data() + Expanded.size();
  return Expanded.data();
}

bool Decoder::run(StringRef Id) {
  Input = Id.str();
  const char *P = Input.data();
  End = P + Input.size();
  if (startsWith(P, "__CPR"))
    P = expandCompressed(P);

  struct Prefix {
    const char *Text;
    const char *Printed;
  };
  static const Prefix IdentifierPrefixes[] = {
      {"__CBI__", "can-be-instantiated flag for "},
      {"__DNI__", "do-not-instantiate flag for "},
      {"__TIR__", "template-instantiation-request flag for "},
      {"__LSG__", "initialization guard variable for "},
  };

  auto IsTypeNameAfterUnderscores = [&]() {
    const char *Q = P + 2;
    if (!isDigit(Q))
      return false;
    while (isDigit(Q))
      ++Q;
    if (!std::isalpha(static_cast<unsigned char>(at(Q))))
      return false;
    return StringRef(Q, End - Q).find("__") != StringRef::npos;
  };

  if (startsWith(P, "__vtbl__")) {
    put("virtual function table for ");
    P = demangleVtblClassName(P + 8);
    while (startsWith(P, "__") && P + 2 < End) {
      put(" in ");
      P = demangleVtblClassName(P + 2);
    }
  } else if (const Prefix *Found = std::find_if(
                 std::begin(IdentifierPrefixes), std::end(IdentifierPrefixes),
                 [&](const Prefix &X) { return startsWith(P, X.Text); });
             Found != std::end(IdentifierPrefixes)) {
    put(Found->Printed);
    P = fullDemangleIdentifier(P + std::strlen(Found->Text), 0, false);
  } else if (startsWith(P, "__TID_")) {
    put("type identifier for ");
    P = demangleType(P + 6);
  } else if (startsWith(P, "__T_")) {
    put("typeinfo for ");
    P = demangleType(P + 4);
  } else if (startsWith(P, "__VFE__")) {
    put("surrogate in class ");
    P = demangleType(P + 7);
    if (startsWith(P, "__")) {
      put(" for ");
      P = fullDemangleIdentifier(P + 2, 0, false);
    } else {
      noteError();
    }
  } else if (startsWith(P, "__Q")) {
    P = fullDemangleTypeName(P + 2, false, nullptr);
  } else if (startsWith(P, "__") && IsTypeNameAfterUnderscores()) {
    P = fullDemangleTypeName(P + 2, false, nullptr);
  } else if (startsWith(P, "__STV__")) {
    StringRef Rest(P + 7, End - (P + 7));
    size_t Separator = Rest.find("__");
    if (Separator == StringRef::npos)
      noteError();
    else
      put(Rest.take_front(Separator));
    P = End;
  } else if (startsWith(P, "__x")) {
    P = fullDemangleIdentifier(P + 3, 0, false);
  } else if (startsWith(P, "__sti__")) {
    put("function which calls global constructor in compile unit");
    P = End;
  } else if (startsWith(P, "__") && isDigit(P, 2)) {
    const char *Q = P + 2;
    while (isDigit(Q))
      ++Q;
    if (std::isalpha(static_cast<unsigned char>(at(Q)))) {
      put(StringRef(Q, End - Q));
    } else if (at(Q) == '_' && isDigit(Q, 1)) {
      for (++Q; isDigit(Q);)
        ++Q;
      if (at(Q) == '_')
        put(StringRef(Q + 1, End - (Q + 1)));
      else
        noteError();
    } else {
      noteError();
    }
    P = End;
  } else {
    P = fullDemangleIdentifier(P, 0, false);
  }
  return ErrorNoted || P != End;
}

const char *Decoder::demangleVtblClassName(const char *P) {
  Nesting N(*this);
  if (N.TooDeep)
    return End;
  if (at(P) == 'Q')
    return fullDemangleTypeName(P, false, nullptr);
  unsigned long Length;
  const char *PrevEnd;
  P = getLength(P, Length, PrevEnd);
  P = demangleName(P, 0, true, nullptr, nullptr);
  while (P < End) {
    if (!startsWith(P, "__")) {
      noteError();
      P = End;
      break;
    }
    put(" in ");
    P = demangleName(P + 2, 0, true, nullptr, nullptr);
  }
  End = PrevEnd;
  if (startsWith(P, "__A") && isDigit(P, 3)) {
    put(" (ambiguous)");
    for (P += 3; isDigit(P);)
      ++P;
  }
  return P;
}

void Decoder::printClassQualifier(const char *Class,
                                  TemplateRenderInfo &Record) {
  Record.Skipping = true;
  fullDemangleTypeName(Class, false, &Record);
  Record.Skipping = false;
}

const char *Decoder::fullDemangleIdentifier(const char *P, unsigned long Length,
                                            bool OmitClass) {
  Nesting N(*this);
  if (N.TooDeep)
    return End;
  const char *PrevEnd = End;
  if (Length)
    End = P + std::min<unsigned long>(Length, End - P);
  bool IgnoreRest = false;
  if (startsWith(P, "__STF__")) {
    P += 7;
    IgnoreRest = true;
  }

  // Measuring pass: where the name part ends, and where a partial
  // specialisation list ends.
  const char *NameStart = P;
  TemplateRenderInfo Record;
  Record.Recording = true;
  ++Suppress;
  const char *NameEnd = demangleName(P, 0, true, nullptr, &Record);
  --Suppress;
  const char *Recorded = Record.RecordedPosition;
  Record = TemplateRenderInfo();
  Record.RecordedPosition = Recorded;
  Record.Skipping = Recorded != nullptr;

  const char *Class = nullptr;
  if (NameEnd >= End) {
    // A C name, or a name without a valid separator: printed as it stands.
    P = demangleName(NameStart, 0, true, nullptr, nullptr);
  } else if (!startsWith(NameEnd, "__")) {
    noteError();
    P = End;
  } else if (at(NameEnd, 2) == 'L') {
    P = demangleFunctionLocalIndication(NameEnd + 3, 0);
    demangleName(NameStart, 0, true, nullptr, &Record);
  } else {
    const char *Signature = nullptr;
    P = NameEnd + 2;
    if (at(P) == 'F') {
      Signature = P;
    } else {
      Class = P;
      ++Suppress;
      P = fullDemangleTypeName(Class, false, nullptr);
      --Suppress;
      if (P >= End || startsWith(P, "__")) {
        // A data member; trailing underscores are left to the caller.
        if (!OmitClass) {
          printClassQualifier(Class, Record);
          put("::");
        }
        demangleName(NameStart, 0, true, nullptr, &Record);
      } else {
        Signature = P;
      }
    }
    if (Signature) {
      if (at(Signature) == 'S')
        ++Signature;
      const char *Overridden = nullptr;
      if (at(Signature) == 'O') {
        Overridden = Signature + 1;
        ++Suppress;
        Signature = fullDemangleTypeName(Overridden, false, nullptr);
        --Suppress;
      }
      demangleTypeFirstPart(Signature, false, true);
      if (Class && !OmitClass) {
        printClassQualifier(Class, Record);
        put("::");
      }
      demangleName(NameStart, 0, true, Class, &Record);
      if (Overridden) {
        put(" [overriding function in ");
        fullDemangleTypeName(Overridden, false, nullptr);
        put("] ");
      }
      P = demangleTypeSecondPart(Signature, false);
    }
  }

  // The with-clause names the actual arguments of a template function.
  if (Record.ListDepth > 0 && !Record.ClassTemplateSeen) {
    Record.ListDepth = 0;
    Record.WithClause = true;
    Record.WithFirst = true;
    Record.Skipping = Recorded != nullptr;
    ++Suppress;
    Record.WithClauseLevel = Suppress;
    if (Class && !OmitClass)
      printClassQualifier(Class, Record);
    demangleName(NameStart, 0, true, Class, &Record);
    --Suppress;
    if (!Record.WithFirst)
      put(']');
  }

  if (IgnoreRest)
    P = End;
  End = PrevEnd;
  return P;
}

const char *Decoder::findNameEnd(const char *P, bool StopAtSeparator) const {
  if (P >= End)
    return P;
  for (const char *S = P + 1; S + 1 < End; ++S) {
    if (S[0] != '_' || S[1] != '_' || at(S, 2) == '_')
      continue;
    if (StopAtSeparator || startsWith(S + 2, "tm__") ||
        startsWith(S + 2, "ps__") || startsWith(S + 2, "pt__") ||
        at(S, 2) == 'S')
      return S;
  }
  return End;
}

const char *Decoder::demangleName(const char *P, unsigned long Length,
                                  bool StopAtSeparator, const char *CtorClass,
                                  TemplateRenderInfo *Record) {
  Nesting N(*this);
  if (N.TooDeep)
    return End;
  const char *PrevEnd = End;
  if (Length)
    End = P + std::min<unsigned long>(Length, End - P);

  bool Special = false;
  if (startsWith(P, "__")) {
    const char *Q = P + 2;
    const OperatorInfo *Op = nullptr;
    if (CtorClass && startsWith(Q, "ct__")) {
      fullDemangleTypeName(CtorClass, true, nullptr);
      P = Q + 2;
      Special = true;
    } else if (CtorClass && startsWith(Q, "dt__")) {
      put('~');
      fullDemangleTypeName(CtorClass, true, nullptr);
      P = Q + 2;
      Special = true;
    } else if (startsWith(Q, "op") && Q + 2 < End && !startsWith(Q + 2, "_")) {
      put("operator ");
      P = demangleType(Q + 2);
      Special = true;
    } else if ((Op = demangleOperator(Q)) &&
               (Q + std::strlen(Op->Code) == End ||
                startsWith(Q + std::strlen(Op->Code), "__"))) {
      put("operator ");
      put(Op->Text);
      P = Q + std::strlen(Op->Code);
      Special = true;
    } else if (!StopAtSeparator && at(Q) == 'N') {
      put("<unnamed>");
      P = End;
      Special = true;
    }
  }
  if (!Special) {
    const char *NameEnd = findNameEnd(P, StopAtSeparator);
    put(StringRef(P, NameEnd - P));
    P = NameEnd;
  }

  bool PartialSeen = false;
  auto AtStaticMarker = [&](const char *Q) {
    return startsWith(Q, "__S") &&
           (Q + 3 == End || (StopAtSeparator && startsWith(Q + 3, "__")));
  };
  while (true) {
    if (startsWith(P, "__ps__")) {
      P = demangleTemplateArguments(P + 6, true, Record);
      PartialSeen = true;
      if (AtStaticMarker(P))
        P += 3;
      if (Record && Record->Recording)
        Record->RecordedPosition = P;
      else if (Record && P == Record->RecordedPosition)
        Record->Skipping = false;
      continue;
    }
    if (AtStaticMarker(P)) {
      P += 3;
      continue;
    }
    bool ClassTemplate = startsWith(P, "__pt__");
    if (!ClassTemplate && !startsWith(P, "__tm__"))
      break;
    if (ClassTemplate && Record)
      Record->ClassTemplateSeen = true;
    // After a partial specialisation, further lists only feed the
    // with-clause.
    bool Hide = PartialSeen && Record && !Record->WithClause;
    if (Hide)
      ++Suppress;
    P = demangleTemplateArguments(P + 6, false, Record);
    if (Hide)
      --Suppress;
  }

  if (P < End && !(StopAtSeparator && startsWith(P, "__")))
    noteError();
  End = PrevEnd;
  return P;
}

const char *Decoder::demangleFunctionLocalIndication(const char *P,
                                                     unsigned long Length) {
  Nesting N(*this);
  if (N.TooDeep)
    return End;
  const char *PrevEnd = End;
  if (Length)
    End = P + std::min<unsigned long>(Length, End - P);
  unsigned long Block = 0;
  if (!readNumber(P, Block))
    noteError();
  if (startsWith(P, "__"))
    P = fullDemangleIdentifier(P + 2, 0, false);
  else
    noteError();
  if (Block != 0) {
    put("[block ");
    put(std::to_string(Block));
    put(']');
  }
  put("::");
  End = PrevEnd;
  return P;
}

//===----------------------------------------------------------------------===//
// Types
//===----------------------------------------------------------------------===//

const char *Decoder::demangleType(const char *P) {
  demangleTypeFirstPart(P, false, false);
  return demangleTypeSecondPart(P, false);
}

const char *Decoder::readQualifiers(const char *P, std::string &Codes) const {
  while (qualifierText(at(P)))
    Codes.push_back(*P++);
  return P;
}

void Decoder::putQualifiers(const std::string &Codes, bool Leading) {
  for (char Code : Codes) {
    if (!Leading)
      put(' ');
    put(qualifierText(Code));
    if (Leading)
      put(' ');
  }
}

const char *Decoder::skipPtr16Marker(const char *P, bool &Ptr16) {
  Ptr16 = false;
  if (at(P) != 'H')
    return P;
  char Next = at(P, 1);
  if (Next == 'P' || Next == 'R') {
    Ptr16 = true;
    return P + 1;
  }
  if (Next == 'M' || Next == 'F' || Next == 'A')
    return P + 1;
  noteError();
  return P;
}

const char *Decoder::demangleTypeFirstPart(const char *P, bool Paren,
                                           bool Space) {
  Nesting N(*this);
  if (N.TooDeep)
    return End;
  std::string Qualifiers;
  P = readQualifiers(P, Qualifiers);
  bool Ptr16;
  P = skipPtr16Marker(P, Ptr16);
  switch (char Code = at(P)) {
  case 'P':
  case 'R': {
    const char *After = demangleTypeFirstPart(P + 1, true, true);
    if (Ptr16)
      put("__ptr16 ");
    put(Code == 'P' ? '*' : '&');
    for (char Q : Qualifiers) {
      put(qualifierText(Q));
      put(' ');
    }
    return After;
  }
  case 'M': {
    ++Suppress;
    const char *Member = fullDemangleTypeName(P + 1, false, nullptr);
    --Suppress;
    const char *After = demangleTypeFirstPart(Member, true, true);
    fullDemangleTypeName(P + 1, false, nullptr);
    put("::*");
    for (char Q : Qualifiers) {
      put(qualifierText(Q));
      put(' ');
    }
    return After;
  }
  case 'X':
    if (at(P, 1) != 'F') {
      noteError();
      return P + 1;
    }
    return demangleFunctionFirstPart(P + 1, Paren, true);
  case 'F':
    return demangleFunctionFirstPart(P, Paren, false);
  case 'A': {
    ++Suppress;
    const char *Element = demangleArrayBound(P + 1);
    --Suppress;
    const char *After = demangleTypeFirstPart(Element, false, true);
    if (Paren)
      put('(');
    return After;
  }
  default: {
    putQualifiers(Qualifiers, true);
    const char *After = demangleBaseOrClass(P);
    if (Space)
      put(' ');
    return After;
  }
  }
}

const char *Decoder::demangleFunctionFirstPart(const char *P, bool Paren,
                                               bool RegParam) {
  ++P;
  if (at(P) == 'K')
    ++P;
  ++Suppress;
  const char *After = demangleFunctionParameters(P);
  --Suppress;
  if (at(After) == '_' && at(After, 1) != '_')
    After = demangleTypeFirstPart(After + 1, false, true);
  if (Paren)
    put('(');
  if (RegParam)
    put("__regparam3 ");
  return After;
}

const char *Decoder::demangleTypeSecondPart(const char *P, bool PointerMarked) {
  Nesting N(*this);
  if (N.TooDeep)
    return End;
  std::string Qualifiers;
  P = readQualifiers(P, Qualifiers);
  bool Ptr16;
  P = skipPtr16Marker(P, Ptr16);
  switch (at(P)) {
  case 'P':
  case 'R':
    return demangleTypeSecondPart(P + 1, true);
  case 'M': {
    ++Suppress;
    const char *Member = fullDemangleTypeName(P + 1, false, nullptr);
    --Suppress;
    return demangleTypeSecondPart(Member, true);
  }
  case 'X':
    if (at(P, 1) != 'F') {
      noteError();
      return P + 1;
    }
    ++P;
    LLVM_FALLTHROUGH;
  case 'F': {
    ++P;
    if (at(P) == 'K')
      ++P;
    if (PointerMarked)
      put(')');
    P = demangleFunctionParameters(P);
    putQualifiers(Qualifiers, false);
    if (at(P) == '_' && at(P, 1) != '_')
      return demangleTypeSecondPart(P + 1, false);
    return P;
  }
  case 'A': {
    if (PointerMarked)
      put(')');
    put('[');
    const char *Element = demangleArrayBound(P + 1);
    put(']');
    return demangleTypeSecondPart(Element, false);
  }
  default: {
    ++Suppress;
    const char *After = demangleBaseOrClass(P);
    --Suppress;
    return After;
  }
  }
}

const char *Decoder::demangleArrayBound(const char *P) {
  if (at(P) == '_') {
    P = demangleConstant(P + 1);
  } else if (isDigit(P)) {
    const char *Digits = P;
    while (isDigit(P))
      ++P;
    StringRef Bound(Digits, P - Digits);
    if (Bound != "0")
      put(Bound);
  } else {
    noteError();
  }
  if (at(P) == '_')
    ++P;
  else
    noteError();
  return P;
}

const char *Decoder::demangleBaseOrClass(const char *P) {
  char Code = at(P);
  if (std::isdigit(static_cast<unsigned char>(Code)) || Code == 'Q')
    return fullDemangleTypeName(P, false, nullptr);
  if (Code == 'Z')
    return demangleTemplateParameterName(P, false);
  if (Code == 'S' || Code == 'U' || Code == 'x') {
    put(Code == 'S' ? "signed " : Code == 'U' ? "unsigned " : "_Complex ");
    return demangleBaseType(P + 1);
  }
  return demangleBaseType(P);
}

const char *Decoder::demangleBaseType(const char *P) {
  static const struct {
    char Code;
    const char *Text;
  } BaseTypes[] = {{'b', "bool"},   {'c', "char"},        {'d', "double"},
                   {'f', "float"},  {'i', "int"},         {'l', "long"},
                   {'L', "long long"}, {'r', "long double"}, {'s', "short"},
                   {'v', "void"},   {'w', "wchar_t"}};
  char Code = at(P);
  for (const auto &Base : BaseTypes) {
    if (Base.Code == Code) {
      put(Base.Text);
      return P + 1;
    }
  }
  if (Code == 'm') {
    switch (at(P, 1)) {
    case '1':
      put("__int8");
      return P + 2;
    case '2':
      put("__int16");
      return P + 2;
    case '4':
      put("__int32");
      return P + 2;
    case '8':
      put("__int64");
      return P + 2;
    }
  }
  noteError();
  return P < End ? P + 1 : P;
}

const char *Decoder::demangleFunctionParameters(const char *P) {
  Nesting N(*this);
  if (N.TooDeep)
    return End;
  put('(');
  if (at(P) == 'v') {
    if (at(P, 1) == 'e') {
      put("...");
      P += 2;
    } else {
      ++P;
    }
    put(')');
    return P;
  }
  // The first nine parameters can be repeated, unless produced by a repeat.
  const char *Starts[10] = {};
  unsigned long Number = 1;
  auto Repeatable = [&](char Digit) {
    unsigned D = Digit - '0';
    return Digit >= '1' && Digit <= '9' && D < Number && Starts[D];
  };
  while (true) {
    if (P >= End) {
      noteError();
      break;
    }
    if (Number > 1)
      put(", ");
    if (at(P) == 'T') {
      char Digit = at(P, 1);
      if (Repeatable(Digit))
        demangleType(Starts[Digit - '0']);
      else
        noteError();
      P = std::min(P + 2, End);
      ++Number;
    } else if (at(P) == 'N') {
      char Count = at(P, 1), Digit = at(P, 2);
      if (Count >= '1' && Count <= '9' && Repeatable(Digit)) {
        for (int I = 0; I < Count - '0'; ++I) {
          if (I)
            put(", ");
          demangleType(Starts[Digit - '0']);
        }
        Number += Count - '0';
      } else {
        noteError();
        ++Number;
      }
      P = std::min(P + 3, End);
    } else {
      if (Number <= 9)
        Starts[Number] = P;
      const char *After = demangleType(P);
      if (After == P) {
        noteError();
        break;
      }
      P = After;
      ++Number;
    }
    char Next = at(P);
    if (P >= End || Next == '_' || Next == 'F')
      break;
    if (Next == 'e') {
      put(", ...");
      ++P;
      break;
    }
  }
  put(')');
  return P;
}

const char *Decoder::fullDemangleTypeName(const char *P, bool LastOnly,
                                          TemplateRenderInfo *Record) {
  Nesting N(*this);
  if (N.TooDeep)
    return End;
  if (at(P) == 'Q') {
    ++P;
    unsigned long Count = 0;
    if (!readNumber(P, Count))
      noteError();
    if (at(P) == '_')
      ++P;
    else
      noteError();
    for (unsigned long I = 0; I < Count; ++I) {
      if (P >= End) {
        noteError();
        break;
      }
      bool Hide = LastOnly && I + 1 < Count;
      if (I > 0 && !LastOnly)
        put("::");
      if (Hide)
        ++Suppress;
      const char *Component = P;
      if (at(P) == 'Z')
        P = demangleTemplateParameterName(P, false);
      else
        P = demangleTypeNameWithPrecedingLength(P, false, Record);
      if (Hide)
        --Suppress;
      if (P == Component)
        break;
    }
    return P;
  }
  if (at(P) == 'Z')
    return demangleTemplateParameterName(P, false);
  return demangleTypeNameWithPrecedingLength(P, LastOnly, Record);
}

const char *Decoder::demangleTypeNameWithPrecedingLength(
    const char *P, bool LocalSuppress, TemplateRenderInfo *Record) {
  unsigned long Length;
  const char *PrevEnd;
  P = getLength(P, Length, PrevEnd);
  // A class local to a function: its name, "__L" and the local indication.
  const char *Local = nullptr;
  if (Length > 7) {
    StringRef Text(P, Length);
    size_t At = Text.find("__L", 1);
    if (At != StringRef::npos && At <= Length - 7)
      Local = P + At;
  }
  if (Local) {
    if (LocalSuppress)
      ++Suppress;
    demangleFunctionLocalIndication(Local + 3, End - (Local + 3));
    if (LocalSuppress)
      --Suppress;
    demangleName(P, Local - P, false, nullptr, Record);
  } else {
    demangleName(P, 0, false, nullptr, Record);
  }
  P = End;
  End = PrevEnd;
  return P;
}

//===----------------------------------------------------------------------===//
// Templates and constants
//===----------------------------------------------------------------------===//

const char *Decoder::demangleTemplateArgument(const char *P, bool NonType) {
  return NonType ? demangleConstant(P + 1) : demangleType(P);
}

const char *Decoder::demangleTemplateArguments(const char *P, bool Partial,
                                               TemplateRenderInfo *Record) {
  Nesting N(*this);
  if (N.TooDeep)
    return End;
  put('<');
  unsigned long Length;
  const char *PrevEnd;
  P = getLength(P, Length, PrevEnd);
  if (at(P) == '_')
    ++P;
  else
    noteError();

  bool Substitute = false, WithClause = false;
  if (Record && !Partial) {
    ++Record->ListDepth;
    if (!Record->ClassTemplateSeen && !Record->Skipping) {
      WithClause = Record->WithClause;
      Substitute = !WithClause;
    }
  }
  for (unsigned long Index = 1; P < End; ++Index) {
    if (at(P) == '_' || at(P) == '\0') {
      noteError();
      P = End;
      break;
    }
    if (Index > 1)
      put(", ");
    bool NonType = at(P) == 'X';
    if (Substitute) {
      ++Suppress;
      P = demangleTemplateArgument(P, NonType);
      --Suppress;
      put(parameterName(NonType, Record->ListDepth, Index));
    } else if (WithClause && Suppress == Record->WithClauseLevel) {
      --Suppress;
      put(Record->WithFirst ? " [with " : ", ");
      Record->WithFirst = false;
      put(parameterName(NonType, Record->ListDepth, Index));
      put('=');
      P = demangleTemplateArgument(P, NonType);
      ++Suppress;
    } else {
      P = demangleTemplateArgument(P, NonType);
    }
  }
  put('>');
  P = End;
  End = PrevEnd;
  return P;
}

const char *Decoder::demangleTemplateParameterName(const char *P,
                                                   bool NonType) {
  Nesting N(*this);
  if (N.TooDeep)
    return End;
  ++P;
  unsigned long Index = 0;
  if (!readNumber(P, Index))
    noteError();
  if (at(P) == '_' && at(P, 1) != '_') {
    ++P;
    unsigned long ListDepth = 0;
    if (!readNumber(P, ListDepth))
      noteError();
    put(parameterName(NonType, ListDepth, Index));
  } else if (at(P) == 'Z') {
    put(NonType ? 'N' : 'T');
    put(std::to_string(Index));
  } else if (startsWith(P, "__tm__")) {
    put(NonType ? 'N' : 'T');
    put(std::to_string(Index));
    P = demangleTemplateArguments(P + 6, false, nullptr);
  }
  if (at(P) == 'Z')
    ++P;
  else
    noteError();
  return P;
}

const char *Decoder::demangleConstant(const char *P) {
  Nesting N(*this);
  if (N.TooDeep)
    return End;
  const char *TypeStart = nullptr, *TypeEnd = nullptr;
  if (at(P) == 'C') {
    TypeStart = P + 1;
    ++Suppress;
    P = TypeEnd = demangleType(TypeStart);
    --Suppress;
  }
  char Code = at(P);
  if (std::isdigit(static_cast<unsigned char>(Code))) {
    // The address of an entity.
    put('&');
    unsigned long Length = 0;
    readNumber(P, Length);
    if (Length > static_cast<unsigned long>(End - P)) {
      noteError();
      Length = End - P;
    }
    fullDemangleIdentifier(P, Length, false);
    return P + Length;
  }
  if (Code == 'L' && at(P, 1) == 'M')
    return demanglePointerToMemberConstant(P, TypeStart);
  if (Code == 'L') {
    // A literal needs the type in front of it; without one it is malformed
    // and no type is read.
    bool IsBool = TypeStart && TypeEnd - TypeStart == 1 && *TypeStart == 'b';
    if (!TypeStart) {
      noteError();
    } else if (!IsBool) {
      put('(');
      demangleType(TypeStart);
      put(')');
    }
    unsigned long Length;
    const char *PrevEnd;
    P = getLengthWithOptionalUnderscore(P + 1, Length, PrevEnd);
    StringRef Value(P, End - P);
    if (IsBool) {
      put(Value.find_first_not_of('0') != StringRef::npos ? "true" : "false");
    } else {
      for (char C : Value) {
        if (C == '\0' || C == '_')
          noteError();
        put(C == 'n' ? '-' : C == 'd' ? '.' : C == 'p' ? '+' : C);
      }
    }
    P = End;
    End = PrevEnd;
    return P;
  }
  if (Code == 'Z')
    return demangleTemplateParameterName(P, true);
  if (Code == 'O')
    return demangleExpression(P);
  noteError();
  return P < End ? P + 1 : P;
}

const char *Decoder::demanglePointerToMemberConstant(const char *P,
                                                     const char *TypeStart) {
  bool HasClass = TypeStart && *TypeStart == 'M';
  if (!HasClass)
    noteError();
  for (P += 2; isDigit(P);)
    ++P;
  if (at(P) == '_')
    ++P;
  else
    noteError();
  if (at(P) != 'L') {
    noteError();
    return P;
  }
  unsigned long Length;
  const char *PrevEnd;
  P = getLengthWithOptionalUnderscore(P + 1, Length, PrevEnd);
  StringRef Value(P, End - P);
  P = End;
  End = PrevEnd;
  if (at(P) == '_')
    ++P;
  else
    noteError();

  auto PutMember = [&]() {
    put('&');
    if (HasClass)
      fullDemangleTypeName(TypeStart + 1, false, nullptr);
    put("::");
  };
  if (Value.startswith("n")) {
    PutMember();
    unsigned long NameLength = 0;
    if (!readNumber(P, NameLength))
      noteError();
    NameLength = std::min<unsigned long>(NameLength, End - P);
    fullDemangleIdentifier(P, NameLength, true);
    return P + NameLength;
  }
  if (at(P) == '0')
    ++P;
  else
    noteError();
  if (Value == "0") {
    put('(');
    if (HasClass)
      demangleType(TypeStart);
    put(")0");
  } else {
    PutMember();
    put("virtual-function-");
    put(Value);
  }
  return P;
}

const OperatorInfo *Decoder::demangleOperator(const char *P) const {
  for (const OperatorInfo &Op : Operators)
    if (startsWith(P, Op.Code))
      return &Op;
  return nullptr;
}

const char *Decoder::demangleExpression(const char *P) {
  ++P;
  put('(');
  const OperatorInfo *Op = demangleOperator(P);
  if (!Op) {
    noteError();
    return End;
  }
  StringRef Code = Op->Code;
  P += Code.size();
  if (Op->FunctionLike) {
    put(Code == "cs" ? "(" : Op->Text);
    if (at(P) == 'e') {
      put("expr");
      ++P;
    } else {
      P = demangleType(P);
    }
    put(')');
  }
  bool Builtin = Code == "bi";
  if (Builtin) {
    put("builtin-operation-");
    unsigned long Number = 0;
    if (at(P) != '_' || (++P, !readNumber(P, Number)) || Number >= 100 ||
        at(P) != '_')
      noteError();
    else
      ++P;
    put(std::to_string(Number));
    put('(');
  }
  unsigned Count = 0;
  if (isDigit(P))
    Count = *P++ - '0';
  else
    noteError();
  if (Builtin) {
    for (unsigned I = 0; I < Count; ++I) {
      if (I)
        put(", ");
      if (at(P) == 'T')
        P = demangleType(P + 1);
      else if (at(P) == 'Z')
        P = demangleTemplateParameterName(P, false);
      else
        P = demangleConstant(P);
    }
    put(')');
  } else if (Count == 1) {
    if (Code != "cs")
      put(Op->Text);
    P = demangleConstant(P);
  } else if (Count == 2 || Count == 3) {
    P = demangleConstant(P);
    if (Code == "vc") {
      put('[');
      P = demangleConstant(P);
      put(']');
    } else {
      put(Op->Text);
      P = demangleConstant(P);
    }
    if (Count == 3) {
      put(':');
      P = demangleConstant(P);
    }
  }
  put(')');
  if (at(P) == 'O')
    ++P;
  else
    noteError();
  return P;
}

} // namespace

bool decode_identifier(StringRef Id, std::string &Output) {
  Output.clear();
  return Decoder(Output).run(Id);
}

} // namespace velmor
