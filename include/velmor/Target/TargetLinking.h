//===- TargetLinking.h - Keep the targets in the program --------*- C++ -*-===//
//
// Each target registers itself with a static object in its library. A
// program that calls the target's link function keeps that object, and with
// it the registration, in the program.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_TARGETLINKING_H
#define VELMOR_TARGET_TARGETLINKING_H

namespace velmor {
void linkVektTarget();
} // namespace velmor

#endif // VELMOR_TARGET_TARGETLINKING_H
