//===- VektInstrFormats.td - Vekt instruction classes ------*- tablegen -*-===//
//
// The instruction base class with the Vekt target flags, the operand kinds,
// and the tables of immediate and memory operand forms from which the
// instruction families are generated.
//
//===----------------------------------------------------------------------===//

class VektInst<dag outs, dag ins, int size> : Instruction {
  let Namespace = "Vekt";
  let OutOperandList = outs;
  let InOperandList = ins;
  let Size = size;
  let AsmString = "";
  let hasSideEffects = 0;
  let mayLoad = 0;
  let mayStore = 0;

  // The flags the instruction sets can stand for a comparison of its result
  // with zero.
  bit SetsFlagsLikeCmpZero = 0;
  // The instruction writes processor state and must keep its place.
  bit WritesProcessorState = 0;
  // An unmasked indexed vector load or an untyped slide.
  bit VectorIndexedOrSlide = 0;

  let TSFlags{0} = VectorIndexedOrSlide;
  let TSFlags{1} = SetsFlagsLikeCmpZero;
  let TSFlags{2} = WritesProcessorState;
}

// A pseudo instruction: no encoding until it is expanded.
class VektPseudo<dag outs, dag ins> : VektInst<outs, ins, 0> {
  let isPseudo = 1;
}

//===----------------------------------------------------------------------===//
// Operand kinds.
//===----------------------------------------------------------------------===//

class VektImm<ValueType vt> : Operand<vt>;

def u3imm  : VektImm<i32>;
def u4imm  : VektImm<i32>;
def u5imm  : VektImm<i32>;
def s5imm  : VektImm<i32>;
// The element width and group size set by a VSETVL.
def vtypeimm : VektImm<i32>;
def u8imm  : VektImm<i32>;
def s8imm  : VektImm<i32>;
def s16imm : VektImm<i32>;
def s24imm : VektImm<i32>;
def imm32  : VektImm<i32>;
def imm8   : VektImm<i32>;
def imm16  : VektImm<i32>;
def imm64  : VektImm<i64>;
// A double constant, kept as a floating-point operand.
def fpimm64 : VektImm<f64>;

def disp5  : VektImm<i32>;
def disp8  : VektImm<i32>;
def disp16 : VektImm<i32>;
def frameobj : VektImm<i32>;

def brtarget   : Operand<OtherVT>;
def calltarget : Operand<i32>;
def jtindex  : Operand<i32>;
def labeladdr  : Operand<i32>;

//===----------------------------------------------------------------------===//
// Immediate operand forms: the name token, the operand kind and the encoded
// length of the two-operand form "<op> #imm, Rd".
//===----------------------------------------------------------------------===//

class ImmForm<string tok, DAGOperand op, int size> {
  string Tok = tok;
  DAGOperand Op = op;
  int Size = size;
}

def ImmU4  : ImmForm<"U4", u4imm, 2>;
def ImmU8  : ImmForm<"U8", u8imm, 3>;
def ImmS8  : ImmForm<"S8", s8imm, 3>;
def ImmS16 : ImmForm<"S16", s16imm, 4>;
def ImmS24 : ImmForm<"S24", s24imm, 5>;
def ImmI32 : ImmForm<"I32", imm32, 6>;

//===----------------------------------------------------------------------===//
// Memory operand forms: the name token, the operands in assembler order (a
// displacement before its base) and the encoded length of the plain load
// "mov.l <mem>, Rd". Mdf addresses a frame object; frame-index elimination
// turns it into Mr, Md8r or Md16r, so its length is open until then.
//===----------------------------------------------------------------------===//

class MemForm<string tok, list<DAGOperand> ops, list<string> names,
              int size> {
  string Tok = tok;
  list<DAGOperand> Ops = ops;
  list<string> Names = names;
  int Size = size;
}

def MemMr    : MemForm<"Mr", [GPRegs], ["rs"], 2>;
def MemMd5r  : MemForm<"Md5r", [disp5, GPRegs], ["dsp", "rs"], 2>;
def MemMd8r  : MemForm<"Md8r", [disp8, GPRegs], ["dsp", "rs"], 3>;
def MemMd16r : MemForm<"Md16r", [disp16, GPRegs], ["dsp", "rs"], 4>;
def MemMdf   : MemForm<"Mdf", [disp16, frameobj], ["dsp", "fi"], 0>;
def MemMrr   : MemForm<"Mrr", [GPRegs, GPRegs], ["ri", "rb"], 3>;

// The operand dag of memory form M, its operand names prefixed with P so that
// two memory operands of one instruction stay distinct.
class MemOps<MemForm M, string P> {
  dag Ops = !dag(ins, M.Ops, !foreach(N, M.Names, P # N));
}

// The four forms of two-operand arithmetic with a memory source and of the
// bit and store-condition instructions on memory.
defvar ArithMems = [MemMr, MemMd8r, MemMd16r, MemMdf];

// How a memory source of a two-operand arithmetic form is read: signed byte,
// signed word, longword, unsigned byte, unsigned word. Only the longword form
// has the short encoding.
class MemExt<string tok, int extra> {
  string Tok = tok;
  int Extra = extra;
}
def ExtB  : MemExt<"B", 1>;
def ExtW  : MemExt<"W", 1>;
def ExtL  : MemExt<"L", 0>;
def ExtUB : MemExt<"UB", 1>;
def ExtUW : MemExt<"UW", 1>;

defvar AllExts = [ExtB, ExtW, ExtL, ExtUB, ExtUW];

// The fourteen branch and store conditions.
defvar CondCodes = ["EQ", "NE", "GEU", "LTU", "GTU", "LEU", "PZ", "N",
                    "GE", "LT", "GT", "LE", "O", "NO"];
