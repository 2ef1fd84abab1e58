//===- MessageCatalogue.cpp - The numbered bilingual messages -------------===//
//
// Every user-facing message of both programs: number, level, front-end
// number, English and Japanese text, and the arguments each text needs.
//
//===----------------------------------------------------------------------===//

#include "velmor/Support/MessageCatalogue.h"
#include "llvm/ADT/STLExtras.h"

#include <algorithm>
#include <string>

using namespace velmor;

namespace {

const char InternalEn[] = "Internal Error.";
const char InternalJa[] = "内部エラーが発生しました。";
const char CloseEn[] = "Cannot close an intermediate file.";
const char CloseJa[] = "中間ファイルをクローズできません。";
const char ReadEn[] = "Cannot read an intermediate file.";
const char ReadJa[] = "中間ファイルの読み込み中にエラーが生じました。";
const char WriteEn[] = "Cannot write to an intermediate file.";
const char WriteJa[] = "中間ファイルの書き込み中にエラーが生じました。";
const char OpenEn[] = "Cannot open an intermediate file.";
const char OpenJa[] = "中間ファイルをオープンできません。";
const char SectionNamingEn[] = "Illegal naming of section \"{1}\".";
const char SectionNamingJa[] =
    "\"{1}\" セクションの命名に誤りがあります。"
    "用途の異なるセクションに同じ名前を付けています。";
const char AddressEn[] = "Illegal address was specified with #pragma address.";
const char AddressJa[] = "#pragma addressで指定したアドレスが不正です。";
const char TypeDiffersEn[] = "Type of symbol \"{1}\" differs between files.";
const char TypeDiffersJa[] =
    "\"{1}\" で示すシンボルの型がファイル間で異なっています。";

const char NoSymbol[] = "No input symbol name.";
const char NoSection[] = "No input section name.";
const char NoVariable[] = "No input variable name.";
const char NoFile[] = "No input file name.";
const char NoFunction[] = "No input function name.";
const char NoConstCount[] = "No input const count.";

// Sorted by number. Message 36001 has two forms; its texts are composed in
// composeMessageText.
const MessageEntry Catalogue[] = {
    {30001, 6, 29000, InternalEn, InternalJa, nullptr, nullptr},
    {30002, 5, 29001, InternalEn, InternalJa, nullptr, nullptr},
    {30003, 5, 29002, InternalEn, InternalJa, nullptr, nullptr},
    {30004, 5, 29003, InternalEn, InternalJa, nullptr, nullptr},
    {30005, 5, 29004, InternalEn, InternalJa, nullptr, nullptr},
    {30006, 5, 29005, InternalEn, InternalJa, nullptr, nullptr},
    {30320, 3, 29006, "Duplicate symbol \"{1}\".",
     "シンボル \"{1}\" が重複しています。", NoSymbol, nullptr},
    {30321, 3, 29007, "Section \"{1}\" exists in multiple files.",
     "セクション \"{1}\" が存在するファイルを複数入力しました。", NoSection,
     nullptr},
    {30800, 3, 29008, TypeDiffersEn, TypeDiffersJa, NoSymbol, nullptr},
    {30808, 3, 29009, "Alignment of variable \"{1}\" differs between files.",
     "\"{1}\" で示す変数のアライメントがファイル間で異なっています。",
     NoVariable, nullptr},
    {30809, 1, 29010,
     "const qualifier for variable \"{1}\" differs between files.",
     "\"{1}\" で示す変数の const 修飾がファイル間で異なっています。",
     NoVariable, nullptr},
    {30810, 3, 29011,
     "#pragma directive for symbol \"{1}\" differs between files.",
     "\"{1}\" で示すシンボルの#pragma指定がファイル間で異なっています。",
     NoSymbol, nullptr},
    {30811, 1, 29012, TypeDiffersEn, TypeDiffersJa, NoSymbol, nullptr},
    {33021, 3, 29013, "Out of memory.", "メモリが足りません。", nullptr,
     nullptr},
    {33301, 3, 29015, CloseEn, CloseJa, nullptr, nullptr},
    {33302, 3, 29016, ReadEn, ReadJa, nullptr, nullptr},
    {33303, 3, 29017, WriteEn, WriteJa, nullptr, nullptr},
    {33306, 4, 29018, "Compilation was interrupted.",
     "コンパイル処理を中断しました。", nullptr, nullptr},
    {33330, 3, 29014, OpenEn, OpenJa, nullptr, nullptr},
    {36001, 0, 0, "control register is written. (id={1}, 0x{2})",
     "制御レジスタを更新します。(id={1}, 0x{2})", nullptr, nullptr},
    {40027, 3, 29200, "Cannot read file \"{1}\".",
     "ファイル \"{1}\" が読み込みできません。", NoFile, nullptr},
    {40204, 3, 29201, "Illegal stack access.",
     "関数内で使用するスタックのサイズが大きすぎます。", nullptr, nullptr},
    {40300, 3, 29202, OpenEn, OpenJa, nullptr, nullptr},
    {40301, 3, 29203, CloseEn, CloseJa, nullptr, nullptr},
    {40302, 3, 29204, ReadEn, ReadJa, nullptr, nullptr},
    {40303, 3, 29205, WriteEn, WriteJa, nullptr, nullptr},
    {40400, 3, 29206,
     "Different parameters are set for the same #pramga \"{1}\".",
     "#pragma \"{1}\" に異なるパラメータが設定されています。", NoFile, nullptr},
    {41004, 2, 29402,
     "Addition/subtraction of __sectop/__secend and a constant are not "
     "allowed.",
     "__sectop/__secendで取得した値と定数との加減算をしています。", nullptr,
     nullptr},
    {41240, 2, 29400, SectionNamingEn, SectionNamingJa, NoSection, nullptr},
    {41854, 2, 29401, AddressEn, AddressJa, nullptr, nullptr},
    {44001, 1, 29500,
     "Alignment of \"{1}\" sections is inconsistent. \"{2}\" is assumed.",
     "\"{1}\" セクションのアライメント数が一致しません。アライメント数は "
     "\"{2}\" になります。",
     NoSection, "No input alignment."},
    {44002, 1, 29501,
     "Endian of \"{1}\" sections is inconsistent. \"{2}\" is assumed.",
     "\"{1}\" セクションのエンディアンが一致しません。エンディアンは \"{2}\" "
     "になります。",
     NoSection, "No input endian."},
    {44003, 2, 29502, "The size of \"{1}\" section exceeds the limit.",
     "\"{1}\" セクションのサイズが上限値を超えています。", NoSection, nullptr},
    {44240, 2, 29503, SectionNamingEn, SectionNamingJa, NoSection, nullptr},
    {44302, 3, 29504, ReadEn, ReadJa, nullptr, nullptr},
    {44802, 3, 29505,
     "The value of the parameter for the in-line function is outside the "
     "defined range.",
     "組み込み関数に指定可能範囲外の引数を指定しています。", nullptr, nullptr},
    {44854, 2, 29506, AddressEn, AddressJa, nullptr, nullptr},
    {45002, 2, 29801,
     "The function \"{1}\" requires {2} bytes as stack, but it exceeds a "
     "limit.",
     "関数 \"{1}\" で {2} "
     "バイトのスタックを確保しようとしていますが、スタックのサイズの上限値を"
     "超えています。",
     NoFunction, "No input stack size."},
    {45003, 2, 29802,
     "Number of uniform entries requested({1}) is greater than given "
     "number({2}) of uniform entries.",
     "要求されたUniform領域のエントリ数({1})が、指定されたUniform領域のエント"
     "リ数({2})を超えています。",
     NoConstCount, NoConstCount},
    {45004, 2, 29803,
     "Usage of __setStackPointer() built-in function in function \"{1}\" is "
     "improper.",
     "関数 \"{1}\" における組込関数__setStackPointer()の使用が不適切です。",
     NoFunction, nullptr},
};

} // namespace

const MessageEntry *velmor::lookupMessage(unsigned Number) {
  const MessageEntry *It = llvm::partition_point(
      Catalogue, [=](const MessageEntry &E) { return E.Number < Number; });
  if (It == std::end(Catalogue) || It->Number != Number)
    return nullptr;
  return It;
}

std::string velmor::composeMessageText(const MessageEntry &Entry, bool Japanese,
                                       llvm::StringRef Arg1,
                                       llvm::StringRef Arg2) {
  llvm::StringRef Template = Japanese ? Entry.Japanese : Entry.English;
  // Message 36001 drops its "id=" part when no identifier is given.
  std::string Short;
  if (Entry.Number == 36001 && Arg1.empty()) {
    Short = Template.str();
    std::string::size_type Pos = Short.find("id={1}, ");
    Short.erase(Pos, 8);
    Template = Short;
  }
  std::string Text;
  for (size_t I = 0, E = Template.size(); I != E; ++I) {
    if (Template[I] == '{' && I + 2 < E && Template[I + 2] == '}' &&
        (Template[I + 1] == '1' || Template[I + 1] == '2')) {
      Text += (Template[I + 1] == '1' ? Arg1 : Arg2).str();
      I += 2;
      continue;
    }
    Text += Template[I];
  }
  return Text;
}
