//===- TargetCodeRewriter.h - Calico code rewriting --- -*- C++ -*-===//
//
// The target side of the Calico allocator that turns a colouring into code.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_TARGETCODEREWRITER_H
#define VELMOR_TARGET_TARGETCODEREWRITER_H

namespace velmor {

class StackSlotAllocator;
class TargetISelForRegAllocCalico;

/// Turns the Calico colouring into code.
class TargetCodeRewriter {
public:
  virtual ~TargetCodeRewriter();
  virtual void rewrite(TargetISelForRegAllocCalico &ISel,
                       StackSlotAllocator &Slots) = 0;
};

} // namespace velmor

#endif // VELMOR_TARGET_TARGETCODEREWRITER_H
