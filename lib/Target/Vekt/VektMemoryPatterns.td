//===- VektMemoryPatterns.td - Vekt memory-operand patterns -*- tablegen -*-===//
//
// Loads, stores and the instructions that read or write memory as an
// operand: arithmetic with a memory source, immediates and condition results
// stored to memory, memory-to-memory moves, bit operations on a byte in
// memory and the post-increment store; and the conditional stores of a
// value into a register, STZ and STNZ.
//
// An address is tried in the order frame object (Mdf), base plus 8-bit
// displacement (Md8r), base plus index (Mrr), base plus 16-bit displacement
// (Md16r) and register indirect (Mr); the complexities of the address
// patterns give that order.
//
//===----------------------------------------------------------------------===//

//===----------------------------------------------------------------------===//
// Address forms and operand filters.
//===----------------------------------------------------------------------===//

// Loads are folded into arithmetic and memory is copied to memory only when
// optimising for size.
def OptForSize : Predicate<"velmor::OptimizeForSize">;

// The address forms. A form of two machine operands is accepted as the
// address value, and transforms of that value make the operands.
def StackObjectAddr : ComplexPattern<i32, 1, "SelectStackObjectAddress", [],
                                     [], 50>;
def stack_disp : SDNodeXForm<add, [{
  SDValue Disp, Frame;
  SelectStackObjectOperand(SDValue(N, 0), Disp, Frame);
  return Disp;
}]>;
def stack_frame : SDNodeXForm<add, [{
  SDValue Disp, Frame;
  SelectStackObjectOperand(SDValue(N, 0), Disp, Frame);
  return Frame;
}]>;

// Any address used as a register: the destination of a move or the byte of a
// bit operation.
def AnyValue : ComplexPattern<i32, 1, "SelectAnyValue", [], [], 0>;

foreach S = [0, 1, 2] in {
  // A base register plus an unsigned 8-bit or 16-bit displacement counted in
  // units of 2^S bytes: a register plus a constant, or a global or constant
  // address relative to the register that holds its area's top or the base
  // address. The transforms make the displacement and the base.
  def Md8rAddr#S : ComplexPattern<i32, 1, "SelectMd8rAddress<" # S # ">", [],
                                  [], 40>;
  def Md16rAddr#S : ComplexPattern<i32, 1, "SelectMd16rAddress<" # S # ">",
                                   [], [], 20>;
  foreach B = [8, 16] in {
    def md#B#r_disp#S : SDNodeXForm<add, "return getDisplacementAddressPart("
                                         "SDValue(N, 0), " # B # ", " # S #
                                         ", 0);">;
    def md#B#r_base#S : SDNodeXForm<add, "return getDisplacementAddressPart("
                                         "SDValue(N, 0), " # B # ", " # S #
                                         ", 1);">;
  }
  // A base plus an index scaled by 2^S.
  def MrrAddr#S : ComplexPattern<i32, 1, "SelectIndexedAddress<" # S # ">",
                                 [], [], 30>;
  def index_part#S : SDNodeXForm<add, "return getIndexedAddressPart("
                                      "SDValue(N, 0), " # S # ", 0);">;
  def base_part#S : SDNodeXForm<add, "return getIndexedAddressPart("
                                     "SDValue(N, 0), " # S # ", 1);">;
  // A register that holds the address of a folded load, when the indexed
  // form of the same scale does not take it.
  def MrFold#S : ComplexPattern<i32, 1, "SelectNotIndexedAddress<" # S # ">",
                                [], [], 2>;
}

// One address form named $N: its name token, the pattern that accepts the
// address and the machine operands made from it.
class AddrForm<string tok, ComplexPattern addr, string n, dag ops> {
  string Tok = tok;
  ComplexPattern Addr = addr;
  string Name = n;
  dag Ops = ops;
}
def Unnamed {
  list<string> One = [?];
  list<string> Two = [?, ?];
}
class TwoPartForm<string tok, ComplexPattern addr, SDNodeXForm first,
                  SDNodeXForm second, string n>
    : AddrForm<tok, addr, n,
               !dag(ops, [!dag(i32, [!dag(first, [addr], [n])], Unnamed.One),
                          !dag(i32, [!dag(second, [addr], [n])], Unnamed.One)],
                    Unnamed.Two)>;
class OnePartForm<string tok, ComplexPattern addr, string n>
    : AddrForm<tok, addr, n, !dag(ops, [addr], [n])>;

class MdfForm<string n>
    : TwoPartForm<"Mdf", StackObjectAddr, stack_disp, stack_frame, n>;
class Md8rForm<int s, string n>
    : TwoPartForm<"Md8r", !cast<ComplexPattern>("Md8rAddr" # s),
                  !cast<SDNodeXForm>("md8r_disp" # s),
                  !cast<SDNodeXForm>("md8r_base" # s), n>;
class Md16rForm<int s, string n>
    : TwoPartForm<"Md16r", !cast<ComplexPattern>("Md16rAddr" # s),
                  !cast<SDNodeXForm>("md16r_disp" # s),
                  !cast<SDNodeXForm>("md16r_base" # s), n>;
class MrrForm<int s, string n>
    : TwoPartForm<"Mrr", !cast<ComplexPattern>("MrrAddr" # s),
                  !cast<SDNodeXForm>("index_part" # s),
                  !cast<SDNodeXForm>("base_part" # s), n>;

// The forms of a plain access of scale S, in the order tried.
class AccessForms<int s, string n> {
  list<AddrForm> Forms = [MdfForm<n>, Md8rForm<s, n>, MrrForm<s, n>,
                          Md16rForm<s, n>, OnePartForm<"Mr", AnyValue, n>];
}
// The forms of a folded load or of the memory operand of a store of scale S
// that has no indexed form; \p mr is the pattern of the register form.
class FoldForms<int s, string n, ComplexPattern mr> {
  list<AddrForm> Forms = [MdfForm<n>, Md8rForm<s, n>, Md16rForm<s, n>,
                          OnePartForm<"Mr", mr, n>];
}

// The instruction \p inst with the address operands of \p f between the
// operands \p pre and \p post.
class WithAddr<string inst, dag pre, AddrForm f, dag post> {
  dag Out = !setdagop(!con(pre, f.Ops, post), !cast<Instruction>(inst));
}

// The register operand beside a folded load: not a constant, which takes an
// immediate form instead; for the unsigned byte forms a constant from 128 to
// 255 (and for xor, min and max also 0 to 15) under size optimisation.
def NonConstant : ComplexPattern<i32, 1, "SelectNonConstant", [], [], 1>;
// Any value but the constant 0.
def NonZero : ComplexPattern<i32, 1, "SelectNonZero", [], [], 1>;
def Uimm8OrNonConstant : ComplexPattern<i32, 1, "SelectUimm8OrNonConstant",
                                        [], [], 1>;
def Uimm4OrUimm8OrNonConstant
    : ComplexPattern<i32, 1, "SelectUimm4OrUimm8OrNonConstant", [], [], 1>;

// A bit number known to be below 8.
def Lowest3BitsMask : ComplexPattern<i32, 1, "SelectLowest3BitsMask", [], [],
                                     1>;

//===----------------------------------------------------------------------===//
// Load and store kinds.
//===----------------------------------------------------------------------===//

def zextOrExtLoadi8 : PatFrags<(ops node:$p),
                               [(zextloadi8 node:$p), (extloadi8 node:$p)]>;
def sextOrExtLoadi16 : PatFrags<(ops node:$p),
                                [(sextloadi16 node:$p), (extloadi16 node:$p)]>;

// Any load of a byte or of a word, extended or not.
def anyExtLoadi8 : PatFrag<(ops node:$p), (unindexedload node:$p), [{
  return cast<LoadSDNode>(N)->getMemoryVT() == MVT::i8;
}]>;
def anyExtLoadi16 : PatFrag<(ops node:$p), (unindexedload node:$p), [{
  return cast<LoadSDNode>(N)->getMemoryVT() == MVT::i16;
}]>;
def nonvolatileanyextloadi8 : PatFrag<(ops node:$p), (anyExtLoadi8 node:$p), [{
  return !cast<LoadSDNode>(N)->isVolatile();
}]>;

// A store into which a load is folded: its input chain must be the load or
// reach the function's entry through single chains.
class FoldingStore<PatFrags st> : PatFrag<(ops node:$v, node:$p),
                                          (st node:$v, node:$p), [{
  return isChainCompatibleFold(N);
}]>;
def foldtruncstorei8 : FoldingStore<truncstorei8>;
def foldtruncstorei16 : FoldingStore<truncstorei16>;
def foldstore : FoldingStore<store>;
def nonvolatiletruncstorei8 : PatFrag<(ops node:$v, node:$p),
                                      (foldtruncstorei8 node:$v, node:$p), [{
  return !cast<StoreSDNode>(N)->isVolatile();
}]>;

// A store whose input chain is not the start of a call sequence.
class NotInCallSequence<PatFrags st> : PatFrag<(ops node:$v, node:$p),
                                               (st node:$v, node:$p), [{
  return N->getOperand(0).getOpcode() != ISD::CALLSEQ_START;
}]>;

//===----------------------------------------------------------------------===//
// Loads.
//===----------------------------------------------------------------------===//

// One kind of load: its fragment, its instruction prefix and the scale of
// its displacements.
class VektLoadKind<PatFrags frag, string prefix, string tok, int shift> {
  PatFrags Frag = frag;
  string Prefix = prefix;
  string Tok = tok;
  int Shift = shift;
}
def LdB  : VektLoadKind<sextloadi8, "MOV_B", "B", 0>;
def LdW  : VektLoadKind<sextOrExtLoadi16, "MOV_W", "W", 1>;
def LdL  : VektLoadKind<load, "MOV_L", "L", 2>;
def LdUB : VektLoadKind<zextOrExtLoadi8, "MOVU_B", "UB", 0>;
def LdUW : VektLoadKind<zextloadi16, "MOVU_W", "UW", 1>;
defvar LoadKinds = [LdB, LdW, LdL, LdUB, LdUW];

multiclass VektLoadPats<ValueType vt, VektLoadKind K> {
  foreach F = AccessForms<K.Shift, "m">.Forms in
    def : Pat<(vt (K.Frag F.Addr:$m)),
              WithAddr<K.Prefix # "_" # F.Tok # "_R", (ops), F, (ops)>.Out>;
}

foreach K = LoadKinds in
  defm : VektLoadPats<i32, K>;
// Single precision moves like a longword.
defm : VektLoadPats<f32, LdL>;

//===----------------------------------------------------------------------===//
// Arithmetic with a memory source: op <mem>.<kind>, Rd. Commutative nodes
// also fold their first operand (TableGen adds the commuted patterns).
//===----------------------------------------------------------------------===//

multiclass MemSourceForms<SDNode node, string op, VektLoadKind K,
                          ComplexPattern other, ComplexPattern mrOther> {
  defvar Mr = !cast<ComplexPattern>("MrFold" # K.Shift);
  foreach F = FoldForms<K.Shift, "m", Mr>.Forms in {
    defvar A = !if(!eq(F.Tok, "Mr"), mrOther, other);
    def : Pat<(node A:$a, (i32 (K.Frag F.Addr:$m))),
              WithAddr<op # "_" # F.Tok # K.Tok # "_R", (ops), F,
                       (ops A:$a)>.Out>;
  }
}

// All five kinds: for a commutative node the unsigned byte takes the filter
// \p ub for the other operand and the rest any non-constant; a node that
// does not commute folds its second operand only, beside any value \p ub,
// and in the register-indirect form beside \p mr.
multiclass MemSourcePats<SDNode node, string op, ComplexPattern ub,
                         bit commutes = 1, ComplexPattern mr = ub> {
  foreach K = LoadKinds in {
    defvar Other = !if(!and(commutes, !ne(K.Tok, "UB")), NonConstant, ub);
    defm : MemSourceForms<node, op, K, Other, !if(commutes, Other, mr)>;
  }
}

let Predicates = [OptForSize], AddedComplexity = 20 in {
  defm : MemSourcePats<add, "ADD", Uimm8OrNonConstant>;
  defm : MemSourcePats<and, "AND", Uimm8OrNonConstant>;
  defm : MemSourcePats<or, "OR", Uimm8OrNonConstant>;
  defm : MemSourcePats<mul, "MUL", Uimm8OrNonConstant>;
  defm : MemSourcePats<xor, "XOR", Uimm4OrUimm8OrNonConstant>;
  defm : MemSourcePats<smin, "MIN", Uimm4OrUimm8OrNonConstant>;
  defm : MemSourcePats<smax, "MAX", Uimm4OrUimm8OrNonConstant>;
  // A subtraction from 0 is a negation, unless the load has a displacement
  // form.
  defm : MemSourcePats<sub, "SUB", AnyValue, 0, NonZero>;
  defm : MemSourcePats<sdiv, "DIV", AnyValue, 0>;
  defm : MemSourcePats<udiv, "DIVU", AnyValue, 0>;
  // The high words of a 64-bit addition or subtraction: longwords only.
  defm : MemSourceForms<adde, "ADC", LdL, NonConstant, NonConstant>;
  defm : MemSourceForms<sube, "SBB", LdL, AnyValue, AnyValue>;
}

//===----------------------------------------------------------------------===//
// Stores of registers and immediates.
//===----------------------------------------------------------------------===//

// One size of store: its fragment, the instruction prefix and the scale.
class VektStoreKind<PatFrags frag, string prefix, string size, int shift> {
  PatFrags Frag = frag;
  string Prefix = prefix;
  string Size = size;
  int Shift = shift;
}
def StB : VektStoreKind<truncstorei8, "MOV_B", "B", 0>;
def StW : VektStoreKind<truncstorei16, "MOV_W", "W", 1>;
def StL : VektStoreKind<store, "MOV_L", "L", 2>;

multiclass VektStorePats<ValueType vt, VektStoreKind K> {
  foreach F = AccessForms<K.Shift, "m">.Forms in
    def : Pat<(K.Frag (vt GPRegs:$v), F.Addr:$m),
              WithAddr<K.Prefix # "_R_" # F.Tok, (ops GPRegs:$v), F,
                       (ops)>.Out>;
}

defm : VektStorePats<i32, StB>;
defm : VektStorePats<i32, StW>;
defm : VektStorePats<i32, StL>;
defm : VektStorePats<f32, StL>;

// Immediates of stores: a byte takes any 8-bit value, a word any 16-bit
// value, signed or unsigned.
def imm8leaf : ImmLeaf<i32, [{ return Imm >= -128 && Imm <= 255; }]>;
def imm16leaf : ImmLeaf<i32, [{ return Imm >= -32768 && Imm <= 65535; }]>;

// One immediate form of a store: the leaf, its name token and its priority
// (the shorter encoding first).
class StoreImm<VektStoreKind k, ImmLeaf leaf, string tok, int cx> {
  VektStoreKind Kind = k;
  ImmLeaf Leaf = leaf;
  string Tok = tok;
  int Complexity = cx;
}
defvar StoreImms = [StoreImm<StB, imm8leaf, "I8", 4>,
                    StoreImm<StW, simm8, "S8", 4>,
                    StoreImm<StW, imm16leaf, "I16", 3>,
                    StoreImm<StL, simm8, "S8", 4>,
                    StoreImm<StL, simm16, "S16", 3>,
                    StoreImm<StL, simm24, "S24", 2>,
                    StoreImm<StL, anyimm, "I32", 1>];

foreach I = StoreImms in
  foreach F = FoldForms<I.Kind.Shift, "m", AnyValue>.Forms in
    let AddedComplexity = !add(100, I.Complexity) in
    def : Pat<(I.Kind.Frag (i32 I.Leaf:$c), F.Addr:$m),
              WithAddr<I.Kind.Prefix # "_" # I.Tok # "_" # F.Tok,
                       (ops imm:$c), F, (ops)>.Out>;

//===----------------------------------------------------------------------===//
// Condition results stored to memory: SC<cc>.<size> <mem>, with the flags
// copied into FLAGS.
//===----------------------------------------------------------------------===//

foreach C = VektConds in
  foreach K = [StB, StW, StL] in
    foreach F = FoldForms<K.Shift, "m", AnyValue>.Forms in
      let AddedComplexity = 150 in
      def : Pat<(NotInCallSequence<K.Frag> (VektSCCnd (i32 C.Value), FLAGS),
                                           F.Addr:$m),
                WithAddr<"SC" # C.Name # "_" # K.Size # "_" # F.Tok, (ops), F,
                         (ops)>.Out>;

//===----------------------------------------------------------------------===//
// Memory to memory: MOV.<size> <mem>, <mem>, when optimising for size.
//===----------------------------------------------------------------------===//

// One size of move: the store and load kinds, the value type and the scale.
class MemMove<PatFrags st, PatFrags ld, ValueType vt, string size, int shift> {
  PatFrags St = st;
  PatFrags Ld = ld;
  ValueType VT = vt;
  string Size = size;
  int Shift = shift;
}
defvar MemMoves = [MemMove<foldtruncstorei8, anyExtLoadi8, i32, "B", 0>,
                   MemMove<foldtruncstorei16, anyExtLoadi16, i32, "W", 1>,
                   MemMove<foldstore, load, i32, "L", 2>,
                   MemMove<foldstore, load, f32, "L", 2>];

let Predicates = [OptForSize], AddedComplexity = 120 in
foreach M = MemMoves in
  foreach S = FoldForms<M.Shift, "s",
                        !cast<ComplexPattern>("MrFold" # M.Shift)>.Forms in
    foreach D = FoldForms<M.Shift, "d", AnyValue>.Forms in
      def : Pat<(M.St (M.VT (M.Ld S.Addr:$s)), D.Addr:$d),
                WithAddr<"MOV_" # M.Size # "_" # S.Tok # "_" # D.Tok,
                         S.Ops, D, (ops)>.Out>;

//===----------------------------------------------------------------------===//
// Bit operations on a byte in memory: clear, invert or set the bit given by
// a register or a one-bit mask, or write it from a condition. The load and
// the store use the same address value.
//===----------------------------------------------------------------------===//

// A byte mask with exactly one bit clear, or exactly one bit set; the bit
// number is the operand.
def mask1clear : PatLeaf<(imm), [{
  uint64_t V = N->getZExtValue();
  return V <= 255 && llvm::countPopulation(V ^ 0xFF) == 1;
}]>;
def mask1set : PatLeaf<(imm), [{
  uint64_t V = N->getZExtValue();
  return V <= 255 && llvm::countPopulation(V) == 1;
}]>;
def mask1clear_bit : SDNodeXForm<imm, [{
  return CurDAG->getTargetConstant(
      llvm::countTrailingOnes(uint32_t(N->getZExtValue())), SDLoc(N), MVT::i32);
}]>;
def mask1set_bit : SDNodeXForm<imm, [{
  return CurDAG->getTargetConstant(
      llvm::countTrailingZeros(uint32_t(N->getZExtValue())), SDLoc(N),
      MVT::i32);
}]>;

// A condition's bit number: 0 to 7.
def uimm3t : TImmLeaf<i32, [{ return uint64_t(Imm) <= 7; }]>;

def bitmask : PatFrag<(ops node:$b), (shl (i32 1), node:$b)>;

let AddedComplexity = 200 in
foreach F = FoldForms<0, "a", AnyValue>.Forms in {
  defvar X = !dag(nonvolatileanyextloadi8, [F.Addr], ["a"]);
  defvar St = nonvolatiletruncstorei8;
  defvar B = "B";
  def : Pat<(St (and X, (not (bitmask Lowest3BitsMask:$b))), F.Addr:$a),
            WithAddr<"BCLR_R_" # F.Tok # B, (ops Lowest3BitsMask:$b), F,
                     (ops)>.Out>;
  // ~(1 << b) as the combiner leaves it.
  def : Pat<(St (and X, (rotl (i32 -2), Lowest3BitsMask:$b)), F.Addr:$a),
            WithAddr<"BCLR_R_" # F.Tok # B, (ops Lowest3BitsMask:$b), F,
                     (ops)>.Out>;
  def : Pat<(St (or X, (bitmask Lowest3BitsMask:$b)), F.Addr:$a),
            WithAddr<"BSET_R_" # F.Tok # B, (ops Lowest3BitsMask:$b), F,
                     (ops)>.Out>;
  def : Pat<(St (xor X, (bitmask Lowest3BitsMask:$b)), F.Addr:$a),
            WithAddr<"BNOT_R_" # F.Tok # B, (ops Lowest3BitsMask:$b), F,
                     (ops)>.Out>;
  def : Pat<(St (i32 (and X, mask1clear:$c)), F.Addr:$a),
            WithAddr<"BCLR_I3_" # F.Tok # B, (ops (mask1clear_bit (i32 imm:$c))), F,
                     (ops)>.Out>;
  def : Pat<(St (i32 (or X, mask1set:$c)), F.Addr:$a),
            WithAddr<"BSET_I3_" # F.Tok # B, (ops (mask1set_bit (i32 imm:$c))), F,
                     (ops)>.Out>;
  def : Pat<(St (i32 (xor X, mask1set:$c)), F.Addr:$a),
            WithAddr<"BNOT_I3_" # F.Tok # B, (ops (mask1set_bit (i32 imm:$c))), F,
                     (ops)>.Out>;
  foreach C = VektConds in
    def : Pat<(St (VektBMCnd uimm3t:$n, X, (i32 C.Value), FLAGS), F.Addr:$a),
              WithAddr<"BM" # C.Name # "_I3_" # F.Tok # B, (ops timm:$n), F,
                       (ops)>.Out>;
}

//===----------------------------------------------------------------------===//
// Post-increment stores: MOV.<size> Rs, [Rd+], the increment being the size.
//===----------------------------------------------------------------------===//

// The generic post-indexed fragments also take a post-decrement, which the
// instruction does not do: only a post-increment is accepted.
class PostIncrement<PatFrag st> : PatFrag<(ops node:$v, node:$p, node:$o),
                                          (st node:$v, node:$p, node:$o), [{
  return cast<StoreSDNode>(N)->getAddressingMode() == ISD::POST_INC;
}]>;

def : Pat<(PostIncrement<post_truncsti8> (i32 GPRegs:$v), GPRegs:$p, (i32 1)),
          (MOV_B_R_Mrp GPRegs:$v, GPRegs:$p)>;
def : Pat<(PostIncrement<post_truncsti16> (i32 GPRegs:$v), GPRegs:$p, (i32 2)),
          (MOV_W_R_Mrp GPRegs:$v, GPRegs:$p)>;
def : Pat<(PostIncrement<post_store> (i32 GPRegs:$v), GPRegs:$p, (i32 4)),
          (MOV_L_R_Mrp GPRegs:$v, GPRegs:$p)>;
def : Pat<(PostIncrement<post_store> (f32 GPRegs:$v), GPRegs:$p, (i32 4)),
          (MOV_L_R_Mrp GPRegs:$v, GPRegs:$p)>;

//===----------------------------------------------------------------------===//
// Conditional stores into a register.
//===----------------------------------------------------------------------===//

// On equal (1) or not equal (8) the true value is stored conditionally over
// the false one: STZ and STNZ, an immediate in its shortest form, or a
// register from the second instruction-set version on.
foreach C = [VektCond<"STZ", 1>, VektCond<"STNZ", 8>] in {
  foreach F = [PatS8, PatS16, PatS24, PatI32] in
    let AddedComplexity = F.Complexity in
    def : Pat<(i32 (VektSelect F.Leaf:$t, GPRegs:$f, (i32 C.Value), FLAGS)),
              (!cast<Instruction>(C.Name # "_" # F.Tok # "_R") imm:$t,
                                                               GPRegs:$f)>;
  let AddedComplexity = 1, Predicates = [IsLaterISA] in
  def : Pat<(i32 (VektSelect GPRegs:$t, GPRegs:$f, (i32 C.Value), FLAGS)),
            (!cast<Instruction>(C.Name # "_R_R") GPRegs:$t, GPRegs:$f)>;
}

// Single precision likewise: a constant true value is stored as its bit
// pattern, in the shortest immediate form that holds the pattern read as a
// signed integer.
foreach C = [VektCond<"STZ", 1>, VektCond<"STNZ", 8>] in {
  foreach F = [PatS8, PatS16, PatS24, PatI32] in
    let AddedComplexity = F.Complexity in
    def : Pat<(f32 (VektSelect (VektConstantFP F.Leaf:$t), GPRegs:$f,
                               (i32 C.Value), FLAGS)),
              (!cast<Instruction>(C.Name # "_" # F.Tok # "_R") imm:$t,
                                                               GPRegs:$f)>;
  let AddedComplexity = 1, Predicates = [IsLaterISA] in
  def : Pat<(f32 (VektSelect GPRegs:$t, GPRegs:$f, (i32 C.Value), FLAGS)),
            (!cast<Instruction>(C.Name # "_R_R") GPRegs:$t, GPRegs:$f)>;
}
