//===- InstructionFlags.h - Per-instruction marks as metadata ---*- C++ -*-===//
//
// Loads and stores carry the front end's evenaccess and typechanged flags;
// call sites carry the second-inlining mark; an unreachable carries the
// erase mark. Each is an instruction metadata
// attachment "velmor.<flag>" holding an empty node: Instruction::clone and
// inlining copy it, and nothing of ours drops it.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_IR_INSTRUCTIONFLAGS_H
#define VELMOR_IR_INSTRUCTIONFLAGS_H

namespace llvm {
class Instruction;
} // namespace llvm

namespace velmor {

constexpr const char *EvenAccessMDName = "velmor.evenaccess";
constexpr const char *TypeChangedMDName = "velmor.typechanged";
constexpr const char *SecondInliningMDName = "velmor.second_inlining";
constexpr const char *EraseUnreachableMDName = "velmor.erase_unreachable";

/// The evenaccess flag of a load or store.
bool isEvenAccess(const llvm::Instruction &I);
void setEvenAccess(llvm::Instruction &I, bool Value);

/// The typechanged flag of a load or store.
bool isTypeChanged(const llvm::Instruction &I);
void setTypeChanged(llvm::Instruction &I, bool Value);

/// The marks of a load or store that a replacement access may take over.
enum AccessMarks : unsigned {
  MarkAlignment = 1u << 0,
  MarkVolatile = 1u << 1,
  MarkEvenAccess = 1u << 2,
  MarkTypeChanged = 1u << 3,
  MarkAllAccess = MarkAlignment | MarkVolatile | MarkEvenAccess |
                  MarkTypeChanged
};

/// Gives the load or store \p To the marks of the load or store \p From
/// that \p Marks (AccessMarks) selects; its other marks stay as they are.
/// Any other instruction is an internal error.
void copyAccessMarks(const llvm::Instruction &From, llvm::Instruction &To,
                     unsigned Marks);

/// The second-inlining mark of a call or invoke; any other instruction is an
/// internal error.
bool isSecondInliningTarget(const llvm::Instruction &I);
void setIsSecondInliningTarget(llvm::Instruction &I, bool Value);

/// The erase mark of an unreachable: unreachable-block elimination may move
/// it up to the head of the chain of forwarding blocks that leads to it.
/// Any other instruction is an internal error.
bool isEraseMarkedUnreachable(const llvm::Instruction &I);
void setEraseMarkedUnreachable(llvm::Instruction &I, bool Value);

} // namespace velmor

#endif // VELMOR_IR_INSTRUCTIONFLAGS_H
