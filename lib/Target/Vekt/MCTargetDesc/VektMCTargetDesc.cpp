//===- VektMCTargetDesc.cpp - Vekt MC-level descriptions -------------------===//

#include "MCTargetDesc/VektMCTargetDesc.h"
#include "MCTargetDesc/VektMCAsmInfo.h"

#include "llvm/MC/MCInstrInfo.h"
#include "llvm/MC/MCRegisterInfo.h"
#include "llvm/MC/MCSubtargetInfo.h"
#include "llvm/MC/TargetRegistry.h"

using namespace llvm;

#define GET_REGINFO_MC_DESC
#include "VektGenRegisterInfo.inc"

#define GET_INSTRINFO_MC_DESC
#include "VektGenInstrInfo.inc"

#define GET_SUBTARGETINFO_MC_DESC
#include "VektGenSubtargetInfo.inc"

static MCRegisterInfo *createVektMCRegisterInfo(const Triple &) {
  auto *X = new MCRegisterInfo();
  // Flavour 0 for debug information, flavour 1 for call-frame information.
  InitVektMCRegisterInfo(X, velmor::Vekt::R16, /*DwarfFlavour=*/0, /*EHFlavour=*/1,
                         velmor::Vekt::PC);
  return X;
}

static MCInstrInfo *createVektMCInstrInfo() {
  auto *X = new MCInstrInfo();
  InitVektMCInstrInfo(X);
  return X;
}

static MCSubtargetInfo *createVektMCSubtargetInfo(const Triple &TT,
                                                  StringRef CPU, StringRef FS) {
  return createVektMCSubtargetInfoImpl(TT, CPU.empty() ? "vekthi" : CPU,
                                       /*TuneCPU=*/CPU, FS);
}

static MCAsmInfo *createVektMCAsmInfo(const MCRegisterInfo &, const Triple &,
                                      const MCTargetOptions &) {
  return new velmor::VektMCAsmInfo();
}

void velmor::registerVektMCTargetDesc(Target &T) {
  TargetRegistry::RegisterMCAsmInfo(T, createVektMCAsmInfo);
  TargetRegistry::RegisterMCRegInfo(T, createVektMCRegisterInfo);
  TargetRegistry::RegisterMCInstrInfo(T, createVektMCInstrInfo);
  TargetRegistry::RegisterMCSubtargetInfo(T, createVektMCSubtargetInfo);
}
