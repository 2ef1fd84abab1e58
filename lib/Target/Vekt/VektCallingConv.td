//===- VektCallingConv.td - Vekt register save lists -------*- tablegen -*-===//
//
// The static register lists from which the register information derives the
// save lists of normal functions, interrupt handlers and register-bank
// handlers (the options remove reserved and dedicated registers from them).
// Argument and return-value places follow a word-counting rule with memory
// fall-back that is computed by VektCallingConvInfo.
//
//===----------------------------------------------------------------------===//

def CSR_Vekt : CalleeSavedRegs<(add (sequence "VP%u", 31, 0),
                                    (sequence "DR%u", 15, 0),
                                    (sequence "R%u", 13, 6),
                                    DCMR, VL, VTYPE)>;

def CSR_Vekt_Interrupt : CalleeSavedRegs<(add (sequence "VP%u", 31, 0),
                                              (sequence "DR%u", 15, 0),
                                              (sequence "R%u", 15, 1),
                                              ACC, A1, A0, DCMR, DTSRX,
                                              VL, VTYPE)>;

def CSR_Vekt_NotInContext : CalleeSavedRegs<(add (sequence "VP%u", 31, 0),
                                                 (sequence "DR%u", 15, 0),
                                                 DCMR, DTSRX, VL, VTYPE)>;
