//===- SourceTrace.h - Source lines as assembler comments -------*- C++ -*-===//
//
// Interleaves the C/C++ source with the generated code: before the first
// instruction generated for a source line, every line of the file up to and
// including that one that has not been shown yet is written as a comment
// line with its line number. One tracer serves one output file; it reads
// each source file once and remembers, per compile unit, how far it has
// shown it, so that later functions of the same file continue the count.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_SOURCETRACE_H
#define VELMOR_CODEGEN_SOURCETRACE_H

#include "llvm/ADT/StringRef.h"

#include <map>
#include <string>
#include <vector>

namespace llvm {
class GlobalVariable;
class MachineFunction;
class raw_ostream;
} // namespace llvm

namespace velmor {

struct DebugLocTuple;

class SourceTrace {
public:
  /// How far one source file has been shown.
  struct SourceFileTrace {
    /// The first line (from 1) not shown yet; 0 while the file is unread.
    unsigned NextLine = 0;
    /// The file's lines without their line feeds.
    std::vector<std::string> Lines;
  };

  /// Every trace line starts with \p Prefix, then the line number padded
  /// with blanks to \p Width (no padding for 0), then \p Separator.
  SourceTrace(llvm::StringRef Prefix, unsigned Width,
              llvm::StringRef Separator);

  /// The source file of the current unit: its directory with its file name
  /// appended as a path component.
  std::string getCurrentPath() const;

  /// Starts the function \p MF: its start location chooses the unit, its end
  /// location the last line to show; reads the unit's file on first use.
  void setupForMachineFunction(const llvm::MachineFunction &MF);

  /// Shows the lines up to \p Loc that were not shown yet, when \p Loc lies
  /// in the current unit and not after the function's last line.
  void print(llvm::raw_ostream &OS, const DebugLocTuple &Loc);

  /// Shows the rest of every file read, in the order the files were read.
  void printRemainder(llvm::raw_ostream &OS);

private:
  void loadCurrentFile(SourceFileTrace &Trace);
  void printLine(llvm::raw_ostream &OS, unsigned LineNo,
                 llvm::StringRef Text) const;

  std::string Prefix;
  const llvm::GlobalVariable *CurrentUnit = nullptr;
  /// The line on which the current function ends; 0 when unknown.
  unsigned LastLine = 0;
  unsigned Width;
  std::string Separator;
  std::vector<const llvm::GlobalVariable *> UnitsInLoadOrder;
  std::map<const llvm::GlobalVariable *, SourceFileTrace> Files;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_SOURCETRACE_H
