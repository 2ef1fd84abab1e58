//===- VektRegisterInfo.td - The Vekt register file --------*- tablegen -*-===//
//
// General registers R0-R15 (R0 is the stack pointer), the return-address
// register R16 of the call-frame information, the double-precision registers,
// the accumulators, the control registers, the Angu unit registers and the
// vector registers with their pairs, quads and octads.
//
//===----------------------------------------------------------------------===//

class VektReg<string asm, list<int> dwarf> : Register<asm> {
  let Namespace = "Vekt";
  let DwarfNumbers = dwarf;
}

class VektRegWithSubRegs<string asm, list<Register> subs,
                         list<SubRegIndex> idx, list<int> dwarf>
    : RegisterWithSubRegs<asm, subs> {
  let Namespace = "Vekt";
  let SubRegIndices = idx;
  let DwarfNumbers = dwarf;
}

// Sub-register indices of the accumulator and of the vector register groups.
let Namespace = "Vekt" in {
def sub_acc   : SubRegIndex<64>;
def sub_vlo   : SubRegIndex<128>;
def sub_vhi   : SubRegIndex<128, 128>;
def sub_plo   : SubRegIndex<256>;
def sub_phi   : SubRegIndex<256, 256>;
def sub_qlo   : SubRegIndex<512>;
def sub_qhi   : SubRegIndex<512, 512>;
}

// General registers; R16 is only the return-address column of the call-frame
// information and belongs to no class.
foreach I = 0-16 in
  def R#I : VektReg<"R"#I, [I, I]>;

foreach I = 0-15 in
  def DR#I : VektReg<"DR"#I, [!add(32, I), !add(32, I)]>;

def ACC : VektReg<"ACC", [-1, -1]>;
def A0  : VektRegWithSubRegs<"A0", [ACC], [sub_acc], [-1, -1]>;
def A1  : VektReg<"A1", [-1, -1]>;

def BPC   : VektReg<"BPC", [24, 17]>;
def DCMR  : VektReg<"DCMR", [-1, -1]>;
def FLAGS : VektReg<"FLAGS", [-1, -1]>;
def PC    : VektReg<"PC", [-1, -1]>;
def VL    : VektReg<"VL", [-1, -1]>;
def VTYPE : VektReg<"VTYPE", [-1, -1]>;

def SCDTX   : VektReg<"SCDTX", [-1, -1]>;
def ATDTX   : VektReg<"ATDTX", [-1, -1]>;
def FXSCDTX : VektReg<"FXSCDTX", [-1, -1]>;
def FXATDTX : VektReg<"FXATDTX", [-1, -1]>;
def DTSRX   : VektReg<"DTSRX", [-1, -1]>;

// Vector registers. VPn is written "Vn" in assembly, a group by its first
// member.
foreach I = 0-31 in
  def VP#I : VektReg<"V"#I, [!add(48, I), !add(48, I)]>;

foreach K = 0-15 in
  def VP#!mul(K, 2)#_VP#!add(!mul(K, 2), 1)
      : VektRegWithSubRegs<"V"#!mul(K, 2),
                           [!cast<Register>("VP"#!mul(K, 2)),
                            !cast<Register>("VP"#!add(!mul(K, 2), 1))],
                           [sub_vlo, sub_vhi], [!add(80, K), -1]>;

foreach K = 0-7 in
  def VP#!mul(K, 4)#_VP#!add(!mul(K, 4), 3)
      : VektRegWithSubRegs<"V"#!mul(K, 4),
            [!cast<Register>("VP"#!mul(K, 4)#"_VP"#!add(!mul(K, 4), 1)),
             !cast<Register>("VP"#!add(!mul(K, 4), 2)#"_VP"#!add(!mul(K, 4), 3))],
            [sub_plo, sub_phi], [!add(96, K), -1]>;

foreach K = 0-3 in
  def VP#!mul(K, 8)#_VP#!add(!mul(K, 8), 7)
      : VektRegWithSubRegs<"V"#!mul(K, 8),
            [!cast<Register>("VP"#!mul(K, 8)#"_VP"#!add(!mul(K, 8), 3)),
             !cast<Register>("VP"#!add(!mul(K, 8), 4)#"_VP"#!add(!mul(K, 8), 7))],
            [sub_qlo, sub_qhi], [!add(104, K), -1]>;

//===----------------------------------------------------------------------===//
// Register classes. A class whose registers are never copied register to
// register has copy cost -1; the accumulator, control and flags classes are
// not allocatable.
//===----------------------------------------------------------------------===//

class VektClass<list<ValueType> types, int spillBits, dag regs>
    : RegisterClass<"Vekt", types, 32, regs> {
  let RegInfos = RegInfoByHwMode<[DefaultMode], [RegInfo<32, spillBits, 32>]>;
}

let CopyCost = -1, isAllocatable = 0 in {
def ACC0Regs : VektClass<[i32], 96, (add A0)>;
def ACCRegs  : VektClass<[i32], 64, (add ACC)>;
def ACCXRegs : VektClass<[i32], 96, (add A0, A1)>;
def DCMRReg  : VektClass<[i32], 32, (add DCMR)>;
def PSWRegs  : VektClass<[i32], 32, (add FLAGS)>;
def VCRRegs  : VektClass<[i32], 32, (add VL, VTYPE)>;
}

def DPRegs : VektClass<[f64], 64, (sequence "DR%u", 0, 15)>;
// The allocator tries the general registers in the order of the function's
// kind: R1-R5, R15, R14, R6-R13, and for a fast-interrupt handler its
// dedicated registers (counted down from R13 by -vekt-fint_register) first.
// Reserved registers drop out of the order of each function.
defvar GPRegsBaseOrder = [R1, R2, R3, R4, R5, R15, R14, R6, R7, R8, R9, R10,
                          R11, R12, R13];
def GPRegs : VektClass<[i32, f32], 32, (sequence "R%u", 0, 15)> {
  let AltOrders = [(add GPRegsBaseOrder),
                   (add R13, (sub GPRegsBaseOrder, R13)),
                   (add R12, R13, (sub GPRegsBaseOrder, R12, R13)),
                   (add R11, R12, R13, (sub GPRegsBaseOrder, R11, R12, R13)),
                   (add R10, R11, R12, R13,
                        (sub GPRegsBaseOrder, R10, R11, R12, R13))];
  let AltOrderSelect = [{
    return velmor::VektRegisterInfo::getGPRegsAltOrder(MF);
  }];
}

def AnguDTSRRegs : VektClass<[f32, i32], 32, (add DTSRX)>;
def AnguFPRegs   : VektClass<[f32], 32, (add SCDTX, ATDTX)>;
def AnguFXRegs   : VektClass<[i32], 32, (add FXSCDTX, FXATDTX)>;

def VPRegs : VektClass<[v128i1, v16i8, v8i16, v8bf16, v4i32, v4f32], 128,
                       (sequence "VP%u", 0, 31)>;
def VPRegPairs : VektClass<[v32i8, v16i16, v16bf16, v8i32, v8f32], 256,
    (add VP0_VP1, VP2_VP3, VP4_VP5, VP6_VP7, VP8_VP9, VP10_VP11, VP12_VP13,
         VP14_VP15, VP16_VP17, VP18_VP19, VP20_VP21, VP22_VP23, VP24_VP25,
         VP26_VP27, VP28_VP29, VP30_VP31)>;
def VPRegQuads : VektClass<[v64i8, v32i16, v32bf16, v16i32, v16f32], 512,
    (add VP0_VP3, VP4_VP7, VP8_VP11, VP12_VP15, VP16_VP19, VP20_VP23,
         VP24_VP27, VP28_VP31)>;
def VPRegOctads : VektClass<[v128i8, v64i16, v64bf16, v32i32, v32f32], 1024,
    (add VP0_VP7, VP8_VP15, VP16_VP23, VP24_VP31)>;
