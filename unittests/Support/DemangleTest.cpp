//===- DemangleTest.cpp - Demangling symbol names -------------------------===//

#include "velmor/Support/Demangle.h"

#include "gtest/gtest.h"

#include <string>

using namespace velmor;

namespace {

struct DecodeCase {
  const char *Mangled;
  const char *Readable; // null: the input itself
  int Result;
};

void check(const DecodeCase &C) {
  std::string Result;
  EXPECT_EQ(C.Result, c_decode(C.Mangled, Result)) << C.Mangled;
  EXPECT_EQ(C.Readable ? C.Readable : C.Mangled, Result) << C.Mangled;
}

TEST(DemangleTest, Names) {
  const DecodeCase Cases[] = {
      {"_f__Fi", "f(int)", 0},
      {"_get__3FooCFv", "Foo::get() const", 0},
      {"_x__3Foo", "Foo::x", 0},
      {"___ct__3FooFRC3Foo", "Foo::Foo(const Foo &)", 0},
      {"___dt__3FooFv", "Foo::~Foo()", 0},
      {"___pl__3FooFRC3Foo", "Foo::operator +(const Foo &)", 0},
      {"___apl__3FooFi", "Foo::operator +=(int)", 0},
      {"___nwa__3FooSFUi_Pv", "void *Foo::operator new[](unsigned int)", 0},
      {"___opi__3FooCFv", "Foo::operator int() const", 0},
      {"_x__L1__f__Fv", "f()[block 1]::x", 0},
      {"_x__L0__f__Fv", "f()::x", 0},
      {"___vtbl__3Foo", "virtual function table for Foo", 0},
      {"___vtbl__3Bar__3Foo", "virtual function table for Bar in Foo", 0},
      {"___vtbl__3Foo__A1", "virtual function table for Foo (ambiguous)", 0},
      {"___CPR12__f__F3FooJ4J", "f(Foo, Foo)", 0},
      {"___CPR10__f__F2JJJJJ4J", "f(JJ, JJ)", 0},
      {"___sti__anything", "function which calls global constructor in compile unit", 0},
      {"___STV__tbl__rest", "tbl", 0},
      {"___LSG__x__3Foo", "initialization guard variable for Foo::x", 0},
      {"___T_3Foo", "typeinfo for Foo", 0},
      {"___Q2_3Foo3Bar", "Foo::Bar", 0},
      {"_x__Q2_3Foo3Bar", "Foo::Bar::x", 0},
      {"_f__3BarSOQ2_2Ns4BaseFi",
       "Bar::f [overriding function in Ns::Base] (int)", 0},
      {"_f__FUc", "f(unsigned char)", 0},
      {"_f__FPCcRCi", "f(const char *, const int &)", 0},
      {"_g__FUiE", nullptr, 1}, // "E" must qualify a type
      {"_f__FWGPVi", "f(volatile int *_near _far )", 0},
      {"_f__FEi", "f(__evenaccess int)", 0},
      {"_f__FXFi_v", "f(void __regparam3 (int))", 0},
      {"_f__Fm1m8", "f(__int8, __int64)", 0},
      {"_f__FPA0_i", "f(int (*)[])", 0},
      {"_f__Fi_PFv_i", "int (*f(int))()", 0},
      {"_f__tm__2_i__FZ1Z_v", "void f<T1>(T1) [with T1=int]", 0},
      {"_f__tm__9_icXCiL12__FZ1ZZ2Z_v",
       "void f<T1, T2, N3>(T1, T2) [with T1=int, T2=char, N3=(int)2]", 0},
      {"_x__12Foo__pt__2_i", "Foo<int>::x", 0},
      {"_x__14Foo__pt__4_Z1Z", "Foo<T1>::x", 0},
      {"_v__FP3__N", "v(<unnamed> *)", 0},
      {"_f__FP14Bar__L1__g__Fv", "f(g()[block 1]::Bar *)", 0},
      {"_y__17Foo__pt__7_XCbL11", "Foo<true>::y", 0},
      {"_y__17Foo__pt__7_XCbL10", "Foo<false>::y", 0},
      {"_y__17Foo__pt__7_XCiL1n", "Foo<(int)->::y", 0},
      {"_y__18Foo__pt__8_XCiL2n5", "Foo<(int)-5>::y", 0},
      {"_y__24Foo__pt__13_XOpl2Z1ZZ2ZO", "Foo<(N1+N2)>::y", 0},
      {"_y__18Foo__pt__8_XOsze0O", "Foo<(sizeof(expr))>::y", 0},
      {"_y__25Foo__pt__14_XOcsUc1CiL12O", "Foo<((unsigned char)(int)2)>::y", 0},
      {"_y__33Foo__pt__22_XOqs3CbL11CiL11CiL12O", "Foo<(true?(int)1:(int)2)>::y", 0},
      {"_y__26Foo__pt__15_XObi_7_2TiZ1ZO",
       "Foo<(builtin-operation-7(int, T1))>::y", 0},
      {"_y__28Foo__pt__17_XObi_700_2TiZ1ZO", nullptr, 1},
      {"_y__30Foo__pt__19_XCM3FooiLM0_L1n_1x", "Foo<&Foo::x>::y", 0},
      {"_y__31Foo__pt__20_XCM3FooiLM0_L_1_0_0", "Foo<(int Foo::*)0>::y", 0},
      {"_y__31Foo__pt__20_XCM3FooiLM0_L_1_5_0", "Foo<&Foo::virtual-function-5>::y", 0},
      {"___TID_PCi", "type identifier for const int *", 0},
      {"___VFE__3Foo__f__Fv", "surrogate in class Foo for f()", 0},
      {"___DNI__x__3Foo", "do-not-instantiate flag for Foo::x", 0},
      {"___STF__f__Fi__junk", "f(int)", 0},
      {"___12Foo__pt__2_i__x", nullptr, 1},
      {"___12Foo__pt__2_i", "Foo<int>", 0},
      {"___1_23_xyz", "xyz", 0},
      {"_f__FPA_CiL_1_3_i", "f(int (*)[(int)3])", 0},
      {"_f__FZ1_2ZZ1_7Z", "f(U1, T_7_1)", 0},
      {"_f__FZ1__tm__2_iZ", "f(T1<int>)", 0},
      {"_f__FRA3_i", "f(int (&)[3])", 0},
      {"_main", nullptr, 1},
      {"main", nullptr, 1},
      {"sym", nullptr, 1},
      {"$2f__Fi", "f(int)", 0},
      {"$2_f__Fi", "_f(int)", 0},
      {"$f__Fi", "f(int)", 0},
      {"$_$f__Fi", "f(int)", 0},
      {"__$f__Fi", "f(int)", 0},
      {"__$plain", "_plain", 0},
      {"__$f__Fq", "_f__Fq", 1},
  };
  for (const DecodeCase &C : Cases)
    check(C);

  // Every prefix of every name is read without reading past its end; a
  // prefix that fails comes back unchanged.
  for (const DecodeCase &C : Cases) {
    std::string Name = C.Mangled;
    for (size_t Length = 0; Length < Name.size(); ++Length) {
      std::string Prefix = Name.substr(0, Length), Result;
      bool Special = !Prefix.compare(0, 3, "__$") || !Prefix.compare(0, 3, "$_$");
      if (c_decode(Prefix, Result) != 0 && !Special) {
        EXPECT_EQ(Prefix, Result);
      }
    }
  }
}

TEST(DemangleTest, ParameterLists) {
  struct {
    const char *Parameters;
    const char *Printed; // null: malformed
  } Cases[] = {
      {"PCc", "(const char *)"},
      {"CPc", "(char *const )"},
      {"PFi_v", "(void (*)(int))"},
      {"PA10_i", "(int (*)[10])"},
      {"M3FooFi_v", "(void (Foo::*)(int))"},
      {"Uci", "(unsigned char, int)"},
      {"iT1", "(int, int)"},
      {"ie", "(int, ...)"},
      {"ve", "(...)"},
      {"HPi", "(int __ptr16 *)"},
      {"HRCi", "(const int __ptr16 &)"},
      {"cN31", "(char, char, char, char)"},
      {"icT2T1", "(int, char, char, int)"},
      {"ibcdfilLrswm2m4T9", "(int, bool, char, double, float, int, long, long "
                            "long, long double, short, wchar_t, __int16, "
                            "__int32, long double)"},
      {"T1", nullptr},
      {"iT2", nullptr},                // the current parameter
      {"iT0", nullptr},
      {"iN21T2", nullptr}, // produced by a repeat
      {"Hi", nullptr},
      {"Xi", nullptr},
      {"mi", nullptr},
      {"q", nullptr},
  };
  for (const auto &C : Cases) {
    std::string Mangled = std::string("_f__F") + C.Parameters;
    std::string Result;
    int Status = c_decode(Mangled, Result);
    if (C.Printed) {
      EXPECT_EQ(0, Status) << C.Parameters;
      EXPECT_EQ(std::string("f") + C.Printed, Result) << C.Parameters;
    } else {
      EXPECT_NE(0, Status) << C.Parameters << " gave " << Result;
      EXPECT_EQ(Mangled, Result);
    }
  }
}

TEST(DemangleTest, MalformedNames) {
  const char *Cases[] = {
      "___CPR13__f__F3FooJ4J",  // stated length differs from the expansion
      "___CPR12__f__F3FooJ12J", // back reference equal to the length
      "___CPR12__f__F3FooJ8J",  // back reference past the text expanded
      "___CPR12__f__F3FooJ1J",  // back reference not at a digit
      "___CPR12__f__F3FooJ4",   // unterminated back reference
      "___CPR999999999999__f",  // absurd length
      "___CPRx__f__Fi",
      "_x__9Foo",                 // class length past the end
      "_f__tm__3_i__Fv",          // argument list longer than its arguments
      "_f__tm__9_i",              // list running past the end
      "_f__tm__2___Fv",           // "_" where an argument starts
      "_y__15Foo__pt__6_XL1n",    // literal without its type
      "_y__15Foo__pt__6_XCiL1_",  // "_" inside a literal value
      "___VFE__3Foo",             // no identifier after the class
      "___STV__tbl",
      "___12",
      "_f__F",
      "_f__FZ1",
  };
  for (const char *Mangled : Cases) {
    std::string Result;
    EXPECT_NE(0, c_decode(Mangled, Result)) << Mangled << " gave " << Result;
    EXPECT_EQ(Mangled, Result);
  }
}

TEST(DemangleTest, LongAndDeepNames) {
  // No fixed-size buffer: a 40000-character class name demangles in full.
  std::string Long(40000, 'a');
  std::string Result;
  EXPECT_EQ(0, c_decode("_x__" + std::to_string(Long.size()) + Long, Result));
  EXPECT_EQ(Long + "::x", Result);

  // Nesting beyond the limit is malformed instead of exhausting the stack.
  std::string Deep = "_f__F" + std::string(100000, 'P') + "i";
  EXPECT_NE(0, c_decode(Deep, Result));
  EXPECT_EQ(Deep, Result);
  std::string Shallow = "_f__F" + std::string(50, 'P') + "i";
  EXPECT_EQ(0, c_decode(Shallow, Result));
  EXPECT_EQ("f(int " + std::string(50, '*') + ")", Result);
}

} // namespace
