//===- VektStackObjectAddressOffsetAdjuster.h - Vekt SP offsets -*- C++ -*-===//
//
// The Vekt stack-object offset adjuster. Every stack-object reference is to
// be corrected exactly once: the two flags choose whether references to
// ordinary objects (locals and spill slots) and to fixed objects (incoming
// arguments) are corrected by this instance.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTSTACKOBJECTADDRESSOFFSETADJUSTER_H
#define VELMOR_TARGET_VEKT_VEKTSTACKOBJECTADDRESSOFFSETADJUSTER_H

namespace llvm {
class FunctionPass;
} // namespace llvm

namespace velmor {

llvm::FunctionPass *
createVektStackObjectAddressOffsetAdjusterPass(bool AdjustNonFixed,
                                               bool AdjustFixed);

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTSTACKOBJECTADDRESSOFFSETADJUSTER_H
