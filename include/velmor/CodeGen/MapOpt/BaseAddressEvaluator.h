//===- BaseAddressEvaluator.h - Scoring a candidate base --------*- C++ -*-===//

#ifndef VELMOR_CODEGEN_MAPOPT_BASEADDRESSEVALUATOR_H
#define VELMOR_CODEGEN_MAPOPT_BASEADDRESSEVALUATOR_H

namespace velmor {

struct BaseAddressInfo;
class BaseAddressSelection;

class BaseAddressEvaluator {
public:
  virtual ~BaseAddressEvaluator();
  /// The score of \p Info with its present offset; a base pays when the
  /// score is above 0.
  virtual int evaluate(BaseAddressInfo &Info,
                       BaseAddressSelection &Selection) = 0;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MAPOPT_BASEADDRESSEVALUATOR_H
