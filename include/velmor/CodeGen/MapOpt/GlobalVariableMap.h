//===- GlobalVariableMap.h - Addresses of global variables ------*- C++ -*-===//
//
// What is known of the placement of a module's global variables: whether
// the distance between two of them is fixed, and what it is. Base-address
// selection uses it to address several variables from one base register.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MAPOPT_GLOBALVARIABLEMAP_H
#define VELMOR_CODEGEN_MAPOPT_GLOBALVARIABLEMAP_H

namespace llvm {
class GlobalVariable;
} // namespace llvm

namespace velmor {

class GlobalVariableMap {
public:
  virtual ~GlobalVariableMap();

  /// When the distance from \p From to \p To is fixed, sets \p Dist to the
  /// address of \p To minus the address of \p From and returns true;
  /// otherwise returns false and leaves \p Dist alone.
  virtual bool getDistance(const llvm::GlobalVariable &From,
                           const llvm::GlobalVariable &To,
                           long &Dist) const = 0;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MAPOPT_GLOBALVARIABLEMAP_H
