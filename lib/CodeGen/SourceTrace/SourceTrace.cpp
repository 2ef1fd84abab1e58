//===- SourceTrace.cpp - Source lines as assembler comments ---------------===//

#include "velmor/CodeGen/SourceTrace.h"
#include "velmor/CodeGen/DebugLocTuple.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallString.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/IR/Function.h"
#include "llvm/Support/Format.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/raw_ostream.h"

#include <algorithm>

using namespace llvm;

namespace velmor {

SourceTrace::SourceTrace(StringRef Prefix, unsigned Width, StringRef Separator)
    : Prefix(Prefix.str()), Width(Width), Separator(Separator.str()) {}

std::string SourceTrace::getCurrentPath() const {
  SmallString<256> Path(getCompileUnitDirectory(CurrentUnit));
  sys::path::append(Path, getCompileUnitFileName(CurrentUnit));
  return std::string(Path.str());
}

void SourceTrace::setupForMachineFunction(const MachineFunction &MF) {
  const Function &F = MF.getFunction();
  DebugLocTuple Start = getFunctionStartLocation(F);
  if (Start.isUnknown()) {
    CurrentUnit = nullptr;
    return;
  }
  CurrentUnit = Start.CompileUnit;
  LastLine = 0;
  DebugLocTuple End = getFunctionEndLocation(F);
  if (!End.isUnknown() && End.CompileUnit == CurrentUnit)
    LastLine = End.Line;
  if (LastLine == 0)
    return;
  // A file is read once per output file; how far it was shown carries over
  // from function to function.
  auto Inserted = Files.try_emplace(CurrentUnit);
  if (!Inserted.second)
    return;
  UnitsInLoadOrder.push_back(CurrentUnit);
  loadCurrentFile(Inserted.first->second);
}

void SourceTrace::loadCurrentFile(SourceFileTrace &Trace) {
  Trace.NextLine = 1;
  std::string Path = getCurrentPath();
  ErrorOr<std::unique_ptr<MemoryBuffer>> Buffer =
      MemoryBuffer::getFile(Path, /*IsText=*/false,
                            /*RequiresNullTerminator=*/false);
  if (!Buffer) {
    // Fatal by default; when the level is lowered the unit stays without
    // lines and nothing is shown for it.
    VelmorOutputErrorMessage("", 0, E40027, Path, "");
    return;
  }
  // Lines end at line feeds only; a carriage return stays in the text.
  StringRef Rest = (*Buffer)->getBuffer();
  while (!Rest.empty()) {
    auto Split = Rest.split('\n');
    Trace.Lines.push_back(Split.first.str());
    Rest = Split.second;
  }
}

void SourceTrace::printLine(raw_ostream &OS, unsigned LineNo,
                            StringRef Text) const {
  OS << Prefix;
  if (Width)
    OS << right_justify(std::to_string(LineNo), Width);
  else
    OS << LineNo;
  OS << Separator << Text << '\n';
}

void SourceTrace::print(raw_ostream &OS, const DebugLocTuple &Loc) {
  // Only a file that was read has a record: a lookup must not make one, or
  // a later function of the same unit would never read the file.
  auto It = Files.find(CurrentUnit);
  if (It == Files.end() || It->second.NextLine == 0)
    return;
  if (LastLine == 0 || Loc.CompileUnit != CurrentUnit || Loc.Line > LastLine)
    return;
  SourceFileTrace &Trace = It->second;
  unsigned Last = std::min<size_t>(Loc.Line, Trace.Lines.size());
  for (; Trace.NextLine <= Last; ++Trace.NextLine)
    printLine(OS, Trace.NextLine, Trace.Lines[Trace.NextLine - 1]);
}

void SourceTrace::printRemainder(raw_ostream &OS) {
  for (const GlobalVariable *Unit : UnitsInLoadOrder) {
    CurrentUnit = Unit;
    SourceFileTrace &Trace = Files[Unit];
    for (; Trace.NextLine != 0 && Trace.NextLine <= Trace.Lines.size();
         ++Trace.NextLine)
      printLine(OS, Trace.NextLine, Trace.Lines[Trace.NextLine - 1]);
  }
}

} // namespace velmor
