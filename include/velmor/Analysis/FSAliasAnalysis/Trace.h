//===- Trace.h - Trace log of the flow-sensitive alias analysis -*- C++ -*-===//
//
// The dump stream (-fsaa-dump, file "<fsaa-name>.dump") and the statistics
// stream (-fsaa-stat, file "<fsaa-name>.stat") that every analysis object
// shares, the nesting log that indents the trace by two blanks per open
// block, the one-line rendering of IR values and the analysis's internal
// check H_ASSERT.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_FSALIASANALYSIS_TRACE_H
#define VELMOR_ANALYSIS_FSALIASANALYSIS_TRACE_H

#include <fstream>
#include <string>

namespace llvm {
class Value;
} // namespace llvm

namespace velmor {
namespace fsaa {

/// The dump stream; open while some analysis object traces.
std::ofstream &dout();
/// The statistics stream.
std::ofstream &sout();

/// True when a trace piece of level \p Level is written.
bool traces(int Level);

/// The nesting log: one process-wide depth of open trace blocks.
class Log {
public:
  std::string indent() const;
  void begin(const char *Name, int Level);
  void begin(const llvm::Value *V, int Level);
  void end(int Level);
  /// Writes one line (indentation, \p Text, line end) at \p Level.
  void line(const std::string &Text, int Level);
  unsigned depth() const { return Depth; }
  void raise() { ++Depth; }
  void lower() { --Depth; }

private:
  unsigned Depth = 0;
};

extern Log hLog;

/// One line of text for \p V: blocks and functions by name, global
/// variables as "@name : type : linkage", everything else as LLVM prints it,
/// without leading blanks and without LLVM's trailing comment.
std::string Value_show(const llvm::Value *V);

/// Fails the analysis's internal check at \p Line: writes "assert fail at"
/// into the dump and ends the run with message 30001.
[[noreturn]] void assertionFailed(unsigned Line);

#define H_ASSERT(Cond, Line)                                                   \
  do {                                                                         \
    if (!(Cond))                                                               \
      ::velmor::fsaa::assertionFailed(Line);                                   \
  } while (false)

} // namespace fsaa
} // namespace velmor

#endif // VELMOR_ANALYSIS_FSALIASANALYSIS_TRACE_H
