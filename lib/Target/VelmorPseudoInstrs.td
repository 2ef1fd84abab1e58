//===- VelmorPseudoInstrs.td - Pseudos every target shares -*- tablegen -*-===//
//
// The target-independent pseudo instructions of the system that LLVM 14's
// TargetOpcode list lacks. Every target includes this file inside
// `let Namespace = "<Target>" in { ... }`. TableGen numbers the opcodes per
// target, so shared code recognises them by the kind kept in the top four
// bits of their target flags; a target leaves those bits clear on all of its
// own instructions.
//
//===----------------------------------------------------------------------===//

class VelmorPseudoInstr<int kind, dag ins> : Instruction {
  let OutOperandList = (outs);
  let InOperandList = ins;
  let AsmString = "";
  let isPseudo = 1;
  let Size = 0;
  let mayLoad = 0;
  let mayStore = 0;
  let TSFlags{63-60} = kind;
}

// A label: operand 0 its number, operand 1 its kind; kind 0 is a debug
// label.
let hasSideEffects = 1, isNotDuplicable = 1 in
def LABEL : VelmorPseudoInstr<1, (ins i32imm:$id, i32imm:$kind)>;

// A declared local variable, with the operands of a DBG_VALUE: the address
// of its descriptor global, then pairs of a location and an offset.
let hasSideEffects = 0 in
def DECLARE : VelmorPseudoInstr<2, (ins variable_ops)>;

// Marks a position for a later pass.
let hasSideEffects = 1 in
def PLACE_HOLDER : VelmorPseudoInstr<3, (ins variable_ops)>;

// An instruction that re-selection has replaced and a later pass removes.
let hasSideEffects = 1 in
def INVALIDATED : VelmorPseudoInstr<4, (ins variable_ops)>;
