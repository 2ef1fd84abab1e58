//===- DebugLocTuple.h - Source positions of machine code -------*- C++ -*-===//
//
// The front end marks source positions with stop-point calls that name a
// compile-unit descriptor global. Before instruction selection the debug
// location setter turns them into LLVM debug locations on the instructions
// that follow, whose scope leads to a file node standing for exactly one
// compile-unit descriptor; the module's named metadata "velmor.dbg.units"
// pairs each such file node with its descriptor. The printers read a machine
// instruction's location back as a tuple of descriptor, line and column.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_DEBUGLOCTUPLE_H
#define VELMOR_CODEGEN_DEBUGLOCTUPLE_H

#include <string>

namespace llvm {
class DebugLoc;
class DIFile;
class Function;
class GlobalVariable;
class MachineFunction;
class Module;
class Value;
} // namespace llvm

namespace velmor {

/// The named metadata that pairs each file node with its compile unit.
constexpr const char *CompileUnitFilesMetadataName = "velmor.dbg.units";

/// A source position: the compile-unit descriptor global, the line and the
/// column. An unknown position has no unit and line and column Unknown; a
/// position whose unit cannot be told has a null unit.
struct DebugLocTuple {
  static constexpr unsigned Unknown = ~0U;

  const llvm::GlobalVariable *CompileUnit = nullptr;
  unsigned Line = Unknown;
  unsigned Col = Unknown;

  DebugLocTuple() = default;
  DebugLocTuple(const llvm::GlobalVariable *CU, unsigned Line, unsigned Col)
      : CompileUnit(CU), Line(Line), Col(Col) {}

  bool isUnknown() const { return Line == Unknown; }
  bool operator==(const DebugLocTuple &O) const {
    return CompileUnit == O.CompileUnit && Line == O.Line && Col == O.Col;
  }
  bool operator!=(const DebugLocTuple &O) const { return !(*this == O); }
};

/// \p V, casts stripped, when it is a compile-unit descriptor; else null.
const llvm::GlobalVariable *getCompileUnitDescriptor(llvm::Value *V);

/// The file name and the directory that compile unit \p CU names.
std::string getCompileUnitFileName(const llvm::GlobalVariable *CU);
std::string getCompileUnitDirectory(const llvm::GlobalVariable *CU);

/// Where subprogram descriptor \p SP starts: its file's compile unit and its
/// line, column 0; unknown when its file is no compile unit.
DebugLocTuple getSubprogramStartLocation(const llvm::GlobalVariable *SP);

/// The main compile unit of \p M: its first compile-unit descriptor, in the
/// order of the module's globals, that is marked as the base unit (the unit
/// of the source file being compiled); null when there is none.
const llvm::GlobalVariable *getMainCompileUnit(const llvm::Module &M);

/// The compile-unit descriptor that file node \p File stands for in \p M, or
/// null.
const llvm::GlobalVariable *getCompileUnitOfFile(const llvm::Module &M,
                                                 const llvm::DIFile *File);

/// The tuple of \p DL, an instruction location of \p MF; the unknown tuple
/// for an empty location.
DebugLocTuple getDebugLocTuple(const llvm::MachineFunction &MF,
                               const llvm::DebugLoc &DL);

/// Where \p F starts: the compile unit and line of the subprogram that the
/// function's first function-start marker names, column 0; unknown when the
/// function has no such marker or its subprogram lacks a compile unit.
DebugLocTuple getFunctionStartLocation(const llvm::Function &F);

/// Where the body of \p F ends: the end file and end line of that
/// subprogram, column 0; unknown without a marker, a null unit when the end
/// file is no compile unit.
DebugLocTuple getFunctionEndLocation(const llvm::Function &F);

/// The subprogram descriptor of \p F's first function-start marker whose
/// descriptor is a subprogram, or null. Later markers start inlined bodies.
const llvm::GlobalVariable *getFunctionSubprogram(const llvm::Function &F);

} // namespace velmor

#endif // VELMOR_CODEGEN_DEBUGLOCTUPLE_H
