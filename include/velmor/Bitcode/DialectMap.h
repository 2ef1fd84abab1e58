//===- DialectMap.h - Dialect features and their LLVM 14 forms --*- C++ -*-===//
//
// The one table of the bitcode dialect's features that LLVM 14 lacks or
// spells differently, with the form each takes in memory. The reader maps
// dialect -> LLVM 14, the writer LLVM 14 -> dialect, both through this file.
//
//   dialect feature                 LLVM 14 form
//   ------------------------------  ---------------------------------------
//   load/store evenaccess,          metadata !velmor.evenaccess !{} and
//     typechanged                   !velmor.typechanged !{} on the load/store
//   malloc T, i32 n, align a        %p = call T* @velmor.malloc[.k](i32 n),
//                                   call-site return attribute align(a) when
//                                   a != 0; one helper function per result
//                                   type (the symbol table adds ".k")
//   free T* p                       call void @velmor.free[.k](T* p)
//   unwind                          call void @velmor.unwind() followed by
//                                   unreachable; the unreachable carries the
//                                   debug location and attachments
//   getresult v, i                  extractvalue v, i (the dialect has no
//                                   extractvalue, so every extractvalue is a
//                                   getresult)
//   ret v0, v1, ...  (n > 1)        n insertvalue instructions into undef of
//                                   the return type (indices 0..n-1) right
//                                   before a ret marked !velmor.mrv !{}
//   invoke ... unwind label %u      the same invoke; %u starts (after its
//                                   phis) with a landingpad {i8*, i32}
//                                   cleanup marked !velmor.lpad !{}, and the
//                                   function gets the personality
//                                   @velmor.personality
//   bitcast between pointers of     addrspacecast
//     different address spaces
//   llvm.X whose name LLVM 14       velmor.llvm.X (the name without meaning
//     claims with another type        to LLVM 14); e.g. llvm.memcpy.i32,
//                                     llvm.dbg.declare
//   debug markers llvm.dbg.*        same name (renamed as above when LLVM 14
//     (stoppoint, func.start,         claims it); their readnone/readonly
//     region.start, region.end,       bits become string attributes so that
//     declare)                        LLVM 14 never deletes the calls
//   attribute word bits             LLVM 14's attribute where it means the
//                                   same and is valid at that place, else the
//                                   string attribute "velmor-<name>" (names
//                                   in getAttributeBitName); an alignment
//                                   byte that is no power of two, or not
//                                   valid at that place: "velmor-align"="n"
//   slot 0 of an attribute list     function attributes (noreturn, nounwind,
//                                   readnone, readonly, noinline,
//                                   alwaysinline, naked and this system's
//                                   bits except volatile) + return attributes
//                                   (the rest)
//   16-bit floating point           bfloat, bit patterns kept exactly
//   structure alignment value       identified struct type + side table of
//                                   the IR additions (value 0: no entry)
//   location node (MDLocation)      DILocation whose scope is the dialect's
//                                   node (often a plain tuple: code reading
//                                   locations uses getRawScope())
//   linkage dllimport, dllexport    external linkage with the DLL storage
//                                   class of that name
//   alignment 0 of alloca, load     the data layout's preferred (alloca) or
//     and store                       ABI alignment of the type: LLVM 14 has
//                                     no unaligned form
//
// Helper functions (velmor.malloc*, velmor.free*, velmor.unwind,
// velmor.personality), the synthetic landingpads and the insertvalue chains
// of multi-value returns exist only in memory: the writer gives them no
// number and writes no record for them.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_BITCODE_DIALECTMAP_H
#define VELMOR_BITCODE_DIALECTMAP_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/IR/Attributes.h"
#include "llvm/IR/Instruction.h"
#include <cstdint>
#include <string>
#include <utility>

namespace llvm {
class Function;
class FunctionType;
class Instruction;
class LLVMContext;
class Module;
class Type;
} // namespace llvm

namespace velmor {
namespace dialect {

// Instruction metadata kinds of the mapping.
inline constexpr const char *EvenAccessKind = "velmor.evenaccess";
inline constexpr const char *TypeChangedKind = "velmor.typechanged";
inline constexpr const char *MultiValueRetKind = "velmor.mrv";
inline constexpr const char *SyntheticLandingPadKind = "velmor.lpad";

// Helper functions standing for dialect instructions.
inline constexpr const char *MallocFunctionName = "velmor.malloc";
inline constexpr const char *FreeFunctionName = "velmor.free";
inline constexpr const char *UnwindFunctionName = "velmor.unwind";
inline constexpr const char *PersonalityFunctionName = "velmor.personality";

/// Prefix put before a dialect name "llvm.X" that LLVM 14 claims otherwise.
inline constexpr const char *RenamedIntrinsicPrefix = "velmor.";

/// The access flags of a load or store (bitc::AccessFlags), 0 for any other
/// instruction.
unsigned getAccessFlags(const llvm::Instruction &I);

/// Sets volatile, evenaccess and typechanged of a load or store to
/// \p Flags (bitc::AccessFlags).
void setAccessFlags(llvm::Instruction &I, unsigned Flags);

/// True for velmor.malloc and its numbered copies (velmor.malloc.1, ...).
bool isMallocFunction(const llvm::Function *F);
/// True for velmor.free and its numbered copies.
bool isFreeFunction(const llvm::Function *F);
/// True for the functions that exist only in memory (the helpers above,
/// velmor.unwind and velmor.personality).
bool isDialectHelperFunction(const llvm::Function &F);

/// The LLVM 14 cast of a dialect cast \p Opcode from \p SrcTy to \p DestTy:
/// the dialect's bitcast also changes address spaces, which LLVM 14 does
/// with addrspacecast. The writer writes addrspacecast as bitcast.
llvm::Instruction::CastOps castFromDialect(llvm::Instruction::CastOps Opcode,
                                           llvm::Type *SrcTy,
                                           llvm::Type *DestTy);

/// True when the dialect's \p Name is one of the debug markers.
bool isDebugMarkerName(llvm::StringRef Name);

/// The name under which the dialect's function \p Name of type \p FTy lives
/// in LLVM 14: \p Name itself unless LLVM 14 claims it as an intrinsic of
/// another type or spelling, then RenamedIntrinsicPrefix + Name.
std::string getLLVM14FunctionName(llvm::StringRef Name, llvm::FunctionType *FTy,
                                  llvm::Module &M);

/// The reverse: the dialect's name of an LLVM 14 function name.
llvm::StringRef getDialectFunctionName(llvm::StringRef Name);

/// One slot of a dialect attribute list: (slot index, attribute word).
using AttrSlot = std::pair<unsigned, uint32_t>;

/// The spelling of one attribute bit ("zeroext", ..., "notailcallhazard"),
/// null for reserved bits.
const char *getAttributeBitName(uint32_t Bit);

/// Builds the LLVM 14 attribute list of a function or call site from the
/// dialect's slots. \p ParamTypes are the types of the parameters (of the
/// call's arguments for a call site), \p RetTy the result type. With
/// \p KeepAlive (debug markers) readnone and readonly become string
/// attributes.
llvm::AttributeList
attributesFromDialect(llvm::LLVMContext &Ctx, llvm::ArrayRef<AttrSlot> Slots,
                      llvm::Type *RetTy,
                      llvm::ArrayRef<llvm::Type *> ParamTypes, bool KeepAlive);

/// The reverse: the dialect's slots of \p AL, in ascending slot order,
/// slots with a zero word left out.
llvm::SmallVector<AttrSlot, 4>
attributesToDialect(const llvm::AttributeList &AL);

} // namespace dialect
} // namespace velmor

#endif // VELMOR_BITCODE_DIALECTMAP_H
