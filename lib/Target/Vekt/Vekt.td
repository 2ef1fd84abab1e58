//===- Vekt.td - The Vekt target description ----------------*- tablegen -*-===//

include "llvm/Target/Target.td"

include "VektRegisterInfo.td"
include "VektCallingConv.td"
include "VektInstrInfo.td"
let Namespace = "Vekt" in {
include "VelmorPseudoInstrs.td"
}
include "VektInstrPatterns.td"
include "VektMemoryPatterns.td"
include "VektFloatMemoryPatterns.td"

//===----------------------------------------------------------------------===//
// Processors and features. "vektlo" is the base kind both processors share;
// "sfpu" is the single-precision floating-point unit.
//===----------------------------------------------------------------------===//

def FeatureVektLo : SubtargetFeature<"vektlo", "ProcessorKind", "VektLo",
                                     "VEKTLO">;
def FeatureSFPU : SubtargetFeature<"sfpu", "HasFPU", "true",
                                   "Enable 32bit FPU">;

def : ProcessorModel<"vektlo", NoSchedModel, [FeatureVektLo]>;
def : ProcessorModel<"vekthi", NoSchedModel, [FeatureVektLo, FeatureSFPU]>;

def VektInstrInfo : InstrInfo {
  let guessInstructionProperties = 0;
}

def Vekt : Target {
  let InstructionSet = VektInstrInfo;
}
