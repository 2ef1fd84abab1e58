//===- DialectCodes.h - Constants of the bitcode dialect --------*- C++ -*-===//
//
// Every number of the bitcode dialect's format: block identifiers and their
// abbreviation widths, record codes, the abbreviation numbers the writer
// uses, and the encodings of opcodes, predicates, linkages, visibilities,
// attribute bits and access flags. Reader and writer both use this file.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_BITCODE_DIALECTCODES_H
#define VELMOR_BITCODE_DIALECTCODES_H

#include <cstdint>

namespace velmor {
namespace bitc {

/// The four signature fields: 'B', 'C' (8 bits each), then 0x0, 0xC, 0xE,
/// 0xD (4 bits each); as bytes 0x42 0x43 0xC0 0xDE.
enum : unsigned char {
  SignatureByte0 = 0x42,
  SignatureByte1 = 0x43,
  SignatureByte2 = 0xC0,
  SignatureByte3 = 0xDE
};

/// Abbreviation width of the top level of the stream.
enum : unsigned { TopLevelAbbrevWidth = 2 };

//===----------------------------------------------------------------------===//
// Blocks
//===----------------------------------------------------------------------===//

enum BlockIDs : unsigned {
  BLOCKINFO_BLOCK_ID = 0,
  MODULE_BLOCK_ID = 8,
  PARAMATTR_BLOCK_ID = 9,
  TYPE_BLOCK_ID = 10,
  CONSTANTS_BLOCK_ID = 11,
  FUNCTION_BLOCK_ID = 12,
  TYPE_SYMTAB_BLOCK_ID = 13,
  VALUE_SYMTAB_BLOCK_ID = 14,
  METADATA_BLOCK_ID = 15,
  METADATA_ATTACHMENT_ID = 16
};

/// The abbreviation width the writer opens each block with.
enum BlockAbbrevWidths : unsigned {
  BLOCKINFO_ABBREV_WIDTH = 2,
  MODULE_ABBREV_WIDTH = 3,
  PARAMATTR_ABBREV_WIDTH = 3,
  TYPE_ABBREV_WIDTH = 4,
  CONSTANTS_ABBREV_WIDTH = 4,
  FUNCTION_ABBREV_WIDTH = 4,
  TYPE_SYMTAB_ABBREV_WIDTH = 3,
  VALUE_SYMTAB_ABBREV_WIDTH = 4,
  METADATA_ABBREV_WIDTH = 3,
  METADATA_ATTACHMENT_ABBREV_WIDTH = 3
};

//===----------------------------------------------------------------------===//
// Record codes
//===----------------------------------------------------------------------===//

enum ModuleCodes : unsigned {
  MODULE_CODE_VERSION = 1,     // [version]; never written, 0 is implied
  MODULE_CODE_TRIPLE = 2,      // string
  MODULE_CODE_DATALAYOUT = 3,  // string
  MODULE_CODE_ASM = 4,         // string
  MODULE_CODE_SECTIONNAME = 5, // string
  MODULE_CODE_DEPLIB = 6,      // string
  // [type, constant, initid+1, linkage, align, section(, visibility, tls)]
  MODULE_CODE_GLOBALVAR = 7,
  // [type, cc, isproto, linkage, paramattr, align, section, visibility, gc]
  MODULE_CODE_FUNCTION = 8,
  MODULE_CODE_ALIAS = 9,     // [type, aliasee, linkage, visibility]
  MODULE_CODE_PURGEVALS = 10, // [number of module values kept]
  MODULE_CODE_GCNAME = 11     // string
};

/// Operand counts of the module records that have a fixed shape.
enum : unsigned {
  GLOBALVAR_SHORT_OPS = 6,
  GLOBALVAR_LONG_OPS = 8,
  FUNCTION_RECORD_OPS = 9,
  ALIAS_RECORD_OPS = 4
};

enum ParamAttrCodes : unsigned {
  PARAMATTR_CODE_ENTRY = 1 // [slot index, attribute bits]...
};

enum TypeCodes : unsigned {
  TYPE_CODE_NUMENTRY = 1,  // [number of types]
  TYPE_CODE_VOID = 2,
  TYPE_CODE_FLOAT = 3,
  TYPE_CODE_DOUBLE = 4,
  TYPE_CODE_LABEL = 5,
  TYPE_CODE_OPAQUE = 6,
  TYPE_CODE_INTEGER = 7,   // [bit width]
  TYPE_CODE_POINTER = 8,   // [pointee type, address space]
  TYPE_CODE_FUNCTION = 9,  // [vararg, 0, result type, parameter types...]
  TYPE_CODE_STRUCT = 10,   // [packed, alignment value, field types...]
  TYPE_CODE_ARRAY = 11,    // [element count, element type]
  TYPE_CODE_VECTOR = 12,   // [element count, element type]
  TYPE_CODE_X86_FP80 = 13,
  TYPE_CODE_FP128 = 14,
  TYPE_CODE_PPC_FP128 = 15,
  TYPE_CODE_BFLOAT = 16    // the 16-bit floating-point type
};

/// Width of the structure alignment field in the structure abbreviation;
/// values 0 to 15 can be written.
enum : unsigned { StructAlignmentBits = 4, MaxStructAlignmentValue = 15 };

enum ConstantsCodes : unsigned {
  CST_CODE_SETTYPE = 1,        // [type number]
  CST_CODE_NULL = 2,
  CST_CODE_UNDEF = 3,
  CST_CODE_INTEGER = 4,        // [signed value]
  CST_CODE_WIDE_INTEGER = 5,   // [signed words...]
  CST_CODE_FLOAT = 6,          // [bit pattern...]
  CST_CODE_AGGREGATE = 7,      // [value numbers...]
  CST_CODE_STRING = 8,         // [bytes...]
  CST_CODE_CSTRING = 9,        // [bytes...] without the final zero
  CST_CODE_CE_BINOP = 10,      // [opcode, lhs, rhs(, flags)]
  CST_CODE_CE_CAST = 11,       // [cast opcode, operand type, operand]
  CST_CODE_CE_GEP = 12,        // [type, value]...
  CST_CODE_CE_SELECT = 13,     // [cond, true value, false value]
  CST_CODE_CE_EXTRACTELT = 14, // [vector type, vector, index]
  CST_CODE_CE_INSERTELT = 15,  // [vector, element, index]
  CST_CODE_CE_SHUFFLEVEC = 16, // [vector, vector, mask]
  CST_CODE_CE_CMP = 17,        // [operand type, lhs, rhs, predicate]
  CST_CODE_INLINEASM = 18,     // [sideeffect, asmlen, bytes, cstrlen, bytes]
  CST_CODE_CE_INBOUNDS_GEP = 20
};

enum FunctionCodes : unsigned {
  FUNC_CODE_DECLAREBLOCKS = 1,  // [number of blocks]
  FUNC_CODE_INST_BINOP = 2,     // [vt lhs, rhs, opcode(, flags)]
  FUNC_CODE_INST_CAST = 3,      // [vt operand, destination type, opcode]
  FUNC_CODE_INST_GEP = 4,       // [vt operands...]
  FUNC_CODE_INST_SELECT = 5,    // [vt true value, false value, cond]
  FUNC_CODE_INST_EXTRACTELT = 6, // [vt vector, index]
  FUNC_CODE_INST_INSERTELT = 7, // [vt vector, element, index]
  FUNC_CODE_INST_SHUFFLEVEC = 8, // [vt vector, vector, mask]
  FUNC_CODE_INST_CMP = 9,       // [vt lhs, rhs, predicate]
  FUNC_CODE_INST_RET = 10,      // [] or [vt value...]
  FUNC_CODE_INST_BR = 11,       // [bb] or [true bb, false bb, cond]
  FUNC_CODE_INST_SWITCH = 12,   // [type, cond, default bb, (value, bb)...]
  // [attrs, cc, normal bb, unwind bb, vt callee, args...]
  FUNC_CODE_INST_INVOKE = 13,
  FUNC_CODE_INST_UNWIND = 14,      // []
  FUNC_CODE_INST_UNREACHABLE = 15, // []
  FUNC_CODE_INST_PHI = 16,         // [type, (value, bb)...]
  FUNC_CODE_INST_MALLOC = 17,      // [result type, count, align]
  FUNC_CODE_INST_FREE = 18,        // [vt pointer]
  FUNC_CODE_INST_ALLOCA = 19,      // [result type, count, align]
  // [ptr, align, volatile, evenaccess, typechanged] or
  // [ptr, ptr type, align, access flags]
  FUNC_CODE_INST_LOAD = 20,
  FUNC_CODE_INST_STORE_OLD = 21,   // never written
  FUNC_CODE_INST_CALL = 22,        // [attrs, cc<<1|tail, vt callee, args...]
  FUNC_CODE_INST_VAARG = 23,       // [list type, list, result type]
  FUNC_CODE_INST_STORE = 24,       // [vt ptr, value, align, access flags]
  FUNC_CODE_INST_GETRESULT = 25,   // [vt value, index]
  FUNC_CODE_INST_INBOUNDS_GEP = 30,
  FUNC_CODE_INST_FREEZE = 31,      // [vt value]
  FUNC_CODE_DEBUG_LOC_AGAIN = 33,  // []
  FUNC_CODE_DEBUG_LOC = 35         // [line, column, scope, inlined-at+1]
};

enum ValueSymtabCodes : unsigned {
  VST_CODE_ENTRY = 1,  // [value number, name bytes...]
  VST_CODE_BBENTRY = 2 // [block index, name bytes...]
};

enum TypeSymtabCodes : unsigned {
  TST_CODE_ENTRY = 1 // [type number, name bytes...]
};

enum MetadataCodes : unsigned {
  METADATA_STRING = 1,        // [bytes...]
  METADATA_VALUE = 2,         // [type number, value number]
  METADATA_NODE = 3,          // [metadata number+1 or 0...]
  METADATA_NAME = 4,          // [bytes...]
  METADATA_DISTINCT_NODE = 5, // [metadata number+1 or 0...]
  METADATA_KIND = 6,          // [kind id, name bytes...]
  METADATA_LOCATION = 7,      // [distinct, line, col, scope, inlined-at+1]
  METADATA_NAMED_NODE = 10,   // [metadata number...]
  METADATA_ATTACHMENT = 11    // [instruction number, (kind, metadata)...]
};

//===----------------------------------------------------------------------===//
// Abbreviation numbers
//===----------------------------------------------------------------------===//

/// Application abbreviations start here in every block.
enum : unsigned { FIRST_APPLICATION_ABBREV = 4 };

/// Registered by the BLOCKINFO block for VALUE_SYMTAB blocks.
enum ValueSymtabAbbrevs : unsigned {
  VST_ENTRY_8_ABBREV = 4,   // fixed 3 code; VBR8; array of fixed 8
  VST_ENTRY_7_ABBREV = 5,   // literal 1; VBR8; array of fixed 7
  VST_ENTRY_6_ABBREV = 6,   // literal 1; VBR8; array of char6
  VST_BBENTRY_6_ABBREV = 7  // literal 2; VBR8; array of char6
};

/// Registered by the BLOCKINFO block for CONSTANTS blocks, then defined
/// inside the module-level CONSTANTS block only.
enum ConstantsAbbrevs : unsigned {
  CONSTANTS_SETTYPE_ABBREV = 4,  // literal 1; fixed W
  CONSTANTS_INTEGER_ABBREV = 5,  // literal 4; VBR8
  CONSTANTS_CE_CAST_ABBREV = 6,  // literal 11; fixed 4; fixed W; VBR8
  CONSTANTS_NULL_ABBREV = 7,     // literal 2 (never used)
  CONSTANTS_AGGREGATE_ABBREV = 8, // literal 7; array of fixed B(L)
  CONSTANTS_STRING_ABBREV = 9,    // literal 8; array of fixed 8
  CONSTANTS_CSTRING_7_ABBREV = 10, // literal 9; array of fixed 7
  CONSTANTS_CSTRING_6_ABBREV = 11  // literal 9; array of char6
};

/// Registered by the BLOCKINFO block for FUNCTION blocks.
enum FunctionAbbrevs : unsigned {
  FUNCTION_INST_LOAD_ABBREV = 4,        // literal 20; VBR6; VBR4; 3 x fixed 1
  FUNCTION_INST_BINOP_ABBREV = 5,       // literal 2; VBR6; VBR6; fixed 4
  FUNCTION_INST_BINOP_FLAGS_ABBREV = 6, // ... ; fixed 7
  FUNCTION_INST_CAST_ABBREV = 7,        // literal 3; VBR6; fixed W; fixed 4
  FUNCTION_INST_RET_VOID_ABBREV = 8,    // literal 10
  FUNCTION_INST_RET_VAL_ABBREV = 9,     // literal 10; VBR6
  FUNCTION_INST_UNREACHABLE_ABBREV = 10 // literal 15
};

/// Defined inside the TYPE block.
enum TypeAbbrevs : unsigned {
  TYPE_POINTER_ABBREV = 4,  // literal 8; fixed W; literal 0
  TYPE_FUNCTION_ABBREV = 5, // literal 9; fixed 1; literal 0; array fixed W
  TYPE_STRUCT_ABBREV = 6,   // literal 10; fixed 1; (fixed 4;) array fixed W
  TYPE_ARRAY_ABBREV = 7     // literal 11; VBR8; fixed W
};

/// Defined inside the TYPE_SYMTAB block.
enum TypeSymtabAbbrevs : unsigned {
  TST_ENTRY_7_ABBREV = 4 // literal 1; fixed B(number of types); array fixed 7
};

/// The first abbreviation defined in the module block (GLOBALVAR), and the
/// first one a METADATA block defines (string, location, name in that order,
/// each only when needed).
enum : unsigned { MODULE_GLOBALVAR_ABBREV = 4, METADATA_FIRST_ABBREV = 4 };

//===----------------------------------------------------------------------===//
// Encodings
//===----------------------------------------------------------------------===//

enum BinaryOpcodes : unsigned {
  BINOP_ADD = 0,
  BINOP_SUB = 1,
  BINOP_MUL = 2,
  BINOP_UDIV = 3,
  BINOP_SDIV = 4, // also fdiv
  BINOP_UREM = 5,
  BINOP_SREM = 6, // also frem
  BINOP_SHL = 7,
  BINOP_LSHR = 8,
  BINOP_ASHR = 9,
  BINOP_AND = 10,
  BINOP_OR = 11,
  BINOP_XOR = 12
};

/// Bit positions of the operation flags: add, sub and mul carry the wrap
/// bits, sdiv the exact bit.
enum OperationFlags : unsigned {
  OBO_NO_UNSIGNED_WRAP = 0,
  OBO_NO_SIGNED_WRAP = 1,
  SDIV_EXACT = 0
};

enum CastOpcodes : unsigned {
  CAST_TRUNC = 0,
  CAST_ZEXT = 1,
  CAST_SEXT = 2,
  CAST_FPTOUI = 3,
  CAST_FPTOSI = 4,
  CAST_UITOFP = 5,
  CAST_SITOFP = 6,
  CAST_FPTRUNC = 7,
  CAST_FPEXT = 8,
  CAST_PTRTOINT = 9,
  CAST_INTTOPTR = 10,
  CAST_BITCAST = 11
};

/// Comparison predicates, written as their number.
enum Predicates : unsigned {
  FCMP_FALSE = 0, FCMP_OEQ = 1, FCMP_OGT = 2, FCMP_OGE = 3, FCMP_OLT = 4,
  FCMP_OLE = 5, FCMP_ONE = 6, FCMP_ORD = 7, FCMP_UNO = 8, FCMP_UEQ = 9,
  FCMP_UGT = 10, FCMP_UGE = 11, FCMP_ULT = 12, FCMP_ULE = 13, FCMP_UNE = 14,
  FCMP_TRUE = 15,
  ICMP_EQ = 32, ICMP_NE = 33, ICMP_UGT = 34, ICMP_UGE = 35, ICMP_ULT = 36,
  ICMP_ULE = 37, ICMP_SGT = 38, ICMP_SGE = 39, ICMP_SLT = 40, ICMP_SLE = 41
};

enum LinkageCodes : unsigned {
  LINKAGE_EXTERNAL = 0, // also a function whose body is not read yet
  LINKAGE_WEAK = 1,
  LINKAGE_APPENDING = 2,
  LINKAGE_INTERNAL = 3,
  LINKAGE_LINKONCE = 4,
  LINKAGE_DLLIMPORT = 5,
  LINKAGE_DLLEXPORT = 6,
  LINKAGE_EXTERN_WEAK = 7
};

enum VisibilityCodes : unsigned {
  VISIBILITY_DEFAULT = 0,
  VISIBILITY_HIDDEN = 1,
  VISIBILITY_PROTECTED = 2
};

/// The 32-bit attribute word of a PARAMATTR slot.
enum AttributeBits : uint32_t {
  ATTR_ZEXT = 1u << 0,
  ATTR_SEXT = 1u << 1,
  ATTR_NORETURN = 1u << 2,
  ATTR_INREG = 1u << 3,
  ATTR_SRET = 1u << 4,
  ATTR_NOUNWIND = 1u << 5,
  ATTR_NOALIAS = 1u << 6,
  ATTR_BYVAL = 1u << 7,
  ATTR_NEST = 1u << 8,
  ATTR_READNONE = 1u << 9,
  ATTR_READONLY = 1u << 10,
  ATTR_NOINLINE = 1u << 11,
  ATTR_ALWAYSINLINE = 1u << 12,
  ATTR_INLINEASM = 1u << 13,
  ATTR_NOUNIONREF = 1u << 14,
  ATTR_SUPPRESSBODY = 1u << 15,
  ATTR_VOLATILE = 1u << 16,
  ATTR_PAGENO = 1u << 17,
  ATTR_NO_TAILCALL_HAZARD = 1u << 18, // no printed form
  ATTR_NAKED = 1u << 19,
  ATTR_HASTRY = 1u << 20,
  ATTR_RESERVED_MASK = 0x00E00000u,   // bits 21 to 23
  ATTR_ALIGNMENT_MASK = 0xFF000000u   // alignment in bytes, 0 for none
};
enum : unsigned { ATTR_ALIGNMENT_SHIFT = 24 };

/// Access flags of loads and stores (one operand, or three 1-bit fields in
/// the LOAD abbreviation).
enum AccessFlags : unsigned {
  ACCESS_VOLATILE = 1u << 0,
  ACCESS_EVENACCESS = 1u << 1,
  ACCESS_TYPECHANGED = 1u << 2
};

/// The metadata kinds every context holds, with ids 0 to NumFixedMDKinds-1
/// in this order; further kinds follow in registration order.
enum : unsigned { NumFixedMDKinds = 19 };
inline constexpr const char *FixedMDKindNames[NumFixedMDKinds] = {
    "dbg",
    "tbaa",
    "prof",
    "fpmath",
    "range",
    "tbaa.struct",
    "invariant.load",
    "alias.scope",
    "noalias",
    "nontemporal",
    "llvm.mem.parallel_loop_access",
    "nonnull",
    "dereferenceable",
    "dereferenceable_or_null",
    "make.implicit",
    "unpredictable",
    "invariant.group",
    "align",
    "llvm.loop"};

} // namespace bitc
} // namespace velmor

#endif // VELMOR_BITCODE_DIALECTCODES_H
