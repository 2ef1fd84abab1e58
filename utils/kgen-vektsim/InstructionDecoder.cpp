//===- InstructionDecoder.cpp - Vekt assembly to decoded instructions -----===//

#include "InstructionDecoder.h"
#include "SimDiagnostic.h"

#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringSwitch.h"

using namespace llvm;
using namespace velmor::vektsim;

static Optional<Cond> parseCond(StringRef Name) {
  return StringSwitch<Optional<Cond>>(Name)
      .Case("EQ", Cond::EQ)
      .Case("NE", Cond::NE)
      .Case("GEU", Cond::GEU)
      .Case("LTU", Cond::LTU)
      .Case("GTU", Cond::GTU)
      .Case("LEU", Cond::LEU)
      .Case("PZ", Cond::PZ)
      .Case("N", Cond::N)
      .Case("GE", Cond::GE)
      .Case("LT", Cond::LT)
      .Case("GT", Cond::GT)
      .Case("LE", Cond::LE)
      .Case("O", Cond::O)
      .Case("NO", Cond::NO)
      .Default(None);
}

static unsigned sizeOfSuffix(StringRef Suffix) {
  return StringSwitch<unsigned>(Suffix)
      .Case("B", 1)
      .Case("W", 2)
      .Case("L", 4)
      .Default(0);
}

bool InstructionDecoder::unsupported(const std::string &What) {
  if (!ErrStatus) {
    ErrStatus = UnsupportedStatus;
    Err = What;
  }
  return false;
}

bool InstructionDecoder::bad(const std::string &What) {
  if (!ErrStatus) {
    ErrStatus = InputErrorStatus;
    Err = What;
  }
  return false;
}

bool InstructionDecoder::parseRegister(StringRef Text, uint8_t &Reg) {
  unsigned N;
  if (!Text.consume_front("R") || Text.getAsInteger(10, N) || N > 15)
    return false;
  Reg = uint8_t(N);
  return true;
}

bool InstructionDecoder::parseExpression(StringRef Text, uint32_t &Value) {
  // A link-time constant may carry the width of its field (":8", ":16").
  size_t Colon = Text.rfind(':');
  if (Colon != StringRef::npos) {
    unsigned Width;
    if (!Text.drop_front(Colon + 1).getAsInteger(10, Width))
      Text = Text.take_front(Colon);
  }
  std::string E;
  if (!ExpressionEvaluator(Text.trim(), Res).evaluate(Value, E))
    return bad(E);
  return true;
}

bool InstructionDecoder::parseOperand(StringRef Text, unsigned Size,
                                      SimOperand &Op) {
  Op = SimOperand();
  if (parseRegister(Text, Op.Reg)) {
    Op.Kind = OperandKind::Reg;
    return true;
  }
  if (Text.consume_front("#")) {
    Op.Kind = OperandKind::Imm;
    return parseExpression(Text, Op.Value);
  }
  // Register ranges: Rm-Rn and DRm-DRn.
  std::pair<StringRef, StringRef> Range = Text.split('-');
  if (!Range.second.empty()) {
    uint8_t A, B;
    StringRef L = Range.first, H = Range.second;
    bool Double = L.consume_front("D") && H.consume_front("D");
    if (parseRegister(L, A) && parseRegister(H, B)) {
      if (A > B)
        return bad("register range '" + Text.str() + "' runs backwards");
      Op.Kind = Double ? OperandKind::DReg : OperandKind::RegRange;
      Op.Reg = A;
      Op.Reg2 = B;
      return true;
    }
  }
  // Memory: <disp>[...] with an optional size of the loaded value.
  StringRef Mem = Text;
  Op.Size = Size;
  size_t Close = Mem.rfind(']');
  if (Close != StringRef::npos) {
    StringRef Ext = Mem.drop_front(Close + 1);
    if (!Ext.empty()) {
      if (Ext == ".B" || Ext == ".W" || Ext == ".L")
        Op.Size = sizeOfSuffix(Ext.drop_front());
      else if (Ext == ".UB" || Ext == ".UW") {
        Op.Size = sizeOfSuffix(Ext.drop_front(2));
        Op.Signed = false;
      } else
        return bad("bad operand '" + Text.str() + "'");
    }
    Mem = Mem.take_front(Close);
    size_t Open = Mem.rfind('[');
    if (Open == StringRef::npos)
      return bad("bad operand '" + Text.str() + "'");
    StringRef Disp = Mem.take_front(Open).trim();
    StringRef Inside = Mem.drop_front(Open + 1).trim();
    if (Inside.endswith("+")) {
      if (!Disp.empty() || !parseRegister(Inside.drop_back(), Op.Reg))
        return bad("bad operand '" + Text.str() + "'");
      Op.Kind = OperandKind::MemPostInc;
      return true;
    }
    if (Inside.startswith("-")) {
      if (!Disp.empty() || !parseRegister(Inside.drop_front(), Op.Reg))
        return bad("bad operand '" + Text.str() + "'");
      Op.Kind = OperandKind::MemPreDec;
      return true;
    }
    std::pair<StringRef, StringRef> Regs = Inside.split(',');
    if (!Regs.second.empty()) {
      if (!Disp.empty() || !parseRegister(Regs.first.trim(), Op.Reg) ||
          !parseRegister(Regs.second.trim(), Op.Reg2))
        return bad("bad operand '" + Text.str() + "'");
      Op.Kind = OperandKind::MemIndexed;
      return true;
    }
    if (!parseRegister(Inside, Op.Reg))
      return bad("bad operand '" + Text.str() + "'");
    Op.Kind = OperandKind::Mem;
    if (!Disp.empty() && !parseExpression(Disp, Op.Value))
      return false;
    return true;
  }
  if (Text.startswith("DR")) {
    StringRef N = Text.drop_front(2);
    // DRHn and DRLn name the high and the low word.
    if (N.consume_front("H"))
      Op.Reg2 = 1;
    else if (N.consume_front("L"))
      Op.Reg2 = 2;
    unsigned Num;
    if (!N.getAsInteger(10, Num) && Num < 16) {
      Op.Kind = OperandKind::DReg;
      Op.Reg = uint8_t(Num);
      Op.Reg2 = Op.Reg2 ? Op.Reg2 : 0;
      return true;
    }
  }
  return unsupported("unsupported operand '" + Text.str() + "'");
}

bool InstructionDecoder::expectReg(const SimOperand &Op, StringRef Text) {
  if (Op.Kind != OperandKind::Reg)
    return unsupported("unsupported operand '" + Text.str() +
                       "' (a register is expected)");
  return true;
}

bool InstructionDecoder::parseTarget(StringRef Text, SimOp Direct,
                                     SimOp Indirect, SimInstruction &Out) {
  uint32_t Addr;
  if (!parseExpression(Text, Addr))
    return false;
  uint32_t Offset = Addr - CodeBase;
  if (Addr >= CodeBase && Offset / 4 < NumSlots && Offset % 4 == 0) {
    Out.Op = Direct;
    Out.Aux = Offset / 4;
  } else {
    // Natively run routines and anything else go through the run-time
    // transfer, which checks the address.
    Out.Op = Indirect;
    Out.Aux = Addr;
  }
  return true;
}

bool InstructionDecoder::decodeDouble(StringRef Base, StringRef Suffix,
                                      const AsmStatement &S,
                                      SimInstruction &Out) {
  const std::vector<std::string> &Ops = S.Operands;
  auto operands = [&](size_t N) {
    if (Ops.size() != N)
      return bad(Base.str() + " takes " + std::to_string(N) + " operands");
    SimOperand *Slots[3] = {&Out.A, &Out.B, &Out.D};
    SimOperand *Order[3];
    // Two operands are a source and a destination.
    if (N == 2) {
      Order[0] = Slots[0];
      Order[1] = Slots[2];
    } else {
      Order[0] = Slots[0];
      Order[1] = Slots[1];
      Order[2] = Slots[2];
    }
    for (size_t I = 0; I != N; ++I)
      if (!parseOperand(Ops[I], 8, *Order[I]))
        return false;
    return true;
  };
  auto isD = [](const SimOperand &O) {
    return O.Kind == OperandKind::DReg && O.Reg2 == 0;
  };
  SimOp Arith = StringSwitch<SimOp>(Base)
                    .Case("DADD", SimOp::DAdd)
                    .Case("DSUB", SimOp::DSub)
                    .Case("DMUL", SimOp::DMul)
                    .Case("DDIV", SimOp::DDiv)
                    .Default(SimOp::Invalid);
  if (Arith != SimOp::Invalid) {
    Out.Op = Arith;
    if (!operands(3))
      return false;
    if (!isD(Out.A) || !isD(Out.B) || !isD(Out.D))
      return unsupported("unsupported operands of " + Base.str());
    return true;
  }
  SimOp Unary = StringSwitch<SimOp>(Base)
                    .Case("DABS", SimOp::DAbs)
                    .Case("DNEG", SimOp::DNeg)
                    .Case("DSQRT", SimOp::DSqrt)
                    .Case("DTOF", SimOp::DToF)
                    .Case("DTOI", SimOp::DToI)
                    .Case("DTOU", SimOp::DToU)
                    .Default(SimOp::Invalid);
  if (Unary != SimOp::Invalid) {
    Out.Op = Unary;
    if (!operands(2))
      return false;
    if (!isD(Out.A) || !isD(Out.D))
      return unsupported("unsupported operands of " + Base.str());
    return true;
  }
  SimOp FromInt = StringSwitch<SimOp>(Base)
                      .Case("FTOD", SimOp::FToD)
                      .Case("ITOD", SimOp::IToD)
                      .Case("UTOD", SimOp::UToD)
                      .Default(SimOp::Invalid);
  if (FromInt != SimOp::Invalid) {
    Out.Op = FromInt;
    if (!operands(2))
      return false;
    if (Out.A.Kind != OperandKind::Reg || !isD(Out.D))
      return unsupported("unsupported operands of " + Base.str());
    return true;
  }
  Optional<unsigned> Compare = StringSwitch<Optional<unsigned>>(Base)
                                   .Case("DCMPEQ", 0)
                                   .Case("DCMPLT", 1)
                                   .Case("DCMPLE", 2)
                                   .Case("DCMPUN", 3)
                                   .Default(None);
  if (Compare) {
    Out.Op = SimOp::DCmp;
    Out.Cond = uint8_t(*Compare);
    if (Ops.size() != 2)
      return bad(Base.str() + " takes 2 operands");
    if (!parseOperand(Ops[0], 8, Out.A) || !parseOperand(Ops[1], 8, Out.B))
      return false;
    if (!isD(Out.A) || !isD(Out.B))
      return unsupported("unsupported operands of " + Base.str());
    return true;
  }
  if (Base == "MVFDR") {
    Out.Op = SimOp::Mvfdr;
    return Ops.empty() || bad("MVFDR takes no operands");
  }
  if (Base == "DPUSHM" || Base == "DPOPM") {
    if (Ops.size() != 1)
      return bad(Base.str() + " takes 1 operand");
    if (Suffix == "L" && Ops[0] == "DCMR-DCMR") {
      Out.Op = Base == "DPUSHM" ? SimOp::DPushmCmr : SimOp::DPopmCmr;
      return true;
    }
    if (Suffix != "D" || !parseOperand(Ops[0], 8, Out.A) ||
        Out.A.Kind != OperandKind::DReg || Ops[0].find('-') == std::string::npos)
      return unsupported("unsupported form of " + Base.str());
    Out.Op = Base == "DPUSHM" ? SimOp::DPushm : SimOp::DPopm;
    return true;
  }
  if (Base != "DMOV")
    return unsupported("unsupported instruction '" + Base.str() + "'");
  if (!operands(2))
    return false;
  const SimOperand &Src = Out.A, &Dst = Out.D;
  bool SrcMem = Src.Kind == OperandKind::Mem;
  bool DstMem = Dst.Kind == OperandKind::Mem;
  bool SrcGen = Src.Kind == OperandKind::Reg || Src.Kind == OperandKind::Imm;
  if (Suffix == "D") {
    if ((isD(Src) || SrcMem) && (isD(Dst) || DstMem) && !(SrcMem && DstMem)) {
      Out.Op = SimOp::DMov;
      return true;
    }
    if (SrcGen && Dst.Kind == OperandKind::DReg && Dst.Reg2 == 1) {
      Out.Op = SimOp::DMovHighZero;
      return true;
    }
  } else if (Suffix == "L") {
    if (SrcGen && Dst.Kind == OperandKind::DReg && Dst.Reg2) {
      Out.Op = Dst.Reg2 == 1 ? SimOp::DMovHigh : SimOp::DMovLow;
      return true;
    }
    if (Src.Kind == OperandKind::DReg && Src.Reg2 &&
        Dst.Kind == OperandKind::Reg) {
      Out.Op = Src.Reg2 == 1 ? SimOp::DMovFromHigh : SimOp::DMovFromLow;
      return true;
    }
  }
  return unsupported("unsupported form of DMOV");
}

bool InstructionDecoder::decodeMnemonic(const AsmStatement &S,
                                        SimInstruction &Out) {
  StringRef Mnemonic = S.Name;
  std::pair<StringRef, StringRef> Parts = Mnemonic.split('.');
  StringRef Base = Parts.first, Suffix = Parts.second;
  const std::vector<std::string> &Ops = S.Operands;
  auto count = [&](size_t Min, size_t Max) {
    if (Ops.size() < Min || Ops.size() > Max)
      return bad("wrong number of operands for " + Mnemonic.str());
    return true;
  };
  auto noSuffix = [&]() {
    return Suffix.empty() ||
           unsupported("unsupported size '." + Suffix.str() + "' of " +
                       Base.str());
  };

  if (Base.startswith("D") && Base != "DIV" && Base != "DIVU")
    return decodeDouble(Base, Suffix, S, Out);
  if (Mnemonic == "MVFDR" || Base == "FTOD" || Base == "ITOD" ||
      Base == "UTOD")
    return decodeDouble(Base, Suffix, S, Out);

  // Arithmetic: op src, Rd or op src, Rs, Rd.
  SimOp Arith = StringSwitch<SimOp>(Base)
                    .Case("ADD", SimOp::Add)
                    .Case("ADC", SimOp::Adc)
                    .Case("SUB", SimOp::Sub)
                    .Case("SBB", SimOp::Sbb)
                    .Case("AND", SimOp::And)
                    .Case("OR", SimOp::Or)
                    .Case("XOR", SimOp::Xor)
                    .Case("MUL", SimOp::Mul)
                    .Case("MAX", SimOp::Max)
                    .Case("MIN", SimOp::Min)
                    .Case("DIV", SimOp::Div)
                    .Case("DIVU", SimOp::Divu)
                    .Case("FADD", SimOp::FAdd)
                    .Case("FSUB", SimOp::FSub)
                    .Case("FMUL", SimOp::FMul)
                    .Case("FDIV", SimOp::FDiv)
                    .Case("STZ", SimOp::Stz)
                    .Case("STNZ", SimOp::Stnz)
                    .Case("SHAR", SimOp::Shar)
                    .Case("SHLL", SimOp::Shll)
                    .Case("SHLR", SimOp::Shlr)
                    .Case("ROTL", SimOp::Rotl)
                    .Case("ROTR", SimOp::Rotr)
                    .Default(SimOp::Invalid);
  if (Arith != SimOp::Invalid) {
    if (!noSuffix() || !count(2, 3))
      return false;
    Out.Op = Arith;
    if (!parseOperand(Ops[0], 4, Out.A))
      return false;
    if (Ops.size() == 3) {
      if (!parseOperand(Ops[1], 4, Out.B) || !expectReg(Out.B, Ops[1]) ||
          !parseOperand(Ops[2], 4, Out.D) || !expectReg(Out.D, Ops[2]))
        return false;
    } else {
      if (!parseOperand(Ops[1], 4, Out.D) || !expectReg(Out.D, Ops[1]))
        return false;
      Out.B = Out.D;
    }
    if (Out.A.Kind == OperandKind::RegRange || Out.A.Kind == OperandKind::DReg)
      return unsupported("unsupported operand '" + Ops[0] + "'");
    return true;
  }
  SimOp Compare = StringSwitch<SimOp>(Base)
                      .Case("CMP", SimOp::Cmp)
                      .Case("TST", SimOp::Tst)
                      .Case("FCMP", SimOp::FCmp)
                      .Case("EMUL", SimOp::Emul)
                      .Case("EMULU", SimOp::Emulu)
                      .Default(SimOp::Invalid);
  if (Compare != SimOp::Invalid) {
    if (!noSuffix() || !count(2, 2))
      return false;
    Out.Op = Compare;
    if (!parseOperand(Ops[0], 4, Out.A) || !parseOperand(Ops[1], 4, Out.B) ||
        !expectReg(Out.B, Ops[1]))
      return false;
    if ((Compare == SimOp::Emul || Compare == SimOp::Emulu) && Out.B.Reg == 15)
      return bad("EMUL needs a register pair");
    return true;
  }
  SimOp Unary = StringSwitch<SimOp>(Base)
                    .Case("ITOF", SimOp::Itof)
                    .Case("UTOF", SimOp::Utof)
                    .Case("FTOI", SimOp::Ftoi)
                    .Case("FTOU", SimOp::Ftou)
                    .Case("FSQRT", SimOp::Fsqrt)
                    .Case("ROUND", SimOp::Round)
                    .Case("ABS", SimOp::Abs)
                    .Case("NEG", SimOp::Neg)
                    .Case("NOT", SimOp::Not)
                    .Case("REVL", SimOp::Revl)
                    .Case("REVW", SimOp::Revw)
                    .Case("ROLC", SimOp::Rolc)
                    .Case("RORC", SimOp::Rorc)
                    .Case("SAT", SimOp::Sat)
                    .Case("XCHG", SimOp::Xchg)
                    .Default(SimOp::Invalid);
  if (Unary != SimOp::Invalid) {
    if (!noSuffix() || !count(1, 2))
      return false;
    Out.Op = Unary;
    if (!parseOperand(Ops[0], 4, Out.A))
      return false;
    if (Ops.size() == 2) {
      if (!parseOperand(Ops[1], 4, Out.D) || !expectReg(Out.D, Ops[1]))
        return false;
    } else {
      if (!expectReg(Out.A, Ops[0]))
        return false;
      Out.D = Out.A;
    }
    return true;
  }
  if (Base == "MOV" || Base == "MOVU") {
    unsigned Size = sizeOfSuffix(Suffix);
    if (!Size || (Base == "MOVU" && Size == 4))
      return unsupported("unsupported size of " + Mnemonic.str());
    if (!count(2, 2) || !parseOperand(Ops[0], Size, Out.A) ||
        !parseOperand(Ops[1], Size, Out.D))
      return false;
    Out.Size = Size;
    Out.A.Signed = Base == "MOV";
    if (Out.D.Kind == OperandKind::Imm || Out.D.Kind == OperandKind::RegRange ||
        Out.D.Kind == OperandKind::DReg || Out.A.Kind == OperandKind::RegRange ||
        Out.A.Kind == OperandKind::DReg)
      return unsupported("unsupported operands of " + Mnemonic.str());
    bool RegToReg =
        Out.A.Kind == OperandKind::Reg && Out.D.Kind == OperandKind::Reg;
    Out.Op = RegToReg && Size < 4 ? SimOp::MovExt : SimOp::Mov;
    return true;
  }
  SimOp Bit = StringSwitch<SimOp>(Base)
                  .Case("BSET", SimOp::Bset)
                  .Case("BCLR", SimOp::Bclr)
                  .Case("BNOT", SimOp::Bnot)
                  .Case("BTST", SimOp::Btst)
                  .Default(SimOp::Invalid);
  Optional<Cond> BmCond;
  if (Bit == SimOp::Invalid && Base.startswith("BM") && Base != "BMOV" &&
      (BmCond = parseCond(Base.drop_front(2))))
    Bit = SimOp::BmCond;
  if (Bit != SimOp::Invalid) {
    if (!noSuffix() || !count(2, 2) || !parseOperand(Ops[0], 4, Out.A) ||
        !parseOperand(Ops[1], 1, Out.D))
      return false;
    Out.Op = Bit;
    if (BmCond)
      Out.Cond = uint8_t(*BmCond);
    if (Out.D.Kind != OperandKind::Reg && Out.D.Kind != OperandKind::Mem)
      return unsupported("unsupported operand '" + Ops[1] + "'");
    if (Out.D.Kind == OperandKind::Mem && Out.D.Size != 1)
      return unsupported("bit operations address bytes in memory");
    return true;
  }
  if (Base.startswith("SC") && Base != "SCMPU") {
    Optional<Cond> C = parseCond(Base.drop_front(2));
    unsigned Size = sizeOfSuffix(Suffix);
    if (!C || !Size)
      return unsupported("unsupported instruction '" + Mnemonic.str() + "'");
    if (!count(1, 1) || !parseOperand(Ops[0], Size, Out.D))
      return false;
    if (Out.D.Kind != OperandKind::Reg && Out.D.Kind != OperandKind::Mem)
      return unsupported("unsupported operand '" + Ops[0] + "'");
    Out.Op = SimOp::ScCond;
    Out.Cond = uint8_t(*C);
    Out.Size = Size;
    return true;
  }
  if (Base == "BFMOV" || Base == "BFMOVZ") {
    if (!noSuffix() || !count(5, 5))
      return false;
    SimOperand Pos[3];
    for (unsigned I = 0; I != 3; ++I)
      if (!parseOperand(Ops[I], 4, Pos[I]))
        return false;
    if (!parseOperand(Ops[3], 4, Out.A) || !expectReg(Out.A, Ops[3]) ||
        !parseOperand(Ops[4], 4, Out.D) || !expectReg(Out.D, Ops[4]))
      return false;
    for (const SimOperand &P : Pos)
      if (P.Kind != OperandKind::Imm || P.Value > 32)
        return bad("bad field position or width");
    if (Pos[0].Value + Pos[2].Value > 32 || Pos[1].Value + Pos[2].Value > 32)
      return bad("bit field outside the register");
    Out.Op = Base == "BFMOV" ? SimOp::Bfmov : SimOp::Bfmovz;
    Out.Aux = Pos[0].Value | Pos[1].Value << 8 | Pos[2].Value << 16;
    return true;
  }
  // Branches, calls and returns.
  if (Base == "BRA" || Base == "BSR") {
    bool Call = Base == "BSR";
    if (!count(1, 1))
      return false;
    if (Suffix == "L") {
      if (!parseOperand(Ops[0], 4, Out.A) || !expectReg(Out.A, Ops[0]))
        return false;
      Out.Op = Call ? SimOp::BsrRel : SimOp::BraRel;
      return true;
    }
    if (!Suffix.empty() && Suffix != "S" && Suffix != "B" && Suffix != "W" &&
        Suffix != "A")
      return unsupported("unsupported size '." + Suffix.str() + "' of " +
                         Base.str());
    return parseTarget(Ops[0], Call ? SimOp::Bsr : SimOp::Bra,
                       Call ? SimOp::BsrAddr : SimOp::BraAddr, Out);
  }
  if (Base.startswith("B")) {
    if (Optional<Cond> C = parseCond(Base.drop_front())) {
      if (!Suffix.empty() && Suffix != "S" && Suffix != "B" && Suffix != "W")
        return unsupported("unsupported size '." + Suffix.str() + "' of " +
                           Base.str());
      if (!count(1, 1))
        return false;
      Out.Cond = uint8_t(*C);
      if (!parseTarget(Ops[0], SimOp::BCond, SimOp::Invalid, Out))
        return false;
      if (Out.Op != SimOp::BCond)
        return bad("conditional branch to '" + Ops[0] + "' outside the code");
      return true;
    }
  }
  if (Base == "JMP" || Base == "JSR") {
    if (!noSuffix() || !count(1, 1) || !parseOperand(Ops[0], 4, Out.A) ||
        !expectReg(Out.A, Ops[0]))
      return false;
    Out.Op = Base == "JMP" ? SimOp::Jmp : SimOp::Jsr;
    return true;
  }
  if (Base == "RTS") {
    Out.Op = SimOp::Rts;
    return noSuffix() && count(0, 0);
  }
  if (Base == "RTSD") {
    if (!noSuffix() || !count(1, 2) || !parseOperand(Ops[0], 4, Out.A))
      return false;
    if (Out.A.Kind != OperandKind::Imm)
      return bad("RTSD needs an immediate");
    Out.Op = SimOp::Rtsd;
    Out.Aux = Out.A.Value;
    if (Ops.size() == 2) {
      if (!parseOperand(Ops[1], 4, Out.D))
        return false;
      if (Out.D.Kind != OperandKind::RegRange)
        return unsupported("unsupported operand '" + Ops[1] + "'");
      if (Out.Aux < 4u * (Out.D.Reg2 - Out.D.Reg + 1))
        return bad("RTSD releases less than it restores");
    }
    return true;
  }
  if (Base == "PUSH" || Base == "POP") {
    if (!count(1, 1))
      return false;
    if (Base == "PUSH") {
      if (Suffix != "L" && Suffix != "B" && Suffix != "W")
        return unsupported("unsupported size of PUSH");
      if (!parseOperand(Ops[0], sizeOfSuffix(Suffix), Out.A))
        return false;
      Out.Size = sizeOfSuffix(Suffix);
      Out.Op = SimOp::Push;
      return true;
    }
    Out.Op = SimOp::Pop;
    return noSuffix() && parseOperand(Ops[0], 4, Out.D) &&
           expectReg(Out.D, Ops[0]);
  }
  if (Base == "PUSHM" || Base == "POPM") {
    if (!noSuffix() || !count(1, 1) || !parseOperand(Ops[0], 4, Out.A))
      return false;
    if (Out.A.Kind != OperandKind::RegRange)
      return unsupported("unsupported operand '" + Ops[0] + "'");
    Out.Op = Base == "PUSHM" ? SimOp::Pushm : SimOp::Popm;
    return true;
  }
  if (Base == "PUSHC" || Base == "POPC") {
    if (!noSuffix() || !count(1, 1))
      return false;
    if (Ops[0] != "PSW")
      return unsupported("unsupported control register '" + Ops[0] + "'");
    Out.Op = Base == "PUSHC" ? SimOp::Pushc : SimOp::Popc;
    return true;
  }
  if (Base == "MVFC") {
    if (!noSuffix() || !count(2, 2) || !parseOperand(Ops[1], 4, Out.D) ||
        !expectReg(Out.D, Ops[1]))
      return false;
    if (Ops[0] == "PSW")
      Out.Op = SimOp::Mvfc;
    else if (Ops[0] == "PC")
      Out.Op = SimOp::MvfcPc;
    else
      return unsupported("unsupported control register '" + Ops[0] + "'");
    return true;
  }
  if (Base == "MVTC") {
    if (!noSuffix() || !count(2, 2))
      return false;
    if (Ops[1] != "PSW")
      return unsupported("unsupported control register '" + Ops[1] + "'");
    Out.Op = SimOp::Mvtc;
    return parseOperand(Ops[0], 4, Out.A);
  }
  if (Base == "SETPSW" || Base == "CLRPSW") {
    if (!noSuffix() || !count(1, 1))
      return false;
    int Flag = StringSwitch<int>(Ops[0])
                   .Case("Z", 0)
                   .Case("S", 1)
                   .Case("C", 2)
                   .Case("O", 3)
                   .Default(-1);
    if (Flag < 0)
      return unsupported("unsupported flag '" + Ops[0] + "'");
    Out.Op = Base == "SETPSW" ? SimOp::Setpsw : SimOp::Clrpsw;
    Out.Aux = unsigned(Flag);
    return true;
  }
  SimOp Str = StringSwitch<SimOp>(Base)
                  .Case("NOP", SimOp::Nop)
                  .Case("SMOVF", SimOp::Smovf)
                  .Case("SMOVB", SimOp::Smovb)
                  .Case("SMOVU", SimOp::Smovu)
                  .Case("SCMPU", SimOp::Scmpu)
                  .Case("SSTR", SimOp::Sstr)
                  .Case("SUNTIL", SimOp::Suntil)
                  .Case("SWHILE", SimOp::Swhile)
                  .Default(SimOp::Invalid);
  if (Str != SimOp::Invalid) {
    bool Sized = Str == SimOp::Sstr || Str == SimOp::Suntil ||
                 Str == SimOp::Swhile;
    Out.Op = Str;
    if (Sized) {
      Out.Size = sizeOfSuffix(Suffix);
      if (!Out.Size)
        return unsupported("unsupported instruction '" + Mnemonic.str() + "'");
    } else if (!noSuffix()) {
      return false;
    }
    return count(0, 0);
  }
  if (Mnemonic == ".swmov") {
    // .swmov table address, index, table label, destination. The entries
    // are 4 bytes wide; the label only names the table.
    if (!count(4, 4) || !parseOperand(Ops[0], 4, Out.A) ||
        !expectReg(Out.A, Ops[0]) || !parseOperand(Ops[1], 4, Out.B) ||
        !expectReg(Out.B, Ops[1]) || !parseOperand(Ops[3], 4, Out.D) ||
        !expectReg(Out.D, Ops[3]))
      return false;
    Out.Op = SimOp::Swmov;
    return true;
  }
  return unsupported("unsupported instruction '" + Mnemonic.str() + "'");
}

int InstructionDecoder::decode(const AsmStatement &S,
                               ExpressionEvaluator::Resolver &R,
                               SimInstruction &Out, std::string &Error) {
  Res = &R;
  Err.clear();
  ErrStatus = 0;
  Out = SimInstruction();
  if (!decodeMnemonic(S, Out)) {
    Error = Err;
    return ErrStatus ? ErrStatus : int(InputErrorStatus);
  }
  return 0;
}
