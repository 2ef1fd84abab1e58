//===- BaseAddressEvaluatorBasedOnErasableInstSize.h ------------*- C++ -*-===//
//
// Scores a base by the bytes it saves: what the instructions it serves
// shrink by, less the size of the base load.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MAPOPT_BASEADDRESSEVALUATORBASEDONERASABLEINSTSIZE_H
#define VELMOR_CODEGEN_MAPOPT_BASEADDRESSEVALUATORBASEDONERASABLEINSTSIZE_H

#include "velmor/CodeGen/MapOpt/BaseAddressEvaluator.h"

namespace velmor {

class BaseAddressEvaluatorBasedOnErasableInstSize final
    : public BaseAddressEvaluator {
public:
  int evaluate(BaseAddressInfo &Info, BaseAddressSelection &Selection) override;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MAPOPT_BASEADDRESSEVALUATORBASEDONERASABLEINSTSIZE_H
