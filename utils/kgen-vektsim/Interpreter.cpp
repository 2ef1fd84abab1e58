//===- Interpreter.cpp - Runs a linked Vekt program -----------------------===//

#include "Interpreter.h"

#include "llvm/ADT/bit.h"

#include "llvm/Support/Format.h"
#include "llvm/Support/MathExtras.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace llvm;
using namespace velmor::vektsim;

static std::string hex(uint32_t V) {
  std::string S;
  raw_string_ostream OS(S);
  OS << format_hex_no_prefix(V, 8, /*Upper=*/true) << 'H';
  return OS.str();
}

/// Truncation to a signed word; NaN gives 0 and values out of range the
/// nearest bound.
static uint32_t truncToInt(double V) {
  if (std::isnan(V))
    return 0;
  if (V >= 2147483648.0)
    return 0x7FFFFFFFu;
  if (V <= -2147483649.0)
    return 0x80000000u;
  return uint32_t(int32_t(V));
}

static uint32_t truncToUnsigned(double V) {
  if (std::isnan(V) || V <= -1.0)
    return 0;
  if (V >= 4294967296.0)
    return 0xFFFFFFFFu;
  return uint32_t(V);
}

static uint32_t extend(uint32_t V, unsigned Size, bool Signed) {
  if (Size == 1)
    return Signed ? uint32_t(int32_t(int8_t(V))) : (V & 0xFF);
  if (Size == 2)
    return Signed ? uint32_t(int32_t(int16_t(V))) : (V & 0xFFFF);
  return V;
}

Interpreter::Interpreter(ProgramImage &Image, raw_ostream &Out)
    : Image(Image), Mem(Image.memory()), Code(Image.code().data()), Out(Out) {}

void Interpreter::fault(const std::string &Message) {
  if (Halt)
    return;
  Halt = true;
  Result.Kind = Outcome::Faulted;
  Result.Message = Image.describe(PC) + ": " + Message;
}

void Interpreter::exitWith(int Status) {
  if (Halt)
    return;
  Halt = true;
  Result.Kind = Outcome::Exited;
  Result.ExitStatus = Status;
}

uint32_t Interpreter::nextJunk() {
  // xorshift64*: a fixed sequence, so runs repeat exactly.
  JunkSeed ^= JunkSeed >> 12;
  JunkSeed ^= JunkSeed << 25;
  JunkSeed ^= JunkSeed >> 27;
  return uint32_t((JunkSeed * 0x2545F4914F6CDD1Dull) >> 32);
}

uint32_t Interpreter::load(uint32_t Addr, unsigned Size) {
  if (LLVM_UNLIKELY(!Mem.isMapped(Addr, Size))) {
    fault("load of " + std::to_string(Size) + " bytes at " + hex(Addr) +
          " outside mapped memory");
    return 0;
  }
  if (!Mem.isBigEndian()) {
    const uint8_t *P = Mem.at(Addr);
    if (Size == 4) {
      uint32_t V;
      std::memcpy(&V, P, 4);
      return V;
    }
    if (Size == 1)
      return P[0];
  }
  return Mem.load(Addr, Size);
}

void Interpreter::store(uint32_t Addr, unsigned Size, uint32_t Value) {
  if (LLVM_UNLIKELY(!Mem.isMapped(Addr, Size))) {
    fault("store of " + std::to_string(Size) + " bytes at " + hex(Addr) +
          " outside mapped memory");
    return;
  }
  if (!Mem.isBigEndian() && Size == 4) {
    std::memcpy(Mem.at(Addr), &Value, 4);
    return;
  }
  Mem.store(Addr, Size, Value);
}

// A double in memory: the low word first in a little-endian program.
uint64_t Interpreter::load64(uint32_t Addr) {
  uint32_t First = load(Addr, 4), Second = load(Addr + 4, 4);
  return Mem.isBigEndian() ? uint64_t(First) << 32 | Second
                           : uint64_t(Second) << 32 | First;
}

void Interpreter::store64(uint32_t Addr, uint64_t Value) {
  uint32_t Lo = uint32_t(Value), Hi = uint32_t(Value >> 32);
  store(Addr, 4, Mem.isBigEndian() ? Hi : Lo);
  store(Addr + 4, 4, Mem.isBigEndian() ? Lo : Hi);
}

uint32_t Interpreter::address(const SimOperand &Op) {
  uint32_t *R = State.R;
  switch (Op.Kind) {
  case OperandKind::Mem:
    return R[Op.Reg] + Op.Value;
  case OperandKind::MemPostInc: {
    uint32_t A = R[Op.Reg];
    R[Op.Reg] += Op.Size;
    return A;
  }
  case OperandKind::MemPreDec:
    R[Op.Reg] -= Op.Size;
    return R[Op.Reg];
  case OperandKind::MemIndexed:
    return R[Op.Reg2] + R[Op.Reg] * Op.Size;
  default:
    fault("operand is not in memory");
    return 0;
  }
}

uint32_t Interpreter::read(const SimOperand &Op) {
  switch (Op.Kind) {
  case OperandKind::Reg:
    return State.R[Op.Reg];
  case OperandKind::Imm:
    return Op.Value;
  case OperandKind::Mem:
    return extend(load(State.R[Op.Reg] + Op.Value, Op.Size), Op.Size,
                  Op.Signed);
  default:
    return extend(load(address(Op), Op.Size), Op.Size, Op.Signed);
  }
}

void Interpreter::write(const SimOperand &Op, uint32_t Value, unsigned Size) {
  if (Op.Kind == OperandKind::Reg) {
    State.R[Op.Reg] = Value;
    return;
  }
  store(address(Op), Size, Value);
}

bool Interpreter::reserveStack(uint32_t Bytes) {
  uint32_t SP = State.R[0];
  if (LLVM_UNLIKELY(SP > Image.stackTop() ||
                    SP - Image.stackBottom() < Bytes)) {
    fault("stack overflow: the stack pointer " + hex(SP) +
          " leaves no room "
          "for " +
          std::to_string(Bytes) + " bytes above the stack bottom " +
          hex(Image.stackBottom()));
    return false;
  }
  State.R[0] = SP - Bytes;
  return true;
}

void Interpreter::push(uint32_t Value) {
  if (reserveStack(4))
    store(State.R[0], 4, Value);
}

uint32_t Interpreter::pop() {
  uint32_t V = load(State.R[0], 4);
  State.R[0] += 4;
  return V;
}

void Interpreter::callNative(NativeRoutine Routine, uint32_t Addr) {
  NativeResult R = Routine(State, Mem, Out);
  switch (R.Status) {
  case NativeResult::Exited:
    exitWith(R.ExitStatus);
    return;
  case NativeResult::Faulted:
    fault("in " + Image.nativeNameAt(Addr).str() + ": " + R.Fault);
    return;
  case NativeResult::Returned:
    break;
  }
  // The callee may destroy these; code that relies on them shows wrong
  // results.
  for (unsigned Reg : {1, 2, 3, 4, 5, 14, 15})
    if (!(R.ResultRegs & (1u << Reg)))
      State.R[Reg] = nextJunk();
  uint32_t Flags = nextJunk();
  State.Z = Flags & 1;
  State.S = Flags & 2;
  State.C = Flags & 4;
  State.O = Flags & 8;
}

void Interpreter::transferTo(uint32_t Addr, uint32_t &Next) {
  for (;;) {
    if (Halt)
      return;
    uint32_t Index;
    if (Image.slotOf(Addr, Index)) {
      if (Code[Index].Op == SimOp::Invalid) {
        fault("jump to " + hex(Addr) + ", which holds no instruction");
        return;
      }
      Next = Index;
      return;
    }
    if (Addr == ProgramImage::SentinelAddress) {
      exitWith(int(State.R[1] & 0xFF));
      return;
    }
    NativeRoutine Routine = Image.nativeAt(Addr);
    if (!Routine) {
      fault("jump to " + hex(Addr) + ", which is not an instruction");
      return;
    }
    callNative(Routine, Addr);
    // The routine returns for itself: pop the return address.
    Addr = pop();
  }
}

bool Interpreter::condition(uint8_t C) const {
  const MachineState &F = State;
  switch (Cond(C)) {
  case Cond::EQ:
    return F.Z;
  case Cond::NE:
    return !F.Z;
  case Cond::GEU:
    return F.C;
  case Cond::LTU:
    return !F.C;
  case Cond::GTU:
    return F.C && !F.Z;
  case Cond::LEU:
    return !F.C || F.Z;
  case Cond::PZ:
    return !F.S;
  case Cond::N:
    return F.S;
  case Cond::GE:
    return F.S == F.O;
  case Cond::LT:
    return F.S != F.O;
  case Cond::GT:
    return F.S == F.O && !F.Z;
  case Cond::LE:
    return F.S != F.O || F.Z;
  case Cond::O:
    return F.O;
  case Cond::NO:
    return !F.O;
  }
  return false;
}

uint32_t Interpreter::addWithFlags(uint32_t A, uint32_t B, bool Carry) {
  uint64_t Wide = uint64_t(A) + B + Carry;
  uint32_t R = uint32_t(Wide);
  State.C = Wide >> 32;
  State.O = ((A ^ R) & (B ^ R)) >> 31;
  setZS(R);
  return R;
}

uint32_t Interpreter::subWithFlags(uint32_t Minuend, uint32_t Subtrahend,
                                   bool Borrow) {
  uint32_t R = Minuend - Subtrahend - Borrow;
  // C is set when nothing was borrowed.
  State.C = uint64_t(Minuend) >= uint64_t(Subtrahend) + Borrow;
  State.O = ((Minuend ^ Subtrahend) & (Minuend ^ R)) >> 31;
  setZS(R);
  return R;
}

// Processor status word: C, Z, S and O in bits 0 to 3.
uint32_t Interpreter::psw() const {
  return uint32_t(State.C) | uint32_t(State.Z) << 1 | uint32_t(State.S) << 2 |
         uint32_t(State.O) << 3;
}

void Interpreter::setPsw(uint32_t V) {
  State.C = V & 1;
  State.Z = V & 2;
  State.S = V & 4;
  State.O = V & 8;
}

void Interpreter::stepString(const SimInstruction &I) {
  uint32_t *R = State.R;
  switch (I.Op) {
  case SimOp::Smovf:
  case SimOp::Smovb: {
    int Delta = I.Op == SimOp::Smovf ? 1 : -1;
    while (R[3] && !Halt) {
      store(R[1], 1, load(R[2], 1));
      R[1] += Delta;
      R[2] += Delta;
      --R[3];
    }
    return;
  }
  case SimOp::Smovu:
    while (R[3] && !Halt) {
      uint32_t B = load(R[2]++, 1);
      store(R[1]++, 1, B);
      --R[3];
      if (B == 0)
        break;
    }
    return;
  case SimOp::Sstr:
    while (R[3] && !Halt) {
      store(R[1], I.Size, R[2]);
      R[1] += I.Size;
      --R[3];
    }
    return;
  case SimOp::Scmpu:
    // Nothing compared leaves the flags alone.
    while (R[3] && !Halt) {
      uint32_t A = load(R[1]++, 1), B = load(R[2]++, 1);
      --R[3];
      State.Z = A == B;
      State.C = A >= B;
      if (A != B || A == 0)
        break;
    }
    return;
  case SimOp::Suntil:
  case SimOp::Swhile: {
    // The flags are those of the last compare of an element with R2; R1
    // ends one element past it.
    uint32_t Key = extend(R[2], I.Size, false);
    bool Until = I.Op == SimOp::Suntil;
    while (R[3] && !Halt) {
      uint32_t V = load(R[1], I.Size);
      R[1] += I.Size;
      --R[3];
      State.Z = V == Key;
      State.C = V >= Key;
      if (State.Z == Until)
        break;
    }
    return;
  }
  default:
    return;
  }
}

void Interpreter::stepDouble(const SimInstruction &I) {
  uint64_t *DR = State.DR;
  auto d = [&](const SimOperand &Op) { return llvm::bit_cast<double>(DR[Op.Reg]); };
  auto dset = [&](double V) { DR[I.D.Reg] = llvm::bit_cast<uint64_t>(V); };
  switch (I.Op) {
  case SimOp::DAdd:
    return dset(d(I.B) + d(I.A));
  case SimOp::DSub:
    return dset(d(I.B) - d(I.A));
  case SimOp::DMul:
    return dset(d(I.B) * d(I.A));
  case SimOp::DDiv:
    return dset(d(I.B) / d(I.A));
  case SimOp::DAbs:
    DR[I.D.Reg] = DR[I.A.Reg] & ~(uint64_t(1) << 63);
    return;
  case SimOp::DNeg:
    DR[I.D.Reg] = DR[I.A.Reg] ^ (uint64_t(1) << 63);
    return;
  case SimOp::DSqrt:
    return dset(std::sqrt(d(I.A)));
  case SimOp::DCmp: {
    // DCMPcc DRa, DRb tests DRb cc DRa.
    double A = d(I.A), B = d(I.B);
    switch (I.Cond) {
    case 0:
      State.DCMR = B == A;
      break;
    case 1:
      State.DCMR = B < A;
      break;
    case 2:
      State.DCMR = B <= A;
      break;
    default:
      State.DCMR = std::isnan(A) || std::isnan(B);
      break;
    }
    return;
  }
  case SimOp::Mvfdr:
    State.Z = State.DCMR;
    return;
  case SimOp::DToF:
    DR[I.D.Reg] = llvm::bit_cast<uint32_t>(float(d(I.A)));
    return;
  case SimOp::DToI:
    DR[I.D.Reg] = truncToInt(d(I.A));
    return;
  case SimOp::DToU:
    DR[I.D.Reg] = truncToUnsigned(d(I.A));
    return;
  case SimOp::FToD:
    return dset(double(llvm::bit_cast<float>(State.R[I.A.Reg])));
  case SimOp::IToD:
    return dset(double(int32_t(State.R[I.A.Reg])));
  case SimOp::UToD:
    return dset(double(State.R[I.A.Reg]));
  case SimOp::DMov: {
    uint64_t V =
        I.A.Kind == OperandKind::DReg ? DR[I.A.Reg] : load64(address(I.A));
    if (I.D.Kind == OperandKind::DReg)
      DR[I.D.Reg] = V;
    else
      store64(address(I.D), V);
    return;
  }
  case SimOp::DMovHigh:
    DR[I.D.Reg] = (DR[I.D.Reg] & 0xFFFFFFFFu) | uint64_t(read(I.A)) << 32;
    return;
  case SimOp::DMovLow:
    DR[I.D.Reg] = (DR[I.D.Reg] & ~uint64_t(0xFFFFFFFFu)) | read(I.A);
    return;
  case SimOp::DMovHighZero:
    DR[I.D.Reg] = uint64_t(read(I.A)) << 32;
    return;
  case SimOp::DMovFromHigh:
    State.R[I.D.Reg] = uint32_t(DR[I.A.Reg] >> 32);
    return;
  case SimOp::DMovFromLow:
    State.R[I.D.Reg] = uint32_t(DR[I.A.Reg]);
    return;
  case SimOp::DPushm: {
    unsigned N = I.A.Reg2 - I.A.Reg + 1;
    if (!reserveStack(8 * N))
      return;
    for (unsigned K = 0; K != N; ++K)
      store64(State.R[0] + 8 * K, DR[I.A.Reg + K]);
    return;
  }
  case SimOp::DPopm: {
    unsigned N = I.A.Reg2 - I.A.Reg + 1;
    for (unsigned K = 0; K != N; ++K)
      DR[I.A.Reg + K] = load64(State.R[0] + 8 * K);
    State.R[0] += 8 * N;
    return;
  }
  case SimOp::DPushmCmr:
    push(State.DCMR);
    return;
  case SimOp::DPopmCmr:
    State.DCMR = pop() & 1;
    return;
  default:
    return;
  }
}

void Interpreter::step(const SimInstruction &I, uint32_t &Next) {
  uint32_t *R = State.R;
  switch (I.Op) {
  case SimOp::Invalid:
    fault("execution ran past the end of a code section");
    return;
  case SimOp::Add:
    R[I.D.Reg] = addWithFlags(R[I.B.Reg], read(I.A), false);
    return;
  case SimOp::Adc:
    R[I.D.Reg] = addWithFlags(R[I.B.Reg], read(I.A), State.C);
    return;
  case SimOp::Sub:
    R[I.D.Reg] = subWithFlags(R[I.B.Reg], read(I.A), false);
    return;
  case SimOp::Sbb:
    R[I.D.Reg] = subWithFlags(R[I.B.Reg], read(I.A), !State.C);
    return;
  case SimOp::Cmp:
    subWithFlags(R[I.B.Reg], read(I.A), false);
    return;
  case SimOp::And:
    setZS(R[I.D.Reg] = R[I.B.Reg] & read(I.A));
    return;
  case SimOp::Or:
    setZS(R[I.D.Reg] = R[I.B.Reg] | read(I.A));
    return;
  case SimOp::Xor:
    setZS(R[I.D.Reg] = R[I.B.Reg] ^ read(I.A));
    return;
  case SimOp::Tst:
    setZS(R[I.B.Reg] & read(I.A));
    return;
  case SimOp::Mul:
    R[I.D.Reg] = R[I.B.Reg] * read(I.A);
    return;
  case SimOp::Max: {
    int32_t A = int32_t(read(I.A)), B = int32_t(R[I.B.Reg]);
    R[I.D.Reg] = uint32_t(std::max(A, B));
    return;
  }
  case SimOp::Min: {
    int32_t A = int32_t(read(I.A)), B = int32_t(R[I.B.Reg]);
    R[I.D.Reg] = uint32_t(std::min(A, B));
    return;
  }
  case SimOp::Div: {
    int32_t A = int32_t(read(I.A)), B = int32_t(R[I.B.Reg]);
    // Division by zero and the one overflowing quotient leave the
    // destination unchanged.
    if (A == 0 || (A == -1 && B == std::numeric_limits<int32_t>::min()))
      return;
    R[I.D.Reg] = uint32_t(B / A);
    return;
  }
  case SimOp::Divu: {
    uint32_t A = read(I.A);
    if (A)
      R[I.D.Reg] = R[I.B.Reg] / A;
    return;
  }
  case SimOp::Emul:
  case SimOp::Emulu: {
    uint32_t A = read(I.A), B = R[I.B.Reg];
    uint64_t P = I.Op == SimOp::Emul
                     ? uint64_t(int64_t(int32_t(A)) * int64_t(int32_t(B)))
                     : uint64_t(A) * B;
    R[I.B.Reg] = uint32_t(P);
    R[I.B.Reg + 1] = uint32_t(P >> 32);
    return;
  }
  case SimOp::FAdd:
  case SimOp::FSub:
  case SimOp::FMul:
  case SimOp::FDiv: {
    float A = llvm::bit_cast<float>(read(I.A)), B = llvm::bit_cast<float>(R[I.B.Reg]), V;
    if (I.Op == SimOp::FAdd)
      V = B + A;
    else if (I.Op == SimOp::FSub)
      V = B - A;
    else if (I.Op == SimOp::FMul)
      V = B * A;
    else
      V = B / A;
    uint32_t Bits = llvm::bit_cast<uint32_t>(V);
    R[I.D.Reg] = Bits;
    State.Z = (Bits & 0x7FFFFFFFu) == 0;
    State.S = Bits >> 31;
    return;
  }
  case SimOp::FCmp: {
    float A = llvm::bit_cast<float>(read(I.A)), B = llvm::bit_cast<float>(R[I.B.Reg]);
    State.Z = B == A;
    State.S = B < A;
    State.O = std::isnan(A) || std::isnan(B);
    return;
  }
  case SimOp::Itof:
  case SimOp::Utof:
  case SimOp::Fsqrt: {
    uint32_t V = read(I.A);
    float F = I.Op == SimOp::Itof   ? float(int32_t(V))
              : I.Op == SimOp::Utof ? float(V)
                                    : std::sqrt(llvm::bit_cast<float>(V));
    uint32_t Bits = llvm::bit_cast<uint32_t>(F);
    R[I.D.Reg] = Bits;
    State.Z = (Bits & 0x7FFFFFFFu) == 0;
    State.S = Bits >> 31;
    return;
  }
  case SimOp::Ftoi:
  case SimOp::Ftou:
  case SimOp::Round: {
    float F = llvm::bit_cast<float>(read(I.A));
    uint32_t V = I.Op == SimOp::Ftoi   ? truncToInt(F)
                 : I.Op == SimOp::Ftou ? truncToUnsigned(F)
                                       : truncToInt(std::nearbyint(F));
    R[I.D.Reg] = V;
    setZS(V);
    return;
  }
  case SimOp::Abs: {
    uint32_t V = read(I.A);
    uint32_t Res = int32_t(V) < 0 ? 0u - V : V;
    State.O = V == 0x80000000u;
    setZS(R[I.D.Reg] = Res);
    return;
  }
  case SimOp::Neg:
    R[I.D.Reg] = subWithFlags(0, read(I.A), false);
    return;
  case SimOp::Not:
    setZS(R[I.D.Reg] = ~read(I.A));
    return;
  case SimOp::Revl: {
    uint32_t V = read(I.A);
    R[I.D.Reg] = ByteSwap_32(V);
    return;
  }
  case SimOp::Revw: {
    uint32_t V = read(I.A);
    R[I.D.Reg] = ((V & 0x00FF00FFu) << 8) | ((V >> 8) & 0x00FF00FFu);
    return;
  }
  case SimOp::Rolc: {
    uint32_t V = R[I.D.Reg];
    uint32_t Res = V << 1 | uint32_t(State.C);
    State.C = V >> 31;
    setZS(R[I.D.Reg] = Res);
    return;
  }
  case SimOp::Rorc: {
    uint32_t V = R[I.D.Reg];
    uint32_t Res = V >> 1 | uint32_t(State.C) << 31;
    State.C = V & 1;
    setZS(R[I.D.Reg] = Res);
    return;
  }
  case SimOp::Sat:
    if (State.O)
      R[I.D.Reg] = State.S ? 0x7FFFFFFFu : 0x80000000u;
    return;
  case SimOp::Shll:
  case SimOp::Shar:
  case SimOp::Shlr:
  case SimOp::Rotl:
  case SimOp::Rotr: {
    unsigned N = read(I.A) & 31;
    uint32_t V = R[I.B.Reg], Res;
    switch (I.Op) {
    case SimOp::Shll:
      Res = V << N;
      State.C = N && ((V >> (32 - N)) & 1);
      State.O = (int64_t(int32_t(V)) << N) != int64_t(int32_t(Res));
      break;
    case SimOp::Shar:
      Res = uint32_t(int32_t(V) >> N);
      State.C = N && ((V >> (N - 1)) & 1);
      State.O = false;
      break;
    case SimOp::Shlr:
      Res = V >> N;
      State.C = N && ((V >> (N - 1)) & 1);
      State.O = false;
      break;
    case SimOp::Rotl:
      Res = N ? (V << N | V >> (32 - N)) : V;
      State.C = Res & 1;
      break;
    default:
      Res = N ? (V >> N | V << (32 - N)) : V;
      State.C = Res >> 31;
      break;
    }
    setZS(R[I.D.Reg] = Res);
    return;
  }
  case SimOp::Mov:
    write(I.D, read(I.A), I.Size);
    return;
  case SimOp::MovExt:
    R[I.D.Reg] = extend(R[I.A.Reg], I.Size, I.A.Signed);
    return;
  case SimOp::Xchg: {
    if (I.A.Kind == OperandKind::Reg) {
      std::swap(R[I.A.Reg], R[I.D.Reg]);
      return;
    }
    uint32_t Addr = address(I.A);
    uint32_t V = extend(load(Addr, I.A.Size), I.A.Size, I.A.Signed);
    store(Addr, I.A.Size, R[I.D.Reg]);
    if (!Halt)
      R[I.D.Reg] = V;
    return;
  }
  case SimOp::Bset:
  case SimOp::Bclr:
  case SimOp::Bnot:
  case SimOp::Btst:
  case SimOp::BmCond: {
    bool InReg = I.D.Kind == OperandKind::Reg;
    uint32_t Mask = 1u << (read(I.A) & (InReg ? 31 : 7));
    uint32_t Addr = InReg ? 0 : address(I.D);
    uint32_t V = InReg ? R[I.D.Reg] : load(Addr, 1);
    switch (I.Op) {
    case SimOp::Bset:
      V |= Mask;
      break;
    case SimOp::Bclr:
      V &= ~Mask;
      break;
    case SimOp::Bnot:
      V ^= Mask;
      break;
    case SimOp::Btst:
      State.C = (V & Mask) != 0;
      State.Z = !State.C;
      return;
    default:
      V = condition(I.Cond) ? (V | Mask) : (V & ~Mask);
      break;
    }
    if (InReg)
      R[I.D.Reg] = V;
    else
      store(Addr, 1, V);
    return;
  }
  case SimOp::ScCond:
    write(I.D, condition(I.Cond), I.Size);
    return;
  case SimOp::Stz:
    if (State.Z)
      R[I.D.Reg] = read(I.A);
    return;
  case SimOp::Stnz:
    if (!State.Z)
      R[I.D.Reg] = read(I.A);
    return;
  case SimOp::Bfmov:
  case SimOp::Bfmovz: {
    unsigned SrcPos = I.Aux & 0xFF, DstPos = (I.Aux >> 8) & 0xFF,
             Width = I.Aux >> 16;
    uint32_t Mask = Width >= 32 ? ~0u : (1u << Width) - 1;
    uint32_t Field = (uint32_t(uint64_t(R[I.A.Reg]) >> SrcPos) & Mask);
    uint32_t Placed = uint32_t(uint64_t(Field) << DstPos);
    uint32_t Keep = ~uint32_t(uint64_t(Mask) << DstPos);
    R[I.D.Reg] = I.Op == SimOp::Bfmovz ? Placed : (R[I.D.Reg] & Keep) | Placed;
    return;
  }
  case SimOp::BCond:
    if (condition(I.Cond))
      Next = I.Aux;
    return;
  case SimOp::Bra:
    Next = I.Aux;
    return;
  case SimOp::Bsr:
    push(Image.addressOf(PC + 1));
    Next = I.Aux;
    return;
  case SimOp::BraAddr:
    transferTo(I.Aux, Next);
    return;
  case SimOp::BsrAddr:
    push(Image.addressOf(PC + 1));
    transferTo(I.Aux, Next);
    return;
  case SimOp::BraRel:
    transferTo(Image.addressOf(PC) + R[I.A.Reg], Next);
    return;
  case SimOp::BsrRel: {
    uint32_t Target = Image.addressOf(PC) + R[I.A.Reg];
    push(Image.addressOf(PC + 1));
    transferTo(Target, Next);
    return;
  }
  case SimOp::Jmp:
    transferTo(R[I.A.Reg], Next);
    return;
  case SimOp::Jsr: {
    uint32_t Target = R[I.A.Reg];
    push(Image.addressOf(PC + 1));
    transferTo(Target, Next);
    return;
  }
  case SimOp::Rts:
    transferTo(pop(), Next);
    return;
  case SimOp::Rtsd:
    if (I.D.Kind == OperandKind::RegRange) {
      unsigned N = I.D.Reg2 - I.D.Reg + 1;
      R[0] += I.Aux - 4 * N;
      for (unsigned K = 0; K != N; ++K)
        R[I.D.Reg + K] = load(R[0] + 4 * K, 4);
      R[0] += 4 * N;
    } else {
      R[0] += I.Aux;
    }
    transferTo(pop(), Next);
    return;
  case SimOp::Push:
    push(read(I.A));
    return;
  case SimOp::Pop:
    R[I.D.Reg] = pop();
    return;
  case SimOp::Pushm: {
    unsigned N = I.A.Reg2 - I.A.Reg + 1;
    if (!reserveStack(4 * N))
      return;
    for (unsigned K = 0; K != N; ++K)
      store(R[0] + 4 * K, 4, R[I.A.Reg + K]);
    return;
  }
  case SimOp::Popm: {
    unsigned N = I.A.Reg2 - I.A.Reg + 1;
    uint32_t SP = R[0];
    for (unsigned K = 0; K != N; ++K)
      R[I.A.Reg + K] = load(SP + 4 * K, 4);
    R[0] = SP + 4 * N;
    return;
  }
  case SimOp::Pushc:
    push(psw());
    return;
  case SimOp::Popc:
    setPsw(pop());
    return;
  case SimOp::Mvfc:
    R[I.D.Reg] = psw();
    return;
  case SimOp::Mvtc:
    setPsw(read(I.A));
    return;
  case SimOp::MvfcPc:
    R[I.D.Reg] = Image.addressOf(PC);
    return;
  case SimOp::Setpsw:
  case SimOp::Clrpsw: {
    bool V = I.Op == SimOp::Setpsw;
    bool *Flags[] = {&State.Z, &State.S, &State.C, &State.O};
    *Flags[I.Aux] = V;
    return;
  }
  case SimOp::Nop:
    return;
  case SimOp::Swmov:
    R[I.D.Reg] = load(R[I.A.Reg] + 4 * R[I.B.Reg], 4);
    return;
  case SimOp::Smovf:
  case SimOp::Smovb:
  case SimOp::Smovu:
  case SimOp::Sstr:
  case SimOp::Scmpu:
  case SimOp::Suntil:
  case SimOp::Swhile:
    stepString(I);
    return;
  default:
    stepDouble(I);
    return;
  }
}

Interpreter::Outcome Interpreter::run(uint32_t Entry, uint64_t MaxSteps) {
  Halt = false;
  Result = Outcome();
  State.R[0] = Image.stackTop();
  push(ProgramImage::SentinelAddress);
  uint32_t Next = 0;
  transferTo(Entry, Next);
  PC = Next;
  uint64_t Steps = 0;
  while (!Halt) {
    if (LLVM_UNLIKELY(Steps == MaxSteps)) {
      Result.Kind = Outcome::OutOfSteps;
      Result.Message = "step budget of " + std::to_string(MaxSteps) +
                       " instructions exhausted at " + Image.describe(PC);
      break;
    }
    ++Steps;
    Next = PC + 1;
    step(Code[PC], Next);
    PC = Next;
  }
  Result.Steps = Steps;
  return Result;
}
