//===- TargetStackSlotAllocator.h - Calico stack slots ---- -*- C++ -*-===//
//
// The target side of the Calico allocator that lays out its stack slots.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_TARGETSTACKSLOTALLOCATOR_H
#define VELMOR_TARGET_TARGETSTACKSLOTALLOCATOR_H

namespace velmor {


/// Places the stack slots of the Calico allocator.
class TargetStackSlotAllocator {
public:
  virtual void allocateFinally() = 0;
  virtual void allocatePreliminary() = 0;
  virtual bool getObjectOffset(int FrameIndex, long &Offset) = 0;
  virtual ~TargetStackSlotAllocator();
};

} // namespace velmor

#endif // VELMOR_TARGET_TARGETSTACKSLOTALLOCATOR_H
