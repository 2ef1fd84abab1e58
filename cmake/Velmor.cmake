# Helpers shared by every library, tool and test of the tree.

set(VELMOR_TABLEGEN ${LLVM_TOOLS_BINARY_DIR}/llvm-tblgen)
set(VELMOR_INCLUDE_DIR ${CMAKE_SOURCE_DIR}/include)

function(velmor_common_flags target)
  target_include_directories(${target} PUBLIC
    ${VELMOR_INCLUDE_DIR} ${CMAKE_BINARY_DIR}/include)
  target_include_directories(${target} SYSTEM PUBLIC ${LLVM_INCLUDE_DIRS})
  target_compile_definitions(${target} PUBLIC ${LLVM_DEFINITIONS_LIST})
  # LLVM 14 from Debian is built without RTTI-free requirements on users but
  # without exceptions; our code uses neither exceptions across LLVM nor RTTI.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter
    -fno-strict-aliasing)
  # Our code is built as shared libraries; without this flag GCC may not
  # inline or specialise any function a library exports, in case another
  # library interposes it. We never interpose our own symbols.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  endif()
  if(VELMOR_SANITIZE)
    # libLLVM-14 does not export the type information of its option
    # templates, so the dynamic-type check would flag every option of LLVM's
    # that our code touches.
    # A report of either sanitizer ends the program, so that a test fails.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined
      -fno-sanitize=vptr -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# velmor_add_library(Name src... [LINK lib...])
# One shared library per subsystem, linked against the shared LLVM. Shared
# libraries run every static registrar (options, passes, targets) of every
# file, which static archives would drop when nothing references the file.
# Every library depends on VelmorSupport, so the message module and the
# option machinery are initialised before any other library of ours.
function(velmor_add_library name)
  cmake_parse_arguments(ARG "" "" "LINK;DEPENDS" ${ARGN})
  add_library(${name} SHARED ${ARG_UNPARSED_ARGUMENTS})
  velmor_common_flags(${name})
  if(NOT name STREQUAL "VelmorSupport")
    list(APPEND ARG_LINK VelmorSupport)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_LINK} LLVM)
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
endfunction()

# velmor_add_tool(Name src... [LINK lib...])
function(velmor_add_tool name)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  velmor_common_flags(${name})
  # Our libraries are loaded for their registrars even when no symbol of
  # theirs is referenced directly.
  target_link_options(${name} PRIVATE "LINKER:--no-as-needed")
  target_link_libraries(${name} PRIVATE ${ARG_LINK} LLVM)
  set_property(GLOBAL APPEND PROPERTY VELMOR_TEST_DEPENDS ${name})
endfunction()

# velmor_add_unittest(Name src... [LINK lib...])
function(velmor_add_unittest name)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  velmor_common_flags(${name})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/unittests)
  target_link_options(${name} PRIVATE "LINKER:--no-as-needed")
  target_link_libraries(${name} PRIVATE ${ARG_LINK} LLVM GTest::gtest
    GTest::gtest_main)
  set_property(GLOBAL APPEND PROPERTY VELMOR_UNITTESTS ${name})
endfunction()
