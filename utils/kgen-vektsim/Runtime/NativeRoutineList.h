//===- NativeRoutineList.h - Every natively run routine ---------*- C++ -*-===//
//
// Declares the function behind each entry of NativeRoutines.def.
//
//===----------------------------------------------------------------------===//

#ifndef KGEN_VEKTSIM_RUNTIME_NATIVEROUTINELIST_H
#define KGEN_VEKTSIM_RUNTIME_NATIVEROUTINELIST_H

#include "VektSimMachine.h"

namespace velmor {
namespace vektsim {
namespace routines {

#define NATIVE_ROUTINE(Symbol, Function)                                       \
  NativeResult Function(MachineState &State, Memory &Mem,                      \
                        llvm::raw_ostream &Out);
#include "NativeRoutines.def"

} // namespace routines
} // namespace vektsim
} // namespace velmor

#endif // KGEN_VEKTSIM_RUNTIME_NATIVEROUTINELIST_H
