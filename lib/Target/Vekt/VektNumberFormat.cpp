//===- VektNumberFormat.cpp - Hexadecimal numbers of Vekt assembly --------===//

#include "VektNumberFormat.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/Support/Format.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdint>

using namespace llvm;
using namespace velmor;

void velmor::Vekt::printHexValue(unsigned Value, unsigned Digits, raw_ostream &O) {
  if (Digits < 1 || Digits > 8)
    VELMOR_INTERNAL_ERROR("出力桁数は1～8桁を想定");
  unsigned Bits = 4 * Digits;
  if (Bits != 32) {
    int64_t Signed = int32_t(Value);
    bool FitsUnsigned = uint64_t(Value) < (uint64_t(1) << Bits);
    bool FitsSigned = Signed >= -(int64_t(1) << (Bits - 1)) &&
                      Signed < (int64_t(1) << (Bits - 1));
    if (!FitsUnsigned && !FitsSigned)
      VELMOR_INTERNAL_ERROR("マスク対象が符号ビット以外なのは想定外");
    Value &= (1U << Bits) - 1;
  }
  if ((Value >> (Bits - 4)) > 9)
    O << '0';
  O << format_hex_no_prefix(Value, Digits, /*Upper=*/true) << 'H';
}

void velmor::Vekt::printHexValue(unsigned Value, raw_ostream &O) {
  velmor::Vekt::printHexValue(Value, Value < 0x100 ? 2 : Value < 0x10000 ? 4 : 8, O);
}

void velmor::Vekt::printHexAbsoluteAddressValue(unsigned Value, raw_ostream &O) {
  unsigned Digits = 1;
  while (Digits < 8 && (uint64_t(Value) >> (4 * Digits)) != 0)
    ++Digits;
  velmor::Vekt::printHexValue(Value, Digits, O);
}
