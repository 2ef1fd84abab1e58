//===- DebugDescriptor.h - Fields of debug descriptor globals ---*- C++ -*-===//
//
// The front end describes compile units, subprograms, types and variables by
// constant global variables whose initializer is a structure of fields; field
// 0 holds the tag in its low 16 bits. These helpers read single fields and
// give no answer (null, empty, 0) where a field is absent or of another kind.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_ANALYSIS_DEBUGDESCRIPTOR_H
#define VELMOR_ANALYSIS_DEBUGDESCRIPTOR_H

#include <cstdint>
#include <string>

namespace llvm {
class Constant;
class GlobalVariable;
class Value;
} // namespace llvm

namespace velmor {

/// Descriptor tags used by the trace and the printers.
enum DescriptorTag : unsigned {
  TagArrayType = 0x01,
  TagEnumerationType = 0x04,
  TagCompileUnit = 0x11,
  TagStructureType = 0x13,
  TagSubroutineType = 0x15,
  TagUnionType = 0x17,
  TagSubprogram = 0x2e,
  TagGlobalVariable = 0x34,
  TagAutoVariable = 0x100,
  TagArgVariable = 0x101,
  TagReturnVariable = 0x102,
  TagVectorType = 0x103
};

/// \p V as a descriptor global (casts stripped), or null.
llvm::GlobalVariable *getDescriptor(llvm::Value *V);

/// Field \p Idx of descriptor \p D, or null.
llvm::Constant *getDescriptorField(const llvm::GlobalVariable *D, unsigned Idx);

/// The tag (low 16 bits of field 0), or 0.
unsigned getDescriptorTag(const llvm::GlobalVariable *D);

/// Field \p Idx read as a string; empty when it is not one.
std::string getDescriptorString(const llvm::GlobalVariable *D, unsigned Idx);

/// Field \p Idx read as an unsigned integer; 0 when it is not one.
uint64_t getDescriptorUnsigned(const llvm::GlobalVariable *D, unsigned Idx);

/// Field \p Idx read as a descriptor global; null when it is not one.
llvm::GlobalVariable *getDescriptorGlobal(const llvm::GlobalVariable *D,
                                          unsigned Idx);

/// True for the tags of composite types.
bool isCompositeTypeTag(unsigned Tag);

/// True for a descriptor of a local, argument or return variable.
bool isVariableDescriptor(const llvm::GlobalVariable *D);

} // namespace velmor

#endif // VELMOR_ANALYSIS_DEBUGDESCRIPTOR_H
