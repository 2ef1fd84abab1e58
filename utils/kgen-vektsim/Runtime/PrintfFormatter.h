//===- PrintfFormatter.h - printf formatting of native routines -*- C++ -*-===//

#ifndef KGEN_VEKTSIM_RUNTIME_PRINTFFORMATTER_H
#define KGEN_VEKTSIM_RUNTIME_PRINTFFORMATTER_H

#include <cstdint>
#include <string>

namespace velmor {
namespace vektsim {

class NativeCall;

/// Formats the printf format string at address Format with the arguments
/// that Call reads next, giving the text glibc's printf prints. Returns
/// false, with the fault recorded in Call, for a pointer outside memory or a
/// conversion that is not supported.
bool formatPrintf(NativeCall &Call, uint32_t Format, std::string &Text);

} // namespace vektsim
} // namespace velmor

#endif // KGEN_VEKTSIM_RUNTIME_PRINTFFORMATTER_H
