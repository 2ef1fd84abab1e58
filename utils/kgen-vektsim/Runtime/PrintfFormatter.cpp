//===- PrintfFormatter.cpp - printf formatting for native routines --------===//
//
// The format is parsed here; each conversion is then printed by the host's
// snprintf with a format built from the parsed pieces (flags, '*' width and
// precision, the host's length and the conversion letter), never with the
// program's text, and with the argument decoded and converted to the host
// type. So the text is glibc's, character for character.
//
// The arguments come as the Vekt program passes them: an int, long, size_t,
// ptrdiff_t, char or short (promoted) or pointer in 4 bytes, a long long,
// intmax_t or double (a float is promoted) in 8 bytes.
//
//===----------------------------------------------------------------------===//

#include "PrintfFormatter.h"
#include "NativeCall.h"

#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringRef.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace velmor::vektsim;

namespace {

/// Widths and precisions above this are refused rather than padded out.
constexpr int64_t LargestField = 1 << 20;

enum class Length { None, Char, Short, Long, LongLong, Size, IntMax, PtrDiff };

/// One conversion specification after its '%'.
struct Spec {
  std::string Flags;
  int Width = 0;
  int Precision = -1;
  Length Len = Length::None;
  char Conversion = 0;
};

template <typename T>
std::string hostFormat(const std::string &Format, const Spec &S, T Value) {
  int Size =
      std::snprintf(nullptr, 0, Format.c_str(), S.Width, S.Precision, Value);
  if (Size <= 0)
    return std::string();
  std::string Text(static_cast<size_t>(Size) + 1, '\0');
  std::snprintf(&Text[0], Text.size(), Format.c_str(), S.Width, S.Precision,
                Value);
  Text.pop_back();
  return Text;
}

/// The formatting of one format string.
class PrintfFormatter {
public:
  PrintfFormatter(NativeCall &Call, uint32_t Address, llvm::StringRef Format)
      : Call(Call), Address(Address), Format(Format) {}

  bool run(std::string &Text);

private:
  bool parse(Spec &S);
  bool readField(int &Value);
  bool convert(const Spec &S, std::string &Text);
  bool refuse(const llvm::Twine &Why);

  NativeCall &Call;
  uint32_t Address;
  llvm::StringRef Format;
  size_t Pos = 0;
  /// The conversion being parsed, for messages.
  size_t Start = 0;
};

bool PrintfFormatter::refuse(const llvm::Twine &Why) {
  return Call.faultWith("conversion \"" + Format.slice(Start, Pos) +
                        "\" of the format at " + hexAddress(Address) + " " +
                        Why);
}

bool PrintfFormatter::run(std::string &Text) {
  while (Pos < Format.size()) {
    size_t Percent = Format.find('%', Pos);
    Text += Format.slice(Pos, Percent).str();
    if (Percent == llvm::StringRef::npos)
      break;
    Start = Percent;
    Pos = Percent + 1;
    Spec S;
    if (!parse(S) || !convert(S, Text))
      return false;
  }
  return true;
}

/// Reads a width or precision: '*' takes the next int argument, digits give
/// the number (none is 0).
bool PrintfFormatter::readField(int &Value) {
  int64_t N = 0;
  if (Pos < Format.size() && Format[Pos] == '*') {
    ++Pos;
    N = static_cast<int32_t>(Call.word());
  } else {
    // Past the largest field the number only needs to stay too large.
    while (Pos < Format.size() && llvm::isDigit(Format[Pos]))
      N = std::min(N * 10 + (Format[Pos++] - '0'), LargestField + 1);
  }
  if (std::llabs(N) > LargestField)
    return refuse("has a width or precision above " +
                  llvm::Twine(LargestField));
  Value = static_cast<int>(N);
  return true;
}

bool PrintfFormatter::parse(Spec &S) {
  while (Pos < Format.size() && llvm::StringRef("-+ #0").contains(Format[Pos]))
    S.Flags += Format[Pos++];
  if (!readField(S.Width))
    return false;
  if (Pos < Format.size() && Format[Pos] == '.') {
    ++Pos;
    if (!readField(S.Precision))
      return false;
  }
  auto Take = [&](llvm::StringRef L) {
    if (!Format.substr(Pos).startswith(L))
      return false;
    Pos += L.size();
    return true;
  };
  if (Take("hh"))
    S.Len = Length::Char;
  else if (Take("h"))
    S.Len = Length::Short;
  else if (Take("ll"))
    S.Len = Length::LongLong;
  else if (Take("l"))
    S.Len = Length::Long;
  else if (Take("z"))
    S.Len = Length::Size;
  else if (Take("j"))
    S.Len = Length::IntMax;
  else if (Take("t"))
    S.Len = Length::PtrDiff;
  if (Pos < Format.size())
    S.Conversion = Format[Pos++];
  return true;
}

bool PrintfFormatter::convert(const Spec &S, std::string &Text) {
  std::string Host = "%" + S.Flags + "*.*";
  llvm::StringRef Conv(&S.Conversion, S.Conversion ? 1 : 0);
  bool Wide = S.Len == Length::LongLong || S.Len == Length::IntMax;
  switch (S.Conversion) {
  case 'd':
  case 'i': {
    int64_t V = Wide ? static_cast<int64_t>(Call.doubleWord())
                     : static_cast<int32_t>(Call.word());
    if (S.Len == Length::Char)
      V = static_cast<signed char>(V);
    else if (S.Len == Length::Short)
      V = static_cast<short>(V);
    Text += hostFormat(Host + "ll" + Conv.str(), S, static_cast<long long>(V));
    return !Call.failed();
  }
  case 'u':
  case 'o':
  case 'x':
  case 'X': {
    uint64_t V = Wide ? Call.doubleWord() : Call.word();
    if (S.Len == Length::Char)
      V = static_cast<unsigned char>(V);
    else if (S.Len == Length::Short)
      V = static_cast<unsigned short>(V);
    Text += hostFormat(Host + "ll" + Conv.str(), S,
                       static_cast<unsigned long long>(V));
    return !Call.failed();
  }
  case 'c':
    if (S.Len != Length::None)
      break;
    Text += hostFormat(Host + "c", S, static_cast<int>(Call.word()));
    return !Call.failed();
  case 'p':
    if (S.Len != Length::None)
      break;
    Text += hostFormat(
        Host + "p", S,
        reinterpret_cast<void *>(static_cast<uintptr_t>(Call.word())));
    return !Call.failed();
  case 's': {
    if (S.Len != Length::None)
      break;
    uint32_t Addr = Call.word();
    if (Call.failed())
      return false;
    // glibc prints a null string as "(null)" when the precision leaves room
    // for all of it, and as nothing otherwise.
    std::string Str;
    if (Addr == 0)
      Str = S.Precision < 0 || S.Precision >= 6 ? "(null)" : "";
    else if (!Call.readString(Addr, Str,
                              S.Precision < 0
                                  ? UINT32_MAX
                                  : static_cast<uint32_t>(S.Precision)))
      return false;
    Text += hostFormat(Host + "s", S, Str.c_str());
    return true;
  }
  case 'f':
  case 'F':
  case 'e':
  case 'E':
  case 'g':
  case 'G':
  case 'a':
  case 'A':
    // "%lf" is a double as "%f" is.
    if (S.Len != Length::None && S.Len != Length::Long)
      break;
    Text += hostFormat(Host + Conv.str(), S, Call.doubleArg());
    return !Call.failed();
  case '%':
    // glibc prints one '%' whatever flags and width come with it.
    Text += '%';
    return true;
  default:
    break;
  }
  return refuse("is not supported");
}

} // namespace

bool velmor::vektsim::formatPrintf(NativeCall &Call, uint32_t Format,
                                   std::string &Text) {
  std::string FormatText;
  if (!Call.readString(Format, FormatText))
    return false;
  // A width or precision argument may have been outside memory.
  return PrintfFormatter(Call, Format, FormatText).run(Text) && !Call.failed();
}
