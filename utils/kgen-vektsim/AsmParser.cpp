//===- AsmParser.cpp - Reader of Vekt assembly source ---------------------===//

#include "AsmParser.h"

#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringSwitch.h"

using namespace llvm;
using namespace velmor::vektsim;

/// The line without its comment: ';' outside double quotes starts one.
static StringRef stripComment(StringRef Line) {
  bool InQuotes = false;
  for (size_t I = 0, E = Line.size(); I != E; ++I) {
    if (Line[I] == '"')
      InQuotes = !InQuotes;
    else if (Line[I] == ';' && !InQuotes)
      return Line.take_front(I);
  }
  return Line;
}

void AsmParser::splitOperands(StringRef Text,
                              SmallVectorImpl<StringRef> &Pieces) {
  Text = Text.trim();
  if (Text.empty())
    return;
  int Depth = 0;
  bool InQuotes = false;
  size_t Start = 0;
  for (size_t I = 0, E = Text.size(); I != E; ++I) {
    char C = Text[I];
    if (C == '"')
      InQuotes = !InQuotes;
    if (InQuotes)
      continue;
    if (C == '[' || C == '(')
      ++Depth;
    else if (C == ']' || C == ')')
      --Depth;
    else if (C == ',' && Depth == 0) {
      Pieces.push_back(Text.slice(Start, I).trim());
      Start = I + 1;
    }
  }
  Pieces.push_back(Text.drop_front(Start).trim());
}

bool AsmParser::parseDirective(StringRef Name, StringRef Args, AsmStatement &S,
                               bool &Skip, bool &End) {
  Skip = false;
  End = false;
  SmallVector<StringRef, 8> Pieces;
  splitOperands(Args, Pieces);
  // Directives that describe the program to other tools (stack sizes, line
  // information, vectors, assertions, instruction alignment) change nothing
  // in the image.
  if (StringSwitch<bool>(Name)
          .Cases(".STACK", ".LINE", "._LINE_TOP", "._LINE_END", true)
          .Cases(".RVECTOR", ".ASSERT", ".INSTALIGN", true)
          .Default(false)) {
    Skip = true;
    return true;
  }
  if (Name == ".END") {
    End = true;
    return true;
  }
  if (Name == ".glb" || Name == ".weak") {
    if (Pieces.size() != 1)
      return false;
    S.Kind = AsmStatement::Global;
    S.Name = Pieces[0].str();
    return true;
  }
  if (Name == ".SECTION" || Name == ".swsection") {
    if (Pieces.empty() || Pieces[0].empty())
      return false;
    S.Kind = AsmStatement::Section;
    S.Name = Pieces[0].str();
    // A switch-table section holds 4-byte entries.
    S.Unit = Name == ".swsection" ? 4 : 1;
    for (StringRef P : makeArrayRef(Pieces).drop_front()) {
      if (P == "CODE")
        S.IsCode = true;
      else if (P.consume_front("ALIGN=")) {
        if (P.getAsInteger(10, S.Unit) || !isPowerOf2_32(S.Unit))
          return false;
      } else if (P != "DATA" && P != "ROMDATA" && P != "stuff" &&
                 P != "nostuff")
        return false;
    }
    return true;
  }
  if (Name == ".ENDIAN") {
    S.Kind = AsmStatement::Endian;
    if (Args.trim() == "BIG")
      S.Unit = 1;
    else if (Args.trim() == "LITTLE")
      S.Unit = 0;
    else
      return false;
    return true;
  }
  unsigned Unit = StringSwitch<unsigned>(Name)
                      .Case(".byte", 1)
                      .Case(".word", 2)
                      .Case(".lword", 4)
                      .Case(".switch", 4)
                      .Default(0);
  if (Unit) {
    if (Pieces.empty())
      return false;
    S.Kind = AsmStatement::Data;
    S.Unit = Unit;
    for (StringRef P : Pieces)
      S.Operands.push_back(P.str());
    return true;
  }
  Unit = StringSwitch<unsigned>(Name)
             .Case(".blkb", 1)
             .Case(".blkw", 2)
             .Case(".blkl", 4)
             .Case(".blkd", 8)
             .Default(0);
  if (Unit) {
    if (Pieces.size() != 1)
      return false;
    S.Kind = AsmStatement::Reserve;
    S.Unit = Unit;
    S.Operands.push_back(Pieces[0].str());
    return true;
  }
  if (Name == ".ALIGN") {
    // The fill that may follow is the padding the alignment implies.
    if (Pieces.empty() || Pieces[0].getAsInteger(10, S.Unit) ||
        !isPowerOf2_32(S.Unit))
      return false;
    S.Kind = AsmStatement::Align;
    return true;
  }
  return false;
}

bool AsmParser::parse(StringRef Path, StringRef Text, AsmFile &File,
                      SimDiagnostic &Diag) {
  File.Path = Path.str();
  SmallVector<StringRef, 0> Lines;
  Text.split(Lines, '\n');
  for (size_t I = 0, E = Lines.size(); I != E; ++I) {
    unsigned LineNo = I + 1;
    StringRef Raw = Lines[I].rtrim("\r");
    StringRef Line = stripComment(Raw).rtrim();
    if (Line.trim().empty())
      continue;
    auto fail = [&](int Status, const Twine &What) {
      Diag.set(Status, (Path + ":" + Twine(LineNo) + ": " + What + ": '" +
                        Raw.trim() + "'")
                           .str());
      return false;
    };
    AsmStatement S;
    S.Line = LineNo;
    S.Text = Line.trim().str();
    if (!isSpace(Line.front())) {
      // A label line: the name and a colon.
      if (!Line.endswith(":") || Line.size() < 2 ||
          Line.drop_back().find_first_of(" \t") != StringRef::npos)
        return fail(InputErrorStatus, "malformed label");
      S.Kind = AsmStatement::Label;
      S.Name = Line.drop_back().str();
      File.Statements.push_back(std::move(S));
      continue;
    }
    Line = Line.trim();
    size_t Split = Line.find_first_of(" \t");
    StringRef Name = Line.take_front(Split);
    StringRef Args = Split == StringRef::npos ? "" : Line.drop_front(Split);
    if (Name.startswith(".") && Name != ".swmov") {
      bool Skip, End;
      if (!parseDirective(Name, Args, S, Skip, End))
        return fail(UnsupportedStatus, "unsupported directive");
      if (End)
        break;
      if (!Skip)
        File.Statements.push_back(std::move(S));
      continue;
    }
    S.Kind = AsmStatement::Instruction;
    S.Name = Name.str();
    SmallVector<StringRef, 8> Pieces;
    splitOperands(Args, Pieces);
    for (StringRef P : Pieces)
      S.Operands.push_back(P.str());
    File.Statements.push_back(std::move(S));
  }
  return true;
}
